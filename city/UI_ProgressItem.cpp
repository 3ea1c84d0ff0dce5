/*
 * Fills one titled row, either at once through its bar or over time through the CountUp routine.
 * Both cooldown setters stop the running count before starting theirs, so two counts never write
 * to the same bar. Disabling the row ends the count, and Show does not resume it; a cooldown
 * setter has to be called again.
 */
#include "city/UI_ProgressItem.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>

#include "city/UI_ProgressBar.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SecondTicker.h"
#include "platform/ui/Text.h"

namespace QV::Building {

void UI_ProgressItem::Show() {
  gameObject()->SetActive(true);
}

void UI_ProgressItem::Hide() {
  gameObject()->SetActive(false);
}

void UI_ProgressItem::Back() {
  throw std::logic_error("UI_ProgressItem::Back is not implemented");
}

void UI_ProgressItem::Next() {
  throw std::logic_error("UI_ProgressItem::Next is not implemented");
}

void UI_ProgressItem::SetItemInfo(const std::string& title, float crrValue, float totalValue) {
  SetText(nameItem, title);
  SetActive(timeText, false);
  if (UI_ProgressBar* bar = uiProgressBar.Get()) bar->SetFill(crrValue, totalValue);
}

void UI_ProgressItem::SetUpgradeInfo(const std::string& title, float crrValue, float upComingValue,
                                     float totalValue) {
  SetText(nameItem, title);
  SetActive(timeText, false);
  if (UI_ProgressBar* bar = uiProgressBar.Get()) bar->SetUpgradeFill(crrValue, upComingValue, totalValue);
}

void UI_ProgressItem::SetCooldownInfo(const std::string& title, float crr, float total) {
  SetText(nameItem, title);
  SetActive(timeText, false);
  StopAllRoutines();
  StartRoutine(CountUp(crr, total, false));
}

void UI_ProgressItem::SetCooldownInfoWithText(const std::string& title, float crr, float total) {
  SetActive(timeText, true);
  SetText(nameItem, title);
  StopAllRoutines();
  StartRoutine(CountUp(crr, total, true));
}

void UI_ProgressItem::OnDisable() {
  StopAllRoutines();
}

engine::Routine UI_ProgressItem::CountUp(float crr, float total, bool withText) {
  // One up per second, counted from the clock, so a late pass catches up.
  const engine::SecondTicker ticker;
  for (;;) {
    // Computed from the start value and the elapsed time, not added up per pass, so delays do not
    // build up.
    const float c = crr + static_cast<float>(ticker.Elapsed());
    // The total itself is still drawn: from 58 to 60 the bar shows 58, 59 and 60, and the count
    // ends on the next pass. A start above the total ends at once without touching the bar.
    if (c > total) {
      if (withText) SetText(timeText, "60:00");
      co_return;
    }
    if (UI_ProgressBar* bar = uiProgressBar.Get()) bar->SetFill(c, total);
    if (withText) {
      const auto s = static_cast<std::int64_t>(c);
      // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
      SetText(timeText, fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60));
    }
    co_await ticker.NextTick();
  }
}

}  // namespace QV::Building
