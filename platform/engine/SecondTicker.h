#pragma once
// SecondTicker: whole seconds counted on the engine's unscaled clock from the moment it was
// made, for routines that do something once a second (countdowns, polls). Each tick is due
// on a whole second after the start, not one second after the frame the last tick ran in, so
// the count never falls behind however the frames fall (at the wall clock's 60 frames a
// second a plain one-second wait takes 61 frames, and a countdown of such waits runs slow).
//
//   engine::SecondTicker ticker;
//   for (;;) {
//     Draw(total - ticker.Elapsed());
//     co_await ticker.NextTick();
//   }
#include <cstdint>

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace engine {

class SecondTicker {
 public:
  static constexpr std::int64_t kSecondNs = 1'000'000'000;

  SecondTicker() : startNs_(Time::unscaledTimeNs()) {}

  // Whole seconds since the start, truncated.
  std::int64_t Elapsed() const { return (Time::unscaledTimeNs() - startNs_) / kSecondNs; }
  // Waits for the first frame at or past the next whole second after the start.
  detail::RoutineWait NextTick() const {
    const std::int64_t dueNs = startNs_ + (Elapsed() + 1) * kSecondNs;
    return WaitForSecondsRealtime(NsToSeconds(dueNs - Time::unscaledTimeNs()));
  }

 private:
  std::int64_t startNs_;
};

}  // namespace engine
