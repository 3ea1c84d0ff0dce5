/*
 * Stores a group's alpha, clamped on the way in.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/ui/UnitRange.h"

namespace ui {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = ClampUnit(alpha);
}

}  // namespace ui
