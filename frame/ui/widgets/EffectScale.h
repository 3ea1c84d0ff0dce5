#pragma once
// EffectScale: pulses its object's scale to m_scalePlus times its width and height (depth 1)
// and back, over and over, from the component's first frame until the object is destroyed.
// The pulse starts from the scale the object has on that frame; disabling and enabling the
// object neither stops nor restarts it. An object without a rectangle is left alone.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}

class EffectScale : public engine::Behaviour {
 public:
  float m_timeJump = 0;   // seconds of one leg, out or back
  float m_scalePlus = 1;  // the factor at the top of the pulse
  engine::Ref<ui::RectTransform> m_rect;

 protected:
  void Awake() override;
  void Start() override;
};
