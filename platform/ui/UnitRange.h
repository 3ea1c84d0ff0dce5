#pragma once
// Fractions (fill, alpha, scroll positions) live in 0..1; NaN reads as 0 so a bad
// division upstream cannot leave a control in a state no comparison can detect.
#include <algorithm>
#include <cmath>

namespace ui {

inline float ClampUnit(float value) {
  return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace ui
