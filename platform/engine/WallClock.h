#pragma once
// Drives an engine from the wall clock at a fixed frame rate: each Tick waits until the
// next frame is due (taking the answers the main thread reads itself as they land) and steps
// the engine by the real time that passed (capped, so a stall in a debugger does not hand
// one frame minutes of time).
#include <chrono>

namespace engine {

class Engine;

class WallClock {
 public:
  explicit WallClock(Engine& engine, int framesPerSecond = 60);
  void Tick();

 private:
  using Clock = std::chrono::steady_clock;
  Engine& engine_;
  Clock::duration frame_;
  Clock::time_point last_;
  Clock::time_point next_;
};

}  // namespace engine
