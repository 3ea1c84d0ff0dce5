#include "frame/ui/widgets/UIPositionAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"

bool UIPositionAnimation::IsSliding() const {
  // A copy made while the original slid carries its handle; an enabled copy has started its
  // own slide by now, and one that is not enabled slides nowhere.
  return isActiveAndEnabled() && m_slide.IsRunning();
}

void UIPositionAnimation::Awake() {
  m_ownedRectTransform = GetComponent<ui::RectTransform>();
}

void UIPositionAnimation::OnEnable() {
  ui::RectTransform* rect = m_ownedRectTransform.Get();
  if (rect == nullptr) return;
  rect->anchoredPosition = m_initPosition;
  m_slide = StartRoutine(Slide());
}

void UIPositionAnimation::OnDisable() {
  // A deactivated object stops its routines by itself; a disabled component must say so.
  StopAllRoutines();
  m_slide = {};
}

engine::Routine UIPositionAnimation::Slide() {
  for (;;) {
    ui::RectTransform* rect = m_ownedRectTransform.Get();
    if (rect == nullptr) co_return;  // the rectangle was removed meanwhile
    const engine::Vector2 at = rect->anchoredPosition;
    if (at == m_finishPosition) break;
    const float factor = std::min(1.0f, engine::Time::deltaTime() * m_moveSpeed);
    engine::Vector2 next = at + (m_finishPosition - at) * factor;
    const engine::Vector2 left = m_finishPosition - next;
    if (std::hypot(left.x, left.y) <= kArrivalDistance) next = m_finishPosition;
    rect->anchoredPosition = next;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}
