/*
 * Formats and parses dates and numbers by a culture's patterns, and holds the process-wide current
 * culture behind a mutex. Dates go both ways through WalkPattern, which splits a pattern into
 * letter runs and literal characters; FormatWith and ParseWith supply the callbacks for each.
 * Stored text uses the same two functions with a fixed pattern, so it does not depend on the
 * culture in force. ScopedCulture swaps the current culture and puts the earlier one back.
 */
#include "platform/engine/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>

#include "platform/engine/DeviceClock.h"

namespace engine {
namespace {

// The T is not a pattern letter, so it is written and matched as it stands.
constexpr std::string_view kStoredPattern = "yyyy-MM-ddTHH:mm:ss";

bool IsPatternLetter(char c) {
  return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's';
}

int* FieldOf(LocalDateTime& time, char letter) {
  switch (letter) {
    case 'y': return &time.year;
    case 'M': return &time.month;
    case 'd': return &time.day;
    case 'H': return &time.hour;
    case 'm': return &time.minute;
    // WalkPattern passes only the six pattern letters, so what is left here is 's'.
    default: return &time.second;
  }
}

// The width is a minimum and leaves out the sign: 7 at width 2 gives 07, -5 gives -05, and 2024
// stays whole.
void AppendPadded(std::string& out, int value, std::size_t width) {
  const long long wide = value;  // so that negating the smallest int stays defined
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  if (wide < 0) out.push_back('-');
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Calls onLetter(letter, count) for each run of one pattern letter, onLiteral(c) otherwise.
template <class OnLetter, class OnLiteral>
bool WalkPattern(std::string_view pattern, OnLetter onLetter, OnLiteral onLiteral) {
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (!IsPatternLetter(c)) {
      if (!onLiteral(c)) return false;
      ++i;
      continue;
    }
    std::size_t count = 1;
    while (i + count < pattern.size() && pattern[i + count] == c) ++count;
    // For yyyy-MM the calls are onLetter('y', 4), onLiteral('-') and onLetter('M', 2). A false
    // from either callback ends the walk.
    if (!onLetter(c, count)) return false;
    i += count;
  }
  return true;
}

std::string FormatWith(std::string_view pattern, const LocalDateTime& time) {
  std::string out;
  // FieldOf hands out a pointer to change through, so it needs a copy that is not const.
  LocalDateTime copy = time;
  WalkPattern(
      pattern,
      [&](char letter, std::size_t count) {
        AppendPadded(out, *FieldOf(copy, letter), count);
        return true;
      },
      [&](char c) {
        out.push_back(c);
        return true;
      });
  return out;
}

// A run of two or more letters takes exactly that many digits; a single letter one or two.
std::optional<LocalDateTime> ParseWith(std::string_view pattern, std::string_view text) {
  LocalDateTime time;
  std::size_t at = 0;
  const bool whole = WalkPattern(
      pattern,
      [&](char letter, std::size_t count) {
        const std::size_t most = count == 1 ? 2 : count;
        std::size_t length = 0;
        while (length < most && at + length < text.size() && text[at + length] >= '0' &&
               text[at + length] <= '9') {
          ++length;
        }
        // Under HH the text 9 fails, being one digit short; under H both 9 and 12 pass.
        if (length == 0 || (count > 1 && length != count)) return false;
        std::from_chars(text.data() + at, text.data() + at + length, *FieldOf(time, letter));
        at += length;
        return true;
      },
      [&](char c) {
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
      });
  // Text left over after the pattern fails the parse, and so does a date that does not exist, such
  // as 30 February.
  if (!whole || at != text.size() || !time.IsValid()) return std::nullopt;
  return time;
}

std::mutex& CurrentMutex() {
  // A local static is built on first use, so it is ready even when called while other statics are
  // being set up.
  static std::mutex mutex;
  return mutex;
}

Culture& CurrentCulture() {
  static Culture culture = Culture::Invariant();
  return culture;
}

}  // namespace

LocalDateTime LocalDateTime::FromTimePoint(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // Fills the caller's own struct, where localtime would share one buffer between threads.
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

LocalDateTime LocalDateTime::Now() { return FromTimePoint(DeviceNow()); }

bool LocalDateTime::IsValid() const {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year, 1900 is not. The month was checked above, before it indexes kDays.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day >= 1 && day <= days && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 &&
         second < 60;
}

Culture::Culture(Patterns patterns) : patterns_(std::move(patterns)) {}

Culture Culture::Invariant() { return Culture({"invariant", "MM/dd/yyyy HH:mm:ss", "HH:mm", ",", "."}); }

Culture Culture::Current() {
  std::lock_guard lock(CurrentMutex());
  // The copy is made while the lock is held, so a later Set does not alter what the caller got.
  return CurrentCulture();
}

void Culture::Set(Culture culture) {
  std::lock_guard lock(CurrentMutex());
  CurrentCulture() = std::move(culture);
}

std::string Culture::FormatDateTime(const LocalDateTime& time) const { return FormatWith(patterns_.dateTime, time); }

std::optional<LocalDateTime> Culture::ParseDateTime(std::string_view text) const {
  return ParseWith(patterns_.dateTime, text);
}

std::string Culture::FormatShortTime(const LocalDateTime& time) const { return FormatWith(patterns_.shortTime, time); }

std::string Culture::FormatNumber(double value) const {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
  const double whole = std::round(value);
  char buffer[400];
  // The largest double has 309 digits before the point, so the buffer holds any finite value.
  std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
  const std::string digits = buffer;
  // The sign comes from the rounded value, so -0.4 prints as 0 and not -0.
  std::string out = whole < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: 1234567 gets one with 6
    // left and one with 3 left, giving 1,234,567 with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += patterns_.groupSeparator;
    out.push_back(digits[i]);
  }
  return out;
}

std::string Culture::FormatGeneral(float value) const {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // no "-0"
  char buffer[64];
  // Writes the shortest text that reads back as the same float. It adds no terminating null, so
  // the loop stops at result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string out;
  for (const char* c = buffer; c != result.ptr; ++c) {
    if (*c == '.') {
      out += patterns_.decimalSeparator;
    } else {
      // An exponent is written with a capital letter, as in 1E+20.
      out.push_back(*c == 'e' ? 'E' : *c);
    }
  }
  return out;
}

std::string Culture::ToStoredText(const LocalDateTime& time) { return FormatWith(kStoredPattern, time); }

std::optional<LocalDateTime> Culture::FromStoredText(std::string_view text) { return ParseWith(kStoredPattern, text); }

// The old culture is saved in the initializer, before Set replaces it. Other threads see the
// change too, and nested scopes must end in reverse order to restore correctly.
ScopedCulture::ScopedCulture(Culture culture) : previous_(Culture::Current()) { Culture::Set(std::move(culture)); }

ScopedCulture::~ScopedCulture() { Culture::Set(std::move(previous_)); }

}  // namespace engine
