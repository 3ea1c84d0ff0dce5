#pragma once
// HTestAnimManager: a layout probe. Every frame it logs the screen, the canvas and the world
// point of the screen's top-right corner, and places a world object where a canvas rectangle
// sits, scaled from canvas units to world units. A development tool: nothing in the game
// calls it. With no screen (a width or height of 0) it does nothing, since the scaling
// divides by the screen's size.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

class HTestAnimManager : public engine::Behaviour {
 public:
  engine::Ref<ui::RectTransform> building;  // a rectangle on the canvas
  engine::Ref<engine::GameObject> anim;     // an object in the world
  engine::Ref<ui::RectTransform> m_canvasRect;

 protected:
  void Update() override;
};
