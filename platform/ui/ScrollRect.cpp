/*
 * Funnels each position change, single-axis ones included, through one setter that clamps,
 * compares, stores and only then raises the event.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/ui/RaiseSafely.h"
#include "platform/ui/UnitRange.h"

namespace ui {

void ScrollRect::SetNormalizedPosition(engine::Vector2 position) {
  const engine::Vector2 next{ClampUnit(position.x), ClampUnit(position.y)};
  // Compared after clamping, so moving x from 1 to 1.5 raises nothing.
  if (next == position_) return;
  position_ = next;
  RaiseSafely(onValueChanged, *this, "onValueChanged", position_);
}

}  // namespace ui
