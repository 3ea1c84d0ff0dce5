#pragma once
// EffectFade: fades its object's fade group to transparent and back, over and over, from the
// component's first frame until the object is destroyed. Disabling and enabling the object
// neither stops nor restarts it. An object without a fade group is left alone.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class CanvasGroup;
}

class EffectFade : public engine::Behaviour {
 public:
  float m_timeFade = 0;  // seconds of one fade, out or back in
  engine::Ref<ui::CanvasGroup> m_canvasGroup;

 protected:
  void Awake() override;
  void Start() override;
};
