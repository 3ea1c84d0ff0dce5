#pragma once
// Renderer: something drawn in the world. The engine is headless and draws nothing; a renderer
// keeps what draw order and picking need: its sorting layer and order, and its world bounds.
// The base has no size of its own; kinds of renderer give one by overriding localSize().
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Renderer : public Behaviour {
 public:
  Renderer() = default;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  // Higher orders draw over lower ones within a sorting layer.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Size in local units, before the object's scale, centred on the object's position.
  virtual Vector2 localSize() const { return {}; }
  // The world box: local size times the lossy scale, turned with the object about z.
  virtual Bounds bounds() const;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
};

}  // namespace engine
