#pragma once
// Collider2D: a shape on a GameObject that world clicks and point queries hit. The shape
// moves, turns and scales with the object's transform.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Collider2D : public Behaviour {
 public:
  // Where the shape's centre sits, in the object's local units.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) { offset_ = offset; }

  // The axis-aligned world box around the shape.
  virtual Bounds bounds() const = 0;
  // Whether the world point lies in the shape (edges included). A collider that is
  // disabled or on an inactive object holds no points.
  bool OverlapPoint(Vector2 worldPoint) const;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  virtual bool ShapeContains(Vector2 worldPoint) const = 0;

 private:
  Vector2 offset_;
};

}  // namespace engine
