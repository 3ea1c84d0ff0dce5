#pragma once
// The fraction a bar or a ring is filled: current over total. A total of 0 or below has no
// fraction, so it reads as done (1) once the current value has reached it and 0 before;
// never NaN or infinite.

namespace QV::Building {

inline float ProgressFraction(float current, float total) {
  if (total > 0) return current / total;
  return current >= total ? 1.0f : 0.0f;
}

}  // namespace QV::Building
