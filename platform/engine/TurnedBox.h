#pragma once
// The axis-aligned world box around a box turned about z, shared by renderers and colliders.
#include <cmath>
#include <numbers>

#include "platform/engine/Math.h"

namespace engine {

// halfSize may be negative (a mirrored object); the extents never are.
inline Bounds BoundsOfTurnedBox(Vector3 center, Vector2 halfSize, float degrees) {
  const float hx = std::fabs(halfSize.x);
  const float hy = std::fabs(halfSize.y);
  if (degrees == 0) return {center, {hx, hy, 0}};
  const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::fabs(std::cos(rad)));
  const auto s = static_cast<float>(std::fabs(std::sin(rad)));
  return {center, {c * hx + s * hy, s * hx + c * hy, 0}};
}

}  // namespace engine
