/*
 * Turns a backend date-time text into a point on the system clock, in two stages. Split checks the
 * form and cuts the text into numbers; ParseWireDateTime then checks that they name a real day and
 * time and converts them. A zone in the text leads to plain UTC arithmetic, no zone to the C
 * library's local-time rules. A text that fails at either stage gives nullopt rather than an
 * exception.
 */
#include "backend/records/WireDateTime.h"

#include <cctype>
#include <cstdint>
#include <ctime>

namespace {

// Reads exactly `digits` decimal digits at `at`, advancing it.
bool ReadNumber(std::string_view text, std::size_t& at, int digits, int& value) {
  // Checking the length first keeps the loop inside the text. After a failure the position and
  // value may be half moved, so callers give up.
  if (at + static_cast<std::size_t>(digits) > text.size()) return false;
  value = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = text[at++];
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::chrono::nanoseconds fraction{0};
  std::optional<std::chrono::minutes> offset;  // none: local time
};

// Checks the form only: month 13 or hour 99 passes here and is refused by the caller.
std::optional<Fields> Split(std::string_view text) {
  Fields f;
  std::size_t at = 0;
  if (!ReadNumber(text, at, 4, f.year) || !Expect(text, at, '-') || !ReadNumber(text, at, 2, f.month) ||
      !Expect(text, at, '-') || !ReadNumber(text, at, 2, f.day)) {
    return std::nullopt;
  }
  if (at >= text.size() || (text[at] != 'T' && text[at] != ' ')) return std::nullopt;
  ++at;
  if (!ReadNumber(text, at, 2, f.hour) || !Expect(text, at, ':') || !ReadNumber(text, at, 2, f.minute) ||
      !Expect(text, at, ':') || !ReadNumber(text, at, 2, f.second)) {
    return std::nullopt;
  }
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::int64_t nanos = 0;
    int digits = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
      // Digits past the ninth are read but dropped, since a nanosecond count holds nine.
      if (digits < 9) {
        nanos = nanos * 10 + (text[at] - '0');
        ++digits;
      }
      ++at;
    }
    if (digits == 0) return std::nullopt;
    // Scales to nanoseconds: ".5" gives 5 with one digit, then eight more zeros make 500000000.
    for (int i = digits; i < 9; ++i) nanos *= 10;
    f.fraction = std::chrono::nanoseconds(nanos);
  }
  if (at < text.size()) {
    const char sign = text[at++];
    if (sign == 'Z' || sign == 'z') {
      f.offset = std::chrono::minutes(0);
    } else if (sign == '+' || sign == '-') {
      int hours = 0, minutes = 0;
      if (!ReadNumber(text, at, 2, hours)) return std::nullopt;
      if (at < text.size() && text[at] == ':') ++at;
      if (!ReadNumber(text, at, 2, minutes) || hours > 23 || minutes > 59) return std::nullopt;
      const std::chrono::minutes offset(hours * 60 + minutes);
      f.offset = sign == '+' ? offset : -offset;
    } else {
      return std::nullopt;
    }
  }
  // Leftover characters after the zone refuse the whole text.
  if (at != text.size()) return std::nullopt;
  return f;
}

// Whether the clock holds that many seconds from 1970 (about the years 1678 to 2262, its
// nanoseconds' range): a date-time outside them would overflow on the way to a time point.
bool Held(std::int64_t seconds) {
  // The spare second leaves room for the fraction, which is added after this check.
  constexpr std::int64_t kLimit =
      std::chrono::duration_cast<std::chrono::seconds>(WireClock::duration::max()).count() - 1;
  return seconds >= -kLimit && seconds <= kLimit;
}

}  // namespace

std::optional<WireClock::time_point> ParseWireDateTime(std::string_view text) {
  const std::optional<Fields> f = Split(text);
  if (!f) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(f->year), std::chrono::month(static_cast<unsigned>(f->month)),
                                         std::chrono::day(static_cast<unsigned>(f->day))};
  // Needed before mktime, which would roll 31 February into March instead of refusing it. Second
  // 60 passes, as for a leap second, and becomes the next minute's start.
  if (!date.ok() || f->hour > 23 || f->minute > 59 || f->second > 60) return std::nullopt;
  const auto timeOfDay = std::chrono::hours(f->hour) + std::chrono::minutes(f->minute) + std::chrono::seconds(f->second);
  if (f->offset) {
    // Local time minus offset is UTC: 10:15:30+07:00 becomes 03:15:30.
    const std::chrono::sys_seconds utc = std::chrono::sys_days(date) + timeOfDay - *f->offset;
    if (!Held(utc.time_since_epoch().count())) return std::nullopt;
    return std::chrono::time_point_cast<WireClock::duration>(utc + f->fraction);
  }
  std::tm local{};
  local.tm_year = f->year - 1900;
  local.tm_mon = f->month - 1;
  local.tm_mday = f->day;
  local.tm_hour = f->hour;
  local.tm_min = f->minute;
  local.tm_sec = f->second;
  local.tm_isdst = -1;  // let the zone rules decide summer time
  const std::time_t seconds = std::mktime(&local);
  if (seconds == static_cast<std::time_t>(-1) || !Held(seconds)) return std::nullopt;
  return std::chrono::time_point_cast<WireClock::duration>(WireClock::from_time_t(seconds) + f->fraction);
}
