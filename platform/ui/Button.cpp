/*
 * Raises onClick for a press, provided the button is usable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/RaiseSafely.h"

namespace ui {

bool Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  RaiseSafely(onClick, *this, "onClick");
  return true;
}

}  // namespace ui
