#pragma once
// Where a point of the battle field shows on the battle screen's overlay: the main camera's
// viewport point (v_x, v_y) of the world point, spread over the overlay canvas of width W and
// height H around its centre, (v_x * W - W / 2, v_y * H - H / 2). The health bars, the
// damage texts, the selection arrow and whatever else floats over a unit place themselves with it.
#include <optional>

#include "platform/engine/Math.h"

namespace ui {
class RectTransform;
}

namespace battle {

// The anchored position over `world`; none without a main camera or an overlay canvas, so a
// widget keeps the place it had.
std::optional<engine::Vector2> OverlayPositionOf(engine::Vector3 world, const ui::RectTransform* canvasRect);

// The same for a widget raised above the point by `raise` world units. A widget's place in
// the overlay is its anchored position alone (no layout pass moves it), so a raise in world
// space is applied to the point before it is projected: the widget then sits over the unit
// at the same height whatever the camera's zoom.
std::optional<engine::Vector2> OverlayPositionAbove(engine::Vector3 world, float raise,
                                                    const ui::RectTransform* canvasRect);

}  // namespace battle
