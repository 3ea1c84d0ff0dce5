/*
 * Moves an avatar along a bar in proportion to a speed and announces when the leading one arrives.
 * SetupPos stores the speeds and starts the tweens; the move's completion calls ReachedTheEnd only
 * if the speed equalled the maximum when SetupPos was called.
 */
#include "battle/ui/SliderSpeedItem.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void SliderSpeedItem::SetAvatar(const ui::Image* image) {
  if (ui::Image* own = m_avatar.Get(); own != nullptr && image != nullptr) own->sprite = image->sprite;
}

void SliderSpeedItem::SetupPos(float currentSpeed, float maxSpeed, float lenghSliderValue,
                               ui::Image* selectedTurnAva, float newSpeed) {
  m_newSpeed = newSpeed;
  m_speed = currentSpeed;
  ui::RectTransform* rect = m_rect.Get();
  if (rect == nullptr) return;
  tween::DOScale(rect->gameObject(), 1.0f, kMoveSeconds);
  // With speed 80, maximum 100 and a bar length of 500 the item goes to 80 * 500 / 100 = 400.
  const float x = maxSpeed > 0 ? currentSpeed * lenghSliderValue / maxSpeed : 0.0f;
  // This is an exact float comparison, so the caller has to pass the very value it took as the
  // maximum, not a recomputed one.
  const bool reachesTheEnd = currentSpeed == maxSpeed;
  // The item may be gone by the end of the move: the completion checks it first.
  tween::DOAnchorPosX(rect, std::isfinite(x) ? x : 0.0f, kMoveSeconds)
      ->OnComplete([self = engine::Ref<SliderSpeedItem>(this), reachesTheEnd,
                    selected = engine::Ref<ui::Image>(selectedTurnAva)] {
        if (SliderSpeedItem* item = self.Get(); item != nullptr && reachesTheEnd)
          item->ReachedTheEnd(selected);
      });
}

void SliderSpeedItem::ReachedTheEnd(const engine::Ref<ui::Image>& selectedTurnAva) {
  if (ui::RectTransform* rect = m_rect.Get()) tween::DOScale(rect->gameObject(), 0.0f, kMoveSeconds);
  if (ui::Image* selected = selectedTurnAva.Get(); selected != nullptr && m_avatar) {
    selected->sprite = m_avatar->sprite;
  }
  // Name and speed are read when the move ends, so a change made through the setters during the
  // move is what listeners receive.
  onNameSpeedValueChange.Invoke(m_targetName, m_speed);
}
