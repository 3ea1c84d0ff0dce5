#pragma once
// BoxCollider2D: a rectangle of a local size around the offset.
#include "platform/engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 size) : size_(size) {}

  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  Bounds bounds() const override;

 protected:
  bool ShapeContains(Vector2 worldPoint) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
