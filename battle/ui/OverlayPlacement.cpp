#include "battle/ui/OverlayPlacement.h"

#include "platform/engine/Camera.h"
#include "platform/ui/RectTransform.h"

std::optional<engine::Vector2> OverlayAnchoredPosition(engine::Vector3 worldPoint,
                                                       const ui::RectTransform* canvasRect) {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || canvasRect == nullptr) return std::nullopt;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPoint);
  const engine::Rect canvas = canvasRect->rect();
  return engine::Vector2{viewport.x * canvas.width - canvas.width / 2,
                         viewport.y * canvas.height - canvas.height / 2};
}

std::optional<engine::Vector2> OverlayAnchoredPositionAbove(engine::Vector3 worldPoint, float raise,
                                                            const ui::RectTransform* canvasRect) {
  return OverlayAnchoredPosition({worldPoint.x, worldPoint.y + raise, worldPoint.z}, canvasRect);
}
