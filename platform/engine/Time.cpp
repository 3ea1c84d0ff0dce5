/*
 * Forwards each static call to whichever engine Engine::Current() returns at that moment, keeping
 * no state here; only the four seconds accessors convert, from whole nanoseconds.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Engine.h"

namespace engine {

float Time::deltaTime() { return static_cast<float>(NsToSeconds(Engine::Current().deltaNs())); }
float Time::unscaledDeltaTime() { return static_cast<float>(NsToSeconds(Engine::Current().unscaledDeltaNs())); }
// Stays double: near 262144 s (about three days) neighbouring floats lie 1/32 s apart, more than a
// whole frame at 60 fps.
double Time::time() { return NsToSeconds(Engine::Current().timeNs()); }
double Time::unscaledTime() { return NsToSeconds(Engine::Current().unscaledTimeNs()); }
float Time::timeScale() { return Engine::Current().timeScale(); }
// Hands the scale on unchanged, so no range check happens at this level.
void Time::SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
int Time::frameCount() { return Engine::Current().frameCount(); }
std::int64_t Time::timeNs() { return Engine::Current().timeNs(); }
std::int64_t Time::unscaledTimeNs() { return Engine::Current().unscaledTimeNs(); }
std::int64_t Time::deltaNs() { return Engine::Current().deltaNs(); }
std::int64_t Time::unscaledDeltaNs() { return Engine::Current().unscaledDeltaNs(); }

}  // namespace engine
