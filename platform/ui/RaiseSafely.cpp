/*
 * Logs a listener's failure, naming the control and the event.
 */
#include "platform/ui/RaiseSafely.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace ui {

void LogListenerFailure(const engine::Component& owner, std::string_view eventName, std::string_view what) {
  // The path locates the control in the hierarchy; a component without an object gives its own
  // name.
  const std::string where = owner.gameObject() != nullptr ? owner.gameObject()->Path() : owner.name();
  engine::Log::Error("UI " + where + ": a listener of " + std::string(eventName) +
                     " threw: " + std::string(what));
}

}  // namespace ui
