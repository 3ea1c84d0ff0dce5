#pragma once
// Slider: a value between minValue and maxValue (volume, a quantity to buy).
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

class Slider : public Selectable {
 public:
  engine::Event<float> onValueChanged;  // raised only when the value actually changes

  // The value always lies between the two bounds (either may be the larger) and is whole
  // when wholeNumbers is on. Changing a bound or wholeNumbers re-fits the value, raising
  // onValueChanged if that moves it. NaN bounds are ignored.
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool value);

  float value() const { return value_; }
  // Clamped (NaN becomes the lower bound), then rounded when wholeNumbers is on.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  // Where the value lies from minValue (0) to maxValue (1); 0 when the bounds are equal.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

 private:
  float Fit(float value) const;
  void Set(float value, bool notify);

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace ui
