#include "platform/engine/WallClock.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"

namespace engine {

namespace {
constexpr auto kLongestFrame = std::chrono::milliseconds(250);
}

WallClock::WallClock(Engine& engine, int framesPerSecond)
    : engine_(engine),
      frame_(std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / std::max(1, framesPerSecond)),
      last_(Clock::now()),
      next_(last_ + frame_) {}

void WallClock::Tick() {
  // The wait for the frame reads the answers that land meanwhile, so the I/O thread need not.
  engine_.dispatchQueue()->ServePollersUntil(next_);
  const auto now = Clock::now();
  const auto elapsed = std::min<Clock::duration>(now - last_, kLongestFrame);
  last_ = now;
  next_ += frame_;
  if (next_ < now) next_ = now + frame_;  // fell behind: do not try to catch up in a burst
  engine_.StepNs(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
}

}  // namespace engine
