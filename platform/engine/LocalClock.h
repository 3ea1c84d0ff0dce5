#pragma once
// Arithmetic on local clock times, to the second. The local clock is taken as it reads: a
// span across a change of daylight saving time counts the hours the clock shows, as stored
// local times and the server's end times (read as local times) are written.
#include "platform/engine/Culture.h"

namespace engine {

// Whole seconds from `from` to `to`; negative when `to` lies before `from`.
long long SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
// The local time `seconds` later (earlier when negative).
LocalDateTime AddSeconds(const LocalDateTime& time, long long seconds);

}  // namespace engine
