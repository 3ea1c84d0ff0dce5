#pragma once
// Drives an engine at 60 frames a second of game time as fast as the CPU allows, so a
// script's `wait 600` takes milliseconds (the front end's --fast).
//
// A reply from another thread is a later frame, as on a slow network: while a task awaits
// work another thread owes it (a request in flight: DispatchQueue::awaitedCount), the next
// frame is held, on the wall clock, until some of it has been posted, so the game never runs
// past a reply it waits for. A hold gives up after holdLimit of wall time, so work that never
// answers cannot hang the run: what was outstanding then is not held for again, only work
// awaited on top of it (or anything once nothing is outstanding).
// Socket events (chat, notifications) are not awaited and hold nothing.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {
class Engine;
}

namespace app {

class FastClock {
 public:
  // A little longer than the client's own request time-out, which answers a stuck request.
  static std::chrono::nanoseconds DefaultHoldLimit();

  explicit FastClock(engine::Engine& engine, int framesPerSecond = 60,
                     std::chrono::nanoseconds holdLimit = DefaultHoldLimit());
  void Tick();
  // The calendar time on this clock: the wall time when it was made plus the game time it has
  // stepped. The device's clock and the embedded dev server read it under --fast, so that
  // server end times and the client's countdowns agree with the game's timers. Safe from any
  // thread.
  std::chrono::system_clock::time_point Now() const;

 private:
  void HoldForAwaitedWork();

  engine::Engine& engine_;
  std::int64_t framesPerSecond_;
  std::chrono::nanoseconds holdLimit_;
  std::atomic<std::int64_t> frames_ = 0;
  const std::chrono::system_clock::time_point start_ = std::chrono::system_clock::now();
  std::optional<int> gaveUpAt_;  // the awaited count when a hold last gave up
};

}  // namespace app
