#include "frame/ui/LoadLogo.h"

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

void LoadLogo::Awake() {
  Show();
  if (m_canvasGroup) m_canvasGroup->SetAlpha(0);
}

void LoadLogo::Start() {
  // Counted from the start of this first frame: its whole scaled time is taken off, like every
  // later frame's.
  m_hideAtNs = engine::Time::timeNs() - engine::Time::deltaNs() + engine::SecondsToNs(m_timeRemaining);
  FadeIn();
}

void LoadLogo::Show() {
  SetActive(m_content, true);
  isLoadDone = false;
}

void LoadLogo::Hide() {
  SetActive(m_content, false);
  isLoadDone = true;
}

void LoadLogo::FadeIn() {
  if (!m_canvasGroup) return;
  tween::DOFade(m_canvasGroup.Get(), 1, m_timeRemaining - kFadeHeadroomSeconds)->SetEase(tween::Ease::Linear);
}

void LoadLogo::Update() {
  if (m_timeRemaining <= 0) return;
  const std::int64_t leftNs = m_hideAtNs - engine::Time::timeNs();
  m_timeRemaining = static_cast<float>(engine::NsToSeconds(leftNs));
  if (leftNs <= 0) Hide();
}
