/*
 * Starts one endless back-and-forth scale tween on the object of the rectangle that Awake looked
 * up.
 */
#include "frame/ui/widgets/EffectScale.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

void EffectScale::Awake() {
  m_rect = GetComponent<ui::RectTransform>();
}

void EffectScale::Start() {
  ui::RectTransform* rect = m_rect.Get();
  if (rect == nullptr) return;
  engine::GameObject* go = rect->gameObject();
  const engine::Vector3 scale = go->transform().localScale();
  // The target is absolute: a scale of (2, 1, 1) with m_scalePlus 1.5 pulses to (3, 1.5, 1).
  tween::DOScale(go, engine::Vector3(scale.x * m_scalePlus, scale.y * m_scalePlus, 1), m_timeJump)
      ->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Yoyo);
}
