#pragma once
// Where a point of the battle field shows on the battle screen's overlay: the main camera's
// viewport point (v_x, v_y) of the world point, spread over the overlay canvas of width W and
// height H around its centre, (v_x * W - W / 2, v_y * H - H / 2). The health bars, the
// damage texts and whatever else floats over a unit place themselves with it.
#include <optional>

#include "platform/engine/Math.h"

namespace ui {
class RectTransform;
}

namespace battle {

// The anchored position over `world`; none without a main camera or an overlay canvas, so a
// widget keeps the place it had.
std::optional<engine::Vector2> OverlayPositionOf(engine::Vector3 world, const ui::RectTransform* canvasRect);

}  // namespace battle
