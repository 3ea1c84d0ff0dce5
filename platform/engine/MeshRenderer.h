#pragma once
// MeshRenderer: a renderer whose size is set by its owner (meshes, skeletons, anything
// whose extent is not a sprite's).
#include "platform/engine/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(Vector2 size) : size_(size) {}

  Vector2 localSize() const override { return size_; }
  void SetLocalSize(Vector2 size) { size_ = size; }

 private:
  Vector2 size_;
};

}  // namespace engine
