#include "frame/ui/widgets/EffectFade.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

void EffectFade::Awake() {
  m_canvasGroup = GetComponent<ui::CanvasGroup>();
}

void EffectFade::Start() {
  // The tween belongs to the group, so it ends with the object and never outlives it.
  if (ui::CanvasGroup* group = m_canvasGroup.Get()) {
    tween::DOFade(group, 0, m_timeFade)->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo);
  }
}
