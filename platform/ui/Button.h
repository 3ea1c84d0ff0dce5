#pragma once
// Button: raises onClick when pressed.
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

class Button : public Selectable {
 public:
  engine::Event<> onClick;

  // Raises onClick when the button is active in the hierarchy, enabled and interactable;
  // answers whether it did. A throwing listener is logged and does not escape.
  bool Press();
};

}  // namespace ui
