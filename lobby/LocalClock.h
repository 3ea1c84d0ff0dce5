#pragma once
// Arithmetic on local clock times, to the second. The local clock is taken as it reads: a
// span across a change of daylight saving time counts the hours the clock shows, as the
// stored stamina start was written.
#include "platform/engine/Culture.h"

namespace lobby {

// Whole seconds from `from` to `to`; negative when `to` lies before `from`.
long long SecondsBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to);
// The local time `seconds` later (earlier when negative).
engine::LocalDateTime AddSeconds(const engine::LocalDateTime& time, long long seconds);

}  // namespace lobby
