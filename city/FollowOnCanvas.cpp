/*
 * Turns a world point into a panel's local position and keeps no state, so it must be called again
 * after each camera move.
 */
#include "city/FollowOnCanvas.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace QV::Building {

void FollowOnCanvas(engine::Component& panel, const engine::Camera* camera, const ui::RectTransform* canvas,
                    const engine::Vector3& worldPoint) {
  if (camera == nullptr || worldPoint == engine::Vector3{}) return;
  const engine::Vector3 v = camera->WorldToViewportPoint(worldPoint);
  const float w = canvas != nullptr ? canvas->rect().width : 0.0f;
  const float h = canvas != nullptr ? canvas->rect().height : 0.0f;
  // Subtracting half the size moves the origin to the centre: v.x 0.75 on width 800 gives 600 -
  // 400 = 200.
  panel.gameObject()->transform().SetLocalPosition({v.x * w - w * 0.5f, v.y * h - h * 0.5f, 0});
}

}  // namespace QV::Building
