/*
 * Bounds and point test both take their size from worldRadius, so they agree under any scale. The
 * object's rotation only moves the centre, through the offset.
 */
#include "platform/engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {

float CircleCollider2D::worldRadius() const {
  const GameObject* go = gameObject();
  if (go == nullptr) return 0;
  const Vector3 scale = go->transform().lossyScale();
  // Absolute values keep mirrored objects solid: radius 0.5 under scale (2, -3) gives 1.5.
  return std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Bounds CircleCollider2D::bounds() const {
  const GameObject* go = gameObject();
  if (go == nullptr) return {};
  const float r = worldRadius();
  return {go->transform().TransformPoint(offset()), {r, r, 0}};
}

bool CircleCollider2D::ShapeContains(Vector2 worldPoint) const {
  const GameObject* go = gameObject();
  if (go == nullptr) return false;
  const Vector3 centre = go->transform().TransformPoint(offset());
  const float dx = worldPoint.x - centre.x;
  const float dy = worldPoint.y - centre.y;
  const float r = worldRadius();
  // Comparing squares spares a square root; the edge counts as inside.
  return dx * dx + dy * dy <= r * r;
}

}  // namespace engine
