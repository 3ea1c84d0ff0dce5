#pragma once
// How the tutorial lifts a control above its dimmer: a canvas of the control's own, sorting
// on its own in the layer "Effect" at order 111.
#include "platform/ui/Canvas.h"

namespace tutorial_canvas {

inline constexpr const char* kLayer = "Effect";
inline constexpr int kOrder = 111;

inline void Lift(ui::Canvas& canvas) {
  canvas.overrideSorting = true;
  canvas.sortingLayerName = kLayer;
  canvas.sortingOrder = kOrder;
}

}  // namespace tutorial_canvas
