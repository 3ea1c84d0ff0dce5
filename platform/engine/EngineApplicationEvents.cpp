// Engine: the application's focus and pause, sent to every component that is enabled and active,
// in creation order.
#include <exception>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"

namespace engine {

void Engine::SendApplicationFocus(bool hasFocus) {
  SendToActive("OnApplicationFocus", [hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SendApplicationPause(bool paused) {
  SendToActive("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendToActive(const char* what, const std::function<void(Component&)>& send) {
  const std::size_t count = live_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c == nullptr || !c->enabledCalled_) continue;
    try {
      send(*c);
    } catch (...) {
      Log::Error(std::string("Error in ") + what + " of " + c->name() + ": " +
                 detail::DescribeError(std::current_exception()));
    }
  }
}

}  // namespace engine
