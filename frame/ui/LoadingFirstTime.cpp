#include "frame/ui/LoadingFirstTime.h"

#include <algorithm>
#include <stdexcept>

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Time.h"
#include "platform/tween/DelayedCall.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void LoadingFirstTime::Show() {
  m_timeRemaining = 0;
  m_timeLoading = kDefaultTotal;
  SetActive(m_content, true);
}

void LoadingFirstTime::Hide() {
  SetActive(m_content, false);
}

void LoadingFirstTime::Back() { Hide(); }

void LoadingFirstTime::Next() { throw std::logic_error("LoadingFirstTime::Next is not implemented"); }

void LoadingFirstTime::SetTimeLoading() { m_timeLoading = m_timeRemaining - 0.1f; }

void LoadingFirstTime::Update() {
  if (m_timeRemaining == m_timeLoading) return;
  const float dt = engine::Time::deltaTime();
  m_timeRemaining += dt;
  m_timeLoading += dt;
  const bool completing = m_timeLoading <= m_timeRemaining;
  // The completing frame reads full; before it the share stays within 0..1 whatever the
  // total (it can be negative after SetTimeLoading right after Show).
  const float share = completing ? 1.0f : std::clamp(m_timeRemaining / m_timeLoading, 0.0f, 1.0f);
  SetFill(m_loadingSlider, share);
  SetText(m_loadText, "LOADING " + std::to_string(static_cast<int>(share * 100)) + "%");
  if (completing) {
    m_timeRemaining = m_timeLoading;
    tween::DelayedCall(
        kHideDelaySeconds,
        [self = engine::Ref<LoadingFirstTime>(this)] {
          if (self) self->Hide();
        },
        true, this);
  }
}
