#pragma once
// Canvas: the root of a UI tree, with the sorting that orders it against other canvases.
#include <string>

#include "platform/engine/Component.h"

namespace ui {

class Canvas : public engine::Behaviour {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  bool overrideSorting = false;  // a nested canvas sorts on its own instead of with its parent
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace ui
