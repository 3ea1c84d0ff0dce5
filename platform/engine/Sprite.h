#pragma once
// Sprite: a named image of a size in pixels, drawn pixelsPerUnit pixels to one world unit.
// A sprite with no name is no sprite at all.
#include <string>

#include "platform/engine/Math.h"

namespace engine {

struct Sprite {
  std::string name;
  Vector2 size;  // pixels
  float pixelsPerUnit = 100;

  bool empty() const { return name.empty(); }

  // Size in world units; zero for no sprite or a pixels-per-unit that is not positive.
  Vector2 worldSize() const {
    if (empty() || !(pixelsPerUnit > 0)) return {};
    return {size.x / pixelsPerUnit, size.y / pixelsPerUnit};
  }

  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine
