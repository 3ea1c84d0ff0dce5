/*
 * Computes the world box from half the scaled local size: width 4 at scale 0.5 gives a half extent
 * of 1. Without a game object the result is a default Bounds.
 */
#include "platform/engine/Renderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TurnedBox.h"

namespace engine {

Bounds Renderer::bounds() const {
  const GameObject* go = gameObject();
  if (go == nullptr) return {};
  const Transform& t = go->transform();
  const Vector2 size = localSize();
  const Vector3 scale = t.lossyScale();
  return BoundsOfTurnedBox(t.position(), {size.x * scale.x / 2, size.y * scale.y / 2}, t.eulerAngles().z);
}

}  // namespace engine
