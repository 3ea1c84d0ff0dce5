/*
 * Moves a card between a hidden start point and an end point, and raises it among its siblings
 * under the pointer. The lock set at take-off makes pointer events do nothing until the shrink
 * tween completes and resets the card.
 */
#include "battle/ui/BattleCardInfo.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/RectTransform.h"

void BattleCardInfo::Start() {
  m_cacheSiblingIndex = gameObject()->GetSiblingIndex();
}

void BattleCardInfo::SetupPos(engine::Vector2 startPos, engine::Vector2 endPos) {
  m_startPos = startPos;
  m_endPos = endPos;
  PlaceAtStartHidden();
}

void BattleCardInfo::MovingFromCachePosToEndPos() {
  ui::RectTransform* rect = m_rect.Get();
  // Leaves before locking: without a rect no tween would run to unlock the card.
  if (rect == nullptr) return;
  m_isLock = true;
  tween::DOAnchorPos(rect, m_endPos, m_timeMove);
  tween::DOScale(rect->gameObject(), 0.0f, m_timeMove)
      ->OnComplete([self = engine::Ref<BattleCardInfo>(this)] {
        if (BattleCardInfo* card = self.Get()) card->MovingFromStartPosToCachePos();
      });
}

void BattleCardInfo::MovingFromStartPosToCachePos() {
  m_isLock = false;
  // A pointer exit during the flight was ignored, so the drawing order is restored here.
  gameObject()->SetSiblingIndex(m_cacheSiblingIndex);
  PlaceAtStartHidden();
}

void BattleCardInfo::OnPointerEnter() {
  if (!m_isLock) EnterProgress();
}

void BattleCardInfo::OnPointerExit() {
  if (!m_isLock) ExitProgress();
}

void BattleCardInfo::EnterProgress() {
  gameObject()->SetAsLastSibling();
}

void BattleCardInfo::ExitProgress() {
  gameObject()->SetSiblingIndex(m_cacheSiblingIndex);
}

void BattleCardInfo::PlaceAtStartHidden() {
  ui::RectTransform* rect = m_rect.Get();
  if (rect == nullptr) return;
  rect->anchoredPosition = m_startPos;
  rect->gameObject()->transform().SetLocalScale(engine::Vector3::zero());
}
