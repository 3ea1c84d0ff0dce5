#pragma once
// Culture: how dates, times of day and numbers are written for the player, standing for the
// device's current culture. One fixed culture by default (invariant-like: "MM/dd/yyyy
// HH:mm:ss", "HH:mm", "," between thousands, "." before decimals); tests swap it with
// ScopedCulture. Current/Set are safe from any thread.
//
// Texts kept in local settings use the stored form instead ("yyyy-MM-ddTHH:mm:ss", digits
// only, no zone), which every culture reads back the same.
//
// Pattern letters: yyyy, MM/M, dd/d, HH/H, mm, ss; anything else is written as it stands.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and time of day on the local clock, to the second.
struct LocalDateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static LocalDateTime FromTimePoint(std::chrono::system_clock::time_point time);
  static LocalDateTime Now();  // the device's clock (DeviceClock.h)
  // Whether the fields name a real date and time (months, days of the month, leap years).
  bool IsValid() const;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Culture {
 public:
  struct Patterns {
    std::string name;
    std::string dateTime;
    std::string shortTime;
    std::string groupSeparator;
    std::string decimalSeparator;
  };

  explicit Culture(Patterns patterns);
  static Culture Invariant();

  static Culture Current();
  static void Set(Culture culture);

  const Patterns& patterns() const { return patterns_; }

  std::string FormatDateTime(const LocalDateTime& time) const;
  // The whole text in this culture's date-time pattern, or nullopt (an impossible date too).
  std::optional<LocalDateTime> ParseDateTime(std::string_view text) const;
  std::string FormatShortTime(const LocalDateTime& time) const;  // "HH:mm"
  // "N0": rounded to a whole number (halves away from zero), thousands grouped.
  std::string FormatNumber(double value) const;
  // The general form: whole numbers without decimals, others in their shortest exact digits.
  std::string FormatGeneral(float value) const;

  static std::string ToStoredText(const LocalDateTime& time);
  static std::optional<LocalDateTime> FromStoredText(std::string_view text);

 private:
  Patterns patterns_;
};

// Puts a culture in place for one scope and brings the previous one back.
class ScopedCulture {
 public:
  explicit ScopedCulture(Culture culture);
  ~ScopedCulture();
  ScopedCulture(const ScopedCulture&) = delete;
  ScopedCulture& operator=(const ScopedCulture&) = delete;

 private:
  Culture previous_;
};

}  // namespace engine
