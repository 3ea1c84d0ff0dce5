#pragma once
// Where a widget drawn over a unit sits in the battle's overlay canvas: the viewport point
// (vx, vy) of a world point through the main camera gives the anchored position
// (vx * W - W / 2, vy * H - H / 2), W and H being the overlay canvas's width and height.
//
//   if (auto at = OverlayAnchoredPosition(target.localPosition(), m_canvasRect.Get())) rect->anchoredPosition
//   = *at;
#include <optional>

#include "platform/engine/Math.h"

namespace ui {
class RectTransform;
}

// None without a main camera or a canvas: the caller leaves its widget where it is.
std::optional<engine::Vector2> OverlayAnchoredPosition(engine::Vector3 worldPoint,
                                                       const ui::RectTransform* canvasRect);

// The same for a widget raised above the point by `raise` world units. A widget's place in
// the overlay is its anchored position alone (no layout pass moves it), so a raise in world
// space is applied to the point before it is projected: the widget then sits over the unit
// at the same height whatever the camera's zoom.
std::optional<engine::Vector2> OverlayAnchoredPositionAbove(engine::Vector3 worldPoint, float raise,
                                                            const ui::RectTransform* canvasRect);
