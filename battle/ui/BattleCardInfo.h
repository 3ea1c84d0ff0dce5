#pragma once
// BattleCardInfo: a card that flies from where it rests to an end point while shrinking away,
// then comes back to its start point, hidden at scale 0 until shown again. While the pointer
// is over it (and it is not flying) it is drawn on top of its siblings. No scene holds one
// yet; the engine raises no pointer events, so a front end calls OnPointerEnter/Exit itself.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}

class BattleCardInfo : public engine::Behaviour {
 public:
  ui::RectTransform* Rect() const { return m_rect.Get(); }
  float TimeMove() const { return m_timeMove; }
  float Scale() const { return m_scale; }
  float DelayDex() const { return m_delayDex; }
  engine::Vector2 CachePos() const { return m_cachePos; }
  void SetCachePos(engine::Vector2 position) { m_cachePos = position; }
  bool IsLocked() const { return m_isLock; }

  void SetupPos(engine::Vector2 startPos, engine::Vector2 endPos);
  // Locked while it flies to the end point and shrinks to 0 over TimeMove seconds; then back
  // to the start point, unlocked.
  void MovingFromCachePosToEndPos();
  void MovingFromStartPosToCachePos();

  void OnPointerEnter();
  void OnPointerExit();

  engine::Ref<ui::RectTransform> m_rect;
  int m_cacheSiblingIndex = 0;
  bool m_isLock = false;
  engine::Vector2 m_cachePos;  // kept for the scene; the moves do not read it
  engine::Vector2 m_startPos;
  engine::Vector2 m_endPos;
  float m_scale = 0.3f;  // kept for the scene; the moves do not read it
  float m_timeMove = 0.2f;
  float m_delayDex = 6;  // kept for the scene; the moves do not read it

 protected:
  void Start() override;

 private:
  void EnterProgress();
  void ExitProgress();
  void PlaceAtStartHidden();
};
