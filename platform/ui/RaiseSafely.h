#pragma once
// UI events are raised from input handling. A throwing listener is logged instead of
// unwinding into the front end, so the control that raised it stays consistent.
// Every listener runs; each one that throws is logged with the control and event named.
#include <exception>
#include <string_view>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ui {

void LogListenerFailure(const engine::Component& owner, std::string_view eventName, std::string_view what);

// Answers whether every listener returned normally.
template <class... Args, class... Passed>
bool RaiseSafely(const engine::Event<Args...>& event, const engine::Component& owner,
                 std::string_view eventName, Passed&&... args) {
  return event.InvokeReporting(
      [&](const std::exception_ptr& error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& e) {
          LogListenerFailure(owner, eventName, e.what());
        } catch (...) {
          LogListenerFailure(owner, eventName, "unknown exception");
        }
      },
      std::forward<Passed>(args)...);
}

}  // namespace ui
