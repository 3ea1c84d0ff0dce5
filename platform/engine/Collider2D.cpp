/*
 * Asks the subclass's shape only when the collider is active and enabled.
 */
#include "platform/engine/Collider2D.h"

namespace engine {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const { return isActiveAndEnabled() && ShapeContains(worldPoint); }

}  // namespace engine
