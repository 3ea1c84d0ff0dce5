#pragma once
// Date-times as the backend writes them in texts: "2026-03-01T10:15:30", optionally with a
// fraction of a second and a zone ("Z", "+07:00", "-0500"); a blank may stand for the "T".
// A text with a zone is that instant; one without is the device's local time, as the
// system's own clock compares it.
#include <chrono>
#include <optional>
#include <string_view>

using WireClock = std::chrono::system_clock;

// nullopt for an empty text, one that is no date-time of that form, and one the clock cannot
// hold (before about 1678 or after about 2262).
std::optional<WireClock::time_point> ParseWireDateTime(std::string_view text);
