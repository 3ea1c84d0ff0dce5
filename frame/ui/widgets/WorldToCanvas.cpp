/*
 * Turns a world point into a canvas position by way of the camera's viewport.
 */
#include "frame/ui/widgets/WorldToCanvas.h"

#include "platform/engine/Camera.h"
#include "platform/ui/RectTransform.h"

engine::Vector2 WorldToCanvas::WorldToCanvasPosition(const ui::RectTransform* canvas, const engine::Camera* camera,
                                                     engine::Vector3 position) const {
  if (canvas == nullptr || camera == nullptr) return {};
  const engine::Vector3 viewport = camera->WorldToViewportPoint(position);
  const engine::Rect size = canvas->rect();
  // With width 1000 and pivot 0.5, a viewport x of 0.75 gives 750 - 500 = 250. Nothing is clamped,
  // so a point outside the view lands outside the canvas.
  return {viewport.x * size.width - size.width * canvas->pivot.x,
          viewport.y * size.height - size.height * canvas->pivot.y};
}
