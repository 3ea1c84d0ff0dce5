/*
 * Turns whole seconds into display text by integer division and remainder, from the largest unit
 * down.
 */
#include "city/UpgradeTimeText.h"

#include <fmt/format.h>

namespace QV::Building {

std::string UpgradeDurationText(std::int64_t seconds) {
  constexpr std::int64_t kDay = 86400;
  constexpr std::int64_t kHour = 3600;
  std::string text;
  if (seconds <= 0) return text;
  if (seconds >= kDay) text += fmt::format("{}d ", seconds / kDay);
  // Each remainder carries to the next unit: 90000 gives 1 day and a rest of 3600, so the text is
  // "1d 1h " with minutes and seconds left out.
  std::int64_t rest = seconds % kDay;
  if (rest >= kHour) text += fmt::format("{}h ", rest / kHour);
  rest %= kHour;
  if (rest >= 60) text += fmt::format("{}m ", rest / 60);
  if (rest % 60 > 0) text += fmt::format("{}s", rest % 60);
  return text;
}

std::string UpgradeTimeLine(std::int64_t seconds) {
  return "<size=60%>Upgrade Time</size>\n" + UpgradeDurationText(seconds);
}

std::string SkipCountdownText(std::int64_t seconds) {
  seconds = seconds < 0 ? 0 : seconds;
  return fmt::format("Skip {:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

}  // namespace QV::Building
