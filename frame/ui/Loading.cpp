#include "frame/ui/Loading.h"

#include <algorithm>
#include <stdexcept>

#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Loading::Show() {
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
  m_timeRemaining = 0;
  SetActive(m_content, true);
}

void Loading::Hide() {
  SetActive(m_content, false);
}

void Loading::Back() {
  Hide();
}

void Loading::Next() {
  throw std::logic_error("Loading::Next is not implemented");
}

void Loading::Update() {
  if (m_timeRemaining == m_timeLoading) return;
  m_timeRemaining += engine::Time::deltaTime();
  const float share = m_timeRemaining / m_timeLoading;
  SetFill(m_loadingSlider, share);
  // Capped at 100 before the cut to a whole number, so no total can overflow the int.
  const int percent = static_cast<int>(std::clamp(share, 0.0f, 1.0f) * 100);
  SetText(m_loadText, "LOADING " + std::to_string(percent) + "%");
  if (m_timeRemaining >= m_timeLoading) {
    m_timeRemaining = m_timeLoading;
    Hide();
  }
}
