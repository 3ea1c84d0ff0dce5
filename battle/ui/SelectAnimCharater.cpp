/*
 * Places a marker over a target and matches its visibility to the target's. The work is done in
 * SetPos, which SetTarget calls after storing the target and its collider. Nothing here runs per
 * frame, so a target that moves or changes its activity is followed only when SetPos is called
 * again.
 */
#include "battle/ui/SelectAnimCharater.h"

#include <optional>

#include "battle/ui/OverlayPlacement.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

void SelectAnimCharater::Show() {
  gameObject()->SetActive(true);
}

void SelectAnimCharater::Hide() {
  gameObject()->SetActive(false);
}

void SelectAnimCharater::SetTarget(engine::GameObject* target) {
  if (target == nullptr) return;
  m_target = target;
  m_boxCollider2D = target->GetComponent<engine::BoxCollider2D>();
  SetPos();
}

void SelectAnimCharater::SetPos() {
  // The running tween is stopped first, even if the target turns out to be gone, so it cannot go
  // on moving the marker after it is placed.
  if (m_tween) m_tween->Kill();
  engine::GameObject* target = m_target.Get();
  if (target == nullptr) return;
  gameObject()->SetActive(target->activeInHierarchy());
  ui::RectTransform* rect = m_rect.Get();
  if (rect == nullptr) return;
  const engine::BoxCollider2D* collider = m_boxCollider2D.Get();
  const float colliderHeight = collider != nullptr ? collider->bounds().extents.y * 2 : 0;
  const std::optional<engine::Vector2> at = battle::OverlayPositionAbove(
      target->transform().localPosition(), colliderHeight + kRaiseAboveCollider, m_canvasRect.Get());
  if (at) rect->anchoredPosition = *at;
  // Read back from the rectangle and not from the projection, so both heights are valid even when
  // no placement was possible and the old position stays.
  currentPosY = rect->anchoredPosition.y;
  newPosY = currentPosY + m_posPlusY;
}
