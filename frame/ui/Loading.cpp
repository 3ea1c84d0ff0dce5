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
  m_countFromNs.reset();
  m_countDone = false;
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
  if (m_countDone) return;
  const std::int64_t nowNs = engine::Time::timeNs();
  // Counted from the start of the count's first frame: its whole scaled time counts, like
  // every later frame's.
  if (!m_countFromNs) m_countFromNs = nowNs - engine::Time::deltaNs();
  const std::int64_t elapsedNs = nowNs - *m_countFromNs;
  const std::int64_t totalNs = engine::SecondsToNs(m_timeLoading);
  const double share = totalNs > 0 ? static_cast<double>(elapsedNs) / static_cast<double>(totalNs) : 1.0;
  m_timeRemaining = static_cast<float>(engine::NsToSeconds(elapsedNs));
  SetFill(m_loadingSlider, static_cast<float>(share));
  // Capped at 100 before the cut to a whole number, so no total can overflow the int.
  const int percent = static_cast<int>(std::clamp(share, 0.0, 1.0) * 100);
  SetText(m_loadText, "LOADING " + std::to_string(percent) + "%");
  if (elapsedNs >= totalNs) {
    m_timeRemaining = m_timeLoading;
    m_countDone = true;
    Hide();
  }
}
