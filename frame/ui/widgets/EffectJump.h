#pragma once
// EffectJump: bobs its object up by m_posPlusY canvas units and back down, over and over, from
// the component's first frame until the object is destroyed. The bob starts from wherever the
// object stands on that frame; disabling and enabling the object neither stops nor restarts
// it. An object without a rectangle is left alone.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}

class EffectJump : public engine::Behaviour {
 public:
  float m_timeJump = 0;  // seconds of one leg, up or down
  float m_posPlusY = 0;  // the rise, in canvas units (fractions kept, not snapped to whole units)
  engine::Ref<ui::RectTransform> m_rect;

 protected:
  void Awake() override;
  void Start() override;
};
