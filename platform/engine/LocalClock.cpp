/*
 * Turns a local date and time into seconds since 1970 as if it were UTC, so that differences and
 * sums are plain integer arithmetic with no time zone involved.
 */
#include "platform/engine/LocalClock.h"

#include <chrono>

namespace engine {
namespace {

using namespace std::chrono;

long long SecondsSinceEpoch(const LocalDateTime& time) {
  const sys_days day =
      year{time.year} / month{static_cast<unsigned>(time.month)} / static_cast<unsigned>(time.day);
  return duration_cast<seconds>(day.time_since_epoch()).count() + time.hour * 3600LL + time.minute * 60LL +
         time.second;
}

}  // namespace

long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
  return SecondsSinceEpoch(to) - SecondsSinceEpoch(from);
}

LocalDateTime AddSeconds(const LocalDateTime& time, long long seconds) {
  const long long total = SecondsSinceEpoch(time) + seconds;
  long long days = total / 86400;
  long long rest = total % 86400;
  // Division truncates towards zero, so times before 1970 can leave a negative rest: a total of -1
  // gives day 0 and rest -1, corrected to day -1 and 86399, which is 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const year_month_day date{sys_days{std::chrono::days{days}}};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(rest / 3600),
          static_cast<int>(rest % 3600 / 60),
          static_cast<int>(rest % 60)};
}

}  // namespace engine
