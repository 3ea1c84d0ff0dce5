#include "frame/ui/LoadingFirstTime.h"

#include <algorithm>
#include <stdexcept>

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Time.h"
#include "platform/tween/DelayedCall.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void LoadingFirstTime::Show() {
  m_elapsedNs = 0;
  m_totalAheadNs = engine::SecondsToNs(kDefaultTotal);
  m_countFromNs.reset();
  PublishTimes();
  SetActive(m_content, true);
}

void LoadingFirstTime::Hide() {
  SetActive(m_content, false);
}

void LoadingFirstTime::Back() { Hide(); }

void LoadingFirstTime::Next() { throw std::logic_error("LoadingFirstTime::Next is not implemented"); }

void LoadingFirstTime::SetTimeLoading() {
  // A completed bar stood still; it counts on from its figure with the next frame.
  if (m_totalAheadNs == 0) m_countFromNs.reset();
  m_totalAheadNs = -engine::SecondsToNs(kShortOfElapsedSeconds);
  PublishTimes();
}

void LoadingFirstTime::PublishTimes() {
  m_timeRemaining = static_cast<float>(engine::NsToSeconds(m_elapsedNs));
  m_timeLoading = static_cast<float>(engine::NsToSeconds(m_elapsedNs + m_totalAheadNs));
}

void LoadingFirstTime::Update() {
  if (m_totalAheadNs == 0) return;  // complete: the elapsed time stands at the total
  const std::int64_t nowNs = engine::Time::timeNs();
  // Counted from the start of the count's first frame: its whole scaled time counts, like
  // every later frame's.
  if (!m_countFromNs) m_countFromNs = nowNs - engine::Time::deltaNs() - m_elapsedNs;
  m_elapsedNs = nowNs - *m_countFromNs;
  const std::int64_t totalNs = m_elapsedNs + m_totalAheadNs;
  const bool completing = m_totalAheadNs < 0;
  // The completing frame reads full; before it the share stays within 0..1 whatever the
  // total (it can be negative after SetTimeLoading right after Show).
  const double share =
      completing ? 1.0 : std::clamp(static_cast<double>(m_elapsedNs) / static_cast<double>(totalNs), 0.0, 1.0);
  SetFill(m_loadingSlider, static_cast<float>(share));
  SetText(m_loadText, "LOADING " + std::to_string(static_cast<int>(share * 100)) + "%");
  if (completing) {
    m_elapsedNs = totalNs;
    m_totalAheadNs = 0;
    tween::DelayedCall(
        kHideDelaySeconds,
        [self = engine::Ref<LoadingFirstTime>(this)] {
          if (self) self->Hide();
        },
        true, this);
  }
  PublishTimes();
}
