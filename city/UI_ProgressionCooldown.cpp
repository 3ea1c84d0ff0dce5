/*
 * Drives a countdown widget from a single number, TimeLeft. SetInfo derives it from the clock,
 * draws ring and text once and starts a routine that rewrites the text on each tick. That routine
 * runs only while the object is active, so a disabled widget needs a new SetInfo to count again.
 */
#include "city/UI_ProgressionCooldown.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "city/FollowOnCanvas.h"
#include "city/ProgressFraction.h"
#include "city/QVBuildingConstant.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/SecondTicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace QV::Building {

void UI_ProgressionCooldown::Show() {
  SetActive(contentNode, true);
}

void UI_ProgressionCooldown::Hide() {
  SetActive(contentNode, false);
}

void UI_ProgressionCooldown::Back() {
  throw std::logic_error("UI_ProgressionCooldown::Back is not implemented");
}

void UI_ProgressionCooldown::Next() {
  throw std::logic_error("UI_ProgressionCooldown::Next is not implemented");
}

void UI_ProgressionCooldown::ShowWith(const std::any& argument) {
  // any_cast matches the exact stored type, so the two structs pick the placement although both
  // hold one Vector3.
  if (const auto* followed = std::any_cast<FollowedBuilding>(&argument)) {
    Show();
    _targetPosition = followed->worldPosition;
  } else if (const auto* anchor = std::any_cast<UpgradeTimerAnchor>(&argument)) {
    Show();
    gameObject()->transform().SetPosition(anchor->worldPosition);
  }
}

void UI_ProgressionCooldown::SetInfo(const engine::LocalDateTime& destination, std::int32_t multiplier) {
  TimeLeft = -1;
  // An earlier countdown would go on writing the same TimeLeft and text beside the new one.
  StopAllRoutines();
  const long long left = engine::SecondsBetween(localNow(), destination);
  TimeLeft = static_cast<std::int32_t>(std::clamp<long long>(left, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
  const float total = static_cast<float>(multiplier);
  // With multiplier 3600 and 900 seconds left the ring gets 2700 of 3600, three quarters.
  SetFill(fillImage, ProgressFraction(total - static_cast<float>(TimeLeft), total));
  SetText(countText, TimeText(TimeLeft));
  if (gameObject()->activeInHierarchy()) StartRoutine(RunCountdown());
}

std::string UI_ProgressionCooldown::TimeText(std::int32_t seconds) {
  constexpr std::int32_t kHour = QVBuildingConstant::AnHourInSeconds;
  seconds = std::max(seconds, 0);  // an end already past reads as no time left
  std::string text;
  if (seconds >= kHour) text = fmt::format("{:02}h ", seconds / kHour);
  // 7325 seconds give "02h ", then 125 left in the hour, which reads "02m 05s".
  const std::int32_t inHour = seconds % kHour;
  return text + fmt::format("{:02}m {:02}s", inHour / 60, inHour % 60);
}

engine::Routine UI_ProgressionCooldown::RunCountdown() {
  // One second off per pass, counted from the clock: a pass that comes late takes off every
  // second gone since the count began.
  const engine::SecondTicker ticker;
  const std::int64_t startLeft = TimeLeft;
  for (;;) {
    // Starting from 2, the passes show 2, 1 and 0; the next gives -1 and hides. An end already
    // past is -1 on the first pass.
    TimeLeft = static_cast<std::int32_t>(std::max<std::int64_t>(startLeft - ticker.Elapsed(), -1));
    if (TimeLeft < 0) {
      Hide();
      co_return;
    }
    SetText(countText, TimeText(TimeLeft));
    co_await ticker.NextTick();
  }
}

void UI_ProgressionCooldown::LateUpdate() {
  FollowOnCanvas(*this, targetCamera.Get(), m_canvasRect.Get(), _targetPosition);
}

void UI_ProgressionCooldown::OnDisable() {
  StopAllRoutines();
  TimeLeft = -1;
}

}  // namespace QV::Building
