#pragma once
// The texts the upgrade and skip popups write for times: an upgrade's duration ("1h 30m ",
// "1d 1h 1m 1s", empty for 0) under its caption, and a running upgrade's skip countdown
// ("Skip 01:02:05", hours in as many digits as they need). Whole seconds in, integers only.
#include <cstdint>
#include <string>

namespace QV::Building {

// Days, hours, minutes and seconds, each part only when not 0; every part but the seconds
// ends with a blank. 0 or less gives an empty text.
std::string UpgradeDurationText(std::int64_t seconds);
// "<size=60%>Upgrade Time</size>\n" and the duration.
std::string UpgradeTimeLine(std::int64_t seconds);
// "Skip HH:MM:SS" of the whole seconds left (none left below 0).
std::string SkipCountdownText(std::int64_t seconds);

}  // namespace QV::Building
