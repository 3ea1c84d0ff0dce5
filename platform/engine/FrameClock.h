#pragma once
// FrameClock: the engine's exact clock. Scaled and unscaled totals and deltas are whole
// nanoseconds, so timings stepped by a virtual clock add up exactly; the frame count says
// which frame is running (waits compare it so they never end in the frame that set them).
#include <cstdint>

namespace engine {

class FrameClock {
 public:
  std::int64_t timeNs() const { return timeNs_; }
  std::int64_t unscaledTimeNs() const { return unscaledTimeNs_; }
  std::int64_t deltaNs() const { return deltaNs_; }
  std::int64_t unscaledDeltaNs() const { return unscaledDeltaNs_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }  // 0 pauses; NaN counts as 0
  int frameCount() const { return frameCount_; }

  // Starts the next frame, in which dtNs of real time passed (less than 0 counts as 0).
  void Advance(std::int64_t dtNs);

 private:
  std::int64_t timeNs_ = 0, unscaledTimeNs_ = 0, deltaNs_ = 0, unscaledDeltaNs_ = 0;
  float timeScale_ = 1.0f;
  double scaledCarryNs_ = 0;
  int frameCount_ = 0;
};

}  // namespace engine
