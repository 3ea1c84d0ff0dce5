/*
 * Keeps a slider's value within its bounds. Each setter ends in Set, which fits the value, stores
 * it if it differs and raises the event last, so listeners read the new state.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/ui/RaiseSafely.h"
#include "platform/ui/UnitRange.h"

namespace ui {

float Slider::Fit(float value) const {
  // std::clamp needs its low bound first, so reversed bounds are sorted.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  // NaN would survive the clamp and never equal value_, so each Set would count as a change.
  if (std::isnan(value)) value = low;
  // Rounded before clamping so the value stays in range even when no whole number is.
  if (wholeNumbers_) value = std::round(value);
  return std::clamp(value, low, high);
}

void Slider::Set(float value, bool notify) {
  const float next = Fit(value);
  if (next == value_) return;
  value_ = next;
  if (notify) RaiseSafely(onValueChanged, *this, "onValueChanged", value_);
}

void Slider::SetMinValue(float value) {
  if (std::isnan(value) || value == minValue_) return;
  minValue_ = value;
  // Re-fits the current value: with value 5, raising the minimum to 8 moves it to 8.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value) || value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  if (value == wholeNumbers_) return;
  wholeNumbers_ = value;
  Set(value_, true);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below.
  if (minValue_ == maxValue_) return 0;
  // The signs cancel for reversed bounds: from 10 to 0, value 4 gives -6 / -10 = 0.6.
  return ClampUnit((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) {
  // Rounding can shift the fraction: over 0 to 10 with whole numbers on, 0.26 gives 2.6, is stored
  // as 3 and reads back as 0.3.
  Set(engine::Lerp(minValue_, maxValue_, ClampUnit(t)), true);
}

}  // namespace ui
