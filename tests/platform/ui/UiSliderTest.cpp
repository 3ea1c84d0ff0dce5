/*
 * Sets slider values, ranges and rounding, and checks the resulting value, its normalized form and
 * the reported changes. A value is rounded first if whole numbers are on and then clamped to the
 * range, and a change is reported when the stored result differs. Changing the range or the
 * rounding mode puts the current value through the same steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Slider.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using ui::Slider;

class UiSlider : public testing_support::EngineTest {
 protected:
  std::vector<float> changes;

  Slider* MakeSlider(float minValue, float maxValue, bool wholeNumbers = false) {
    auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetWholeNumbers(wholeNumbers);
    // Attached after the range and rounding are set, so adjustments made while building the slider
    // do not appear in the recorded changes.
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    return slider;
  }
};

TEST_F(UiSlider, ValueIsClampedAndRoundedForWholeNumbers) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Case {
    float minValue, maxValue;
    bool whole;
    float input, expected;
  };
  // The last row shows the order of the steps: 0.5 rounds to 1, which is then clamped to 0.6, so
  // the range wins over wholeness. Reversed bounds still clamp between the same two ends, taking
  // 12 to 10 and -1 to 0.
  const Case cases[] = {
      {0, 10, false, 3.25f, 3.25f}, {0, 10, false, -4, 0},    {0, 10, false, 12, 10},
      {0, 10, true, 3.5f, 4},       {0, 10, true, 3.49f, 3},  {0, 10, true, 10.4f, 10},
      {0, 10, false, kNaN, 0},      {0, 10, false, kInf, 10}, {0, 10, false, -kInf, 0},
      {10, 0, false, 12, 10},       {10, 0, false, -1, 0},    {0.4f, 0.6f, true, 0.5f, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.minValue << ".." << c.maxValue << (c.whole ? " whole " : " ") << c.input);
    Slider* slider = MakeSlider(c.minValue, c.maxValue, c.whole);
    slider->SetValue(c.input);
    EXPECT_EQ(slider->value(), c.expected);
  }
}

TEST_F(UiSlider, ValueChangedIsRaisedOnlyOnAChange) {
  Slider* slider = MakeSlider(0, 1);
  slider->SetValue(0.5f);
  slider->SetValue(0.5f);
  slider->SetValue(5);
  slider->SetValue(7);  // still clamped to 1
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(slider->value(), 0.25f);
  EXPECT_EQ(changes, (std::vector<float>{0.5f, 1}));
}

TEST_F(UiSlider, ChangingTheRangeRefitsTheValueAndReportsIt) {
  Slider* slider = MakeSlider(0, 10);
  slider->SetValue(7.6f);
  changes.clear();
  // The value 7.6 no longer fits and moves to 5, which is reported although nobody set a value.
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->value(), 5);
  slider->SetMinValue(1);
  EXPECT_EQ(slider->value(), 5) << "still in range: no change";
  slider->SetValue(2.4f);
  // Turning rounding on takes the current 2.4 to 2 at once and reports it.
  slider->SetWholeNumbers(true);
  EXPECT_EQ(slider->value(), 2);
  slider->SetMinValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider->minValue(), 1) << "a NaN bound is ignored";
  EXPECT_EQ(changes, (std::vector<float>{5, 2.4f, 2}));
}

TEST_F(UiSlider, NormalizedValueMapsTheRangeToZeroOne) {
  Slider* slider = MakeSlider(10, 20);
  slider->SetValue(12.5f);
  // (12.5 - 10) / (20 - 10) = 0.25, and in the other direction 10 + 0.8 * 10 = 18. An input of 3
  // is limited to the upper end, 20.
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
  slider->SetNormalizedValue(0.8f);
  EXPECT_FLOAT_EQ(slider->value(), 18);
  slider->SetNormalizedValue(3);
  EXPECT_EQ(slider->value(), 20);

  Slider* reversed = MakeSlider(10, 0);
  reversed->SetValue(2.5f);
  // Reversed bounds use the same formula: (2.5 - 10) / (0 - 10) = 0.75, so 0 lies at the minimum,
  // 10, and 1 at the maximum, 0.
  EXPECT_FLOAT_EQ(reversed->normalizedValue(), 0.75f);
}

TEST_F(UiSlider, EqualBoundsPinTheValueWithoutDividingByZero) {
  Slider* slider = MakeSlider(3, 3);
  slider->SetValue(9);
  EXPECT_EQ(slider->value(), 3);
  // With equal bounds the formula would be 0 / 0, which is NaN; the slider reports 0 instead.
  EXPECT_EQ(slider->normalizedValue(), 0);
  slider->SetNormalizedValue(0.7f);
  EXPECT_EQ(slider->value(), 3);
  slider->SetNormalizedValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider->value(), 3);
  EXPECT_FALSE(std::isnan(slider->normalizedValue()));
}

}  // namespace
