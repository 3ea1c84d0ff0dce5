#pragma once
// CircleCollider2D: a circle around the offset. Under a non-uniform scale it stays a circle,
// grown by the larger of the x and y scales.
#include "platform/engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  // The radius in world units.
  float worldRadius() const;

  Bounds bounds() const override;

 protected:
  bool ShapeContains(Vector2 worldPoint) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
