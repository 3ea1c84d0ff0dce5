/*
 * Sets a scroll view's normalized position, whole or by axis, and checks the stored position and
 * the reported changes. MakeScroll attaches a listener that appends reported positions to a list
 * owned by the fixture. Both axes run from 0 to 1, and vertical 1 is the top.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/ScrollRect.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector2;
using ui::ScrollRect;

class UiScrollRect : public testing_support::EngineTest {
 protected:
  std::vector<Vector2> changes;

  ScrollRect* MakeScroll() {
    auto* scroll = GameObject::Create("Scroll")->AddComponent<ScrollRect>();
    scroll->onValueChanged.AddListener([this](Vector2 p) { changes.push_back(p); });
    return scroll;
  }
};

TEST_F(UiScrollRect, StartsAtTheTopLeft) {
  EXPECT_EQ(MakeScroll()->normalizedPosition(), (Vector2{0, 1}));
}

TEST_F(UiScrollRect, PositionIsClampedPerAxisAndNaNReadsAsZero) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    Vector2 input, expected;
  };
  // The axes are corrected separately: an infinite x becomes 1 while y keeps its 0.5.
  const Case cases[] = {
      {{0.25f, 0.75f}, {0.25f, 0.75f}},
      {{-1, 2}, {0, 1}},
      {{5, -5}, {1, 0}},
      {{kNaN, kNaN}, {0, 0}},
      {{std::numeric_limits<float>::infinity(), 0.5f}, {1, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.input.x << "," << c.input.y);
    ScrollRect* scroll = MakeScroll();
    scroll->SetNormalizedPosition(c.input);
    EXPECT_EQ(scroll->normalizedPosition(), c.expected);
  }
}

TEST_F(UiScrollRect, AxisSettersKeepTheOtherAxisAndReportOnlyChanges) {
  ScrollRect* scroll = MakeScroll();
  scroll->SetVerticalNormalizedPosition(0.5f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  // The 2 is stored as 1, so the next call with 1 changes nothing and raises no event.
  scroll->SetHorizontalNormalizedPosition(2);
  scroll->SetHorizontalNormalizedPosition(1);  // same after clamping
  scroll->StopMovement();
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
  // Reports carry both axes. The first has x at its starting 0, the second keeps the y of 0.5 set
  // earlier, and StopMovement adds none.
  EXPECT_EQ(changes, (std::vector<Vector2>{{0, 0.5f}, {1, 0.5f}}));
}

}  // namespace
