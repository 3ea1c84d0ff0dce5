#pragma once
// Graphic: the base of everything visible in the UI. Nothing is drawn; the state is kept
// for the front end and for tests.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace ui {

class Graphic : public engine::Behaviour {
 public:
  engine::Color color = engine::Color::white();
  bool raycastTarget = true;  // whether pointer input can land on this graphic

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace ui
