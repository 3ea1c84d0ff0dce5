/*
 * Projects world points through the main camera into anchored positions on a canvas, with the
 * raised variant reduced to the plain one.
 */
#include "battle/ui/OverlayPlacement.h"

#include "platform/engine/Camera.h"
#include "platform/ui/RectTransform.h"

namespace battle {

std::optional<engine::Vector2> OverlayPositionOf(engine::Vector3 world, const ui::RectTransform* canvasRect) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || canvasRect == nullptr) return std::nullopt;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
  const engine::Rect canvas = canvasRect->rect();
  // Viewport coordinates run from 0 to 1 across the screen, while the result counts from the
  // centre. On a 1920 by 1080 canvas the viewport point (0.75, 0.5) gives (1440 - 960, 540 - 540)
  // = (480, 0).
  return engine::Vector2{viewport.x * canvas.width - canvas.width / 2,
                         viewport.y * canvas.height - canvas.height / 2};
}

std::optional<engine::Vector2> OverlayPositionAbove(engine::Vector3 world, float raise,
                                                    const ui::RectTransform* canvasRect) {
  return OverlayPositionOf({world.x, world.y + raise, world.z}, canvasRect);
}

}  // namespace battle
