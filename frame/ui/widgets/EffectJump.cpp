/*
 * Starts one endless back-and-forth tween on the rectangle that Awake looked up.
 */
#include "frame/ui/widgets/EffectJump.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void EffectJump::Awake() {
  m_rect = GetComponent<ui::RectTransform>();
}

void EffectJump::Start() {
  if (ui::RectTransform* rect = m_rect.Get()) {
    // The target is absolute: from y 20 with m_posPlusY 5 it swings between 20 and 25.
    tween::DOAnchorPosY(rect, rect->anchoredPosition.y + m_posPlusY, m_timeJump)
        ->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo);
  }
}
