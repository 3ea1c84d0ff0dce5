#pragma once
// Scaling: sizes a background picture, at creation, so that it covers a view 2.5 orthographic
// sizes high (the visible height is 2) with its aspect ratio kept. An object without a sprite
// renderer, a sprite of no size or a screen of no height is left as it was.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class Camera;
}

namespace QV::Building {

class Scaling : public engine::Behaviour {
 public:
  void ResizeSpriteToScreen();

  engine::Ref<engine::Camera> camera;

 protected:
  void Awake() override { ResizeSpriteToScreen(); }
};

}  // namespace QV::Building
