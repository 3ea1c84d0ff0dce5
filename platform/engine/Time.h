#pragma once
// Frame time of the current engine. Time is kept in whole nanoseconds so that timings
// stepped by the virtual clock add up exactly; the accessors give seconds.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();          // scaled seconds of this frame
  static float unscaledDeltaTime();  // real seconds of this frame
  static double time();              // scaled seconds since start
  static double unscaledTime();      // real seconds since start
  static float timeScale();
  static void SetTimeScale(float scale);  // 0 pauses scaled time; negative values count as 0
  static int frameCount();

  static std::int64_t timeNs();
  static std::int64_t unscaledTimeNs();
  static std::int64_t deltaNs();          // scaled nanoseconds of this frame
  static std::int64_t unscaledDeltaNs();  // real nanoseconds of this frame
};

// Saturates at about 146 years either way (NaN counts as 0), so a "forever" delay stays
// in range and adding it to a clock cannot overflow.
inline std::int64_t SecondsToNs(double seconds) {
  constexpr double kLimitNs = 4.6e18;
  const double ns = seconds * 1e9;
  if (!(ns > -kLimitNs)) return ns != ns ? 0 : -static_cast<std::int64_t>(kLimitNs);
  if (!(ns < kLimitNs)) return static_cast<std::int64_t>(kLimitNs);
  return static_cast<std::int64_t>(ns + (seconds >= 0 ? 0.5 : -0.5));
}
inline double NsToSeconds(std::int64_t ns) { return static_cast<double>(ns) * 1e-9; }

}  // namespace engine
