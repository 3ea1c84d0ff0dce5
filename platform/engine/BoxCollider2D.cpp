/*
 * Answers the box's world bounds and its point test from the object's transform. The two work in
 * different spaces: bounds turns a scaled box in the world, while ShapeContains brings the point
 * into local space.
 */
#include "platform/engine/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/TurnedBox.h"

namespace engine {

Bounds BoxCollider2D::bounds() const {
  const GameObject* go = gameObject();
  if (go == nullptr) return {};
  const Transform& t = go->transform();
  const Vector3 scale = t.lossyScale();
  return BoundsOfTurnedBox(t.TransformPoint(offset()), {size_.x * scale.x / 2, size_.y * scale.y / 2},
                           t.eulerAngles().z);
}

bool BoxCollider2D::ShapeContains(Vector2 worldPoint) const {
  const GameObject* go = gameObject();
  if (go == nullptr) return false;
  const Transform& t = go->transform();
  // A flattened object has no area; the inverse transform would fold every point onto it.
  const Vector3 scale = t.lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  // In local space the turn and scale are already undone, so the plain size_ applies: size 2 at
  // offset 1 covers x from 0 to 2. A negative size covers the same area as a positive one.
  const Vector3 local = t.InverseTransformPoint(worldPoint);
  return std::fabs(local.x - offset().x) <= std::fabs(size_.x) / 2 &&
         std::fabs(local.y - offset().y) <= std::fabs(size_.y) / 2;
}

}  // namespace engine
