// The text that pops over a unit: the text, colour, peak scale and rise of each kind of pop,
// its 3.1 s on battle time (at speed 1 and 2, at 60 fps and in coarse frames, frozen while
// paused), where it floats over its unit, and two pops running side by side.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "battle/ui/DamageText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using testing_support::BattleField;

// Nanoseconds in a millisecond, since the frame helpers take their times in nanoseconds.
constexpr std::int64_t kMs = 1'000'000;

// The text is made in a member initializer, which runs after the BattleField base has been built
// and can therefore use its helpers. Scale reads just the x axis.
class DamageTextTest : public BattleField {
 protected:
  DamageText* text = AddDamageText();
  float Scale() const { return text->gameObject()->transform().localScale().x; }
  float Alpha() const { return text->m_canvas->alpha(); }
  float Y() const { return text->m_rect->anchoredPosition.y; }
};

// ---- the kinds of pop ----

struct PopCase {
  const char* name;
  // The call gets the text as an argument because the table is built before a fixture exists to
  // supply one.
  std::function<void(DamageText&)> show;
  const char* text;
  // A pointer to the colour field, so the row is checked against the text's own setting and not
  // against a copied colour.
  engine::Color DamageText::*color;
  float peak;
  float rise;
};
QV_PRINT_CASE(PopCase, c.name)

class DamageTextPops : public DamageTextTest, public ::testing::WithParamInterface<PopCase> {};

// The critical scale is set before the pop, since the peak depends on it. Starting at height 40
// shows that the rise is added to where the text stood: a normal pop ends near 160 and the others
// near 140.
TEST_P(DamageTextPops, EachKindHasItsTextColourPeakAndRise) {
  const PopCase& c = GetParam();
  text->m_criticalScale = 1.5f;
  text->Hide();
  text->m_rect->anchoredPosition.y = 40;
  c.show(*text);
  EXPECT_EQ(text->m_text->text, c.text);
  EXPECT_EQ(text->m_text->color, text->*c.color);
  EXPECT_EQ(Alpha(), 1);
  StepFrames(FramesToReach(100 * kMs, kStepFrameNs), kStepFrameNs);
  EXPECT_NEAR(Scale(), c.peak, 1e-3) << "peak at 0.1 s";
  // Subtracting the two frame counts makes the total exactly the frames needed for 0.5 s. Counting
  // 0.4 s by itself could round up a second time and end a frame late.
  StepFrames(FramesToReach(500 * kMs, kStepFrameNs) - FramesToReach(100 * kMs, kStepFrameNs), kStepFrameNs);
  EXPECT_NEAR(Scale(), DamageText::kShrunkScale, 1e-3) << "shrunk at 0.5 s";
  // The height is read shortly before the 3.1 s end, while the pop is still in charge of the text.
  RunFor(2.55);  // 3.05 s in: just before the end
  EXPECT_NEAR(Y(), 40 + c.rise, 0.5) << "risen by the end";
  EXPECT_LT(Alpha(), 1e-6) << "faded by 2.6 s";
}

// Only the normal pop rises 120, and only the critical one peaks above 1, at the 1.5 set in the
// test. The critical text puts "Crit" and two spaces before the number.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageTextPops,
    ::testing::Values(PopCase{"Normal", [](DamageText& popping) { popping.ShowNormalDamageText("250"); },
                              "250", &DamageText::m_normalColor, 1.0f, 120},
                      PopCase{"Critical", [](DamageText& popping) { popping.ShowCritDamageText("250"); },
                              "Crit  250", &DamageText::m_criticalColor, 1.5f, 100},
                      PopCase{"Dodge", [](DamageText& popping) { popping.ShowDodgeText(); }, "Evade",
                              &DamageText::m_dodgeColor, 1.0f, 100},
                      PopCase{"Buff", [](DamageText& popping) { popping.ShowBuffText("+300 HP"); }, "+300 HP",
                              &DamageText::m_buffColor, 1.0f, 100}),
    testing_support::CaseName());

// ---- the pop's length on battle time ----

struct TimingCase {
  const char* name;
  float timeScale;
  std::int64_t frameNs;
  std::int64_t realNs;  // real time the pop takes
};
QV_PRINT_CASE(TimingCase, c.name)

class DamageTextTiming : public DamageTextTest, public ::testing::WithParamInterface<TimingCase> {};

// The end is pinned to a single frame: the scale is still above 0 one frame before the time is
// reached and exactly 0 on the frame that reaches it.
TEST_P(DamageTextTiming, EndsInTheFrameThatReachesThreePointOneSecondsOfBattleTime) {
  const TimingCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  text->ShowNormalDamageText("99");
  // A time that falls between frames counts up to the next one: 3100 ms in 250 ms frames is 12.4,
  // so the pop ends in frame 13, and 1550 ms is 6.2, so it ends in frame 7.
  const int frames = FramesToReach(c.realNs, c.frameNs);
  StepFrames(frames - 1, c.frameNs);
  EXPECT_GT(Scale(), 0) << "still showing one frame before";
  StepFrames(1, c.frameNs);
  EXPECT_EQ(Scale(), 0) << "scale set to 0 at the end";
}

// Speed 2 halves the real time from 3100 ms to 1550 ms, while the frame length changes just the
// frame in which the end is noticed.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageTextTiming,
    ::testing::Values(TimingCase{"Speed1At60Fps", 1, BattleField::kStepFrameNs, 3'100 * kMs},
                      TimingCase{"Speed2At60Fps", 2, BattleField::kStepFrameNs, 1'550 * kMs},
                      TimingCase{"Speed1InQuarterSeconds", 1, 250 * kMs, 3'100 * kMs},
                      TimingCase{"Speed2InQuarterSeconds", 2, 250 * kMs, 1'550 * kMs},
                      TimingCase{"Speed2OnTheWallClock", 2, BattleField::kWallClockFrameNs, 1'550 * kMs}),
    testing_support::CaseName());

// The values are compared exactly, because a paused battle must not move the pop at all. The 1.0 s
// before the pause and 2.1 s after it make up the full 3.1 s, so the 5 s of pause count for
// nothing.
TEST_F(DamageTextTest, APausedBattleHoldsThePopWhereItWas) {
  text->ShowCritDamageText("1200");
  RunFor(1.0);
  const float scale = Scale(), alpha = Alpha(), y = Y();
  engine::Time::SetTimeScale(0);
  RunFor(5.0);
  EXPECT_EQ(Scale(), scale);
  EXPECT_EQ(Alpha(), alpha);
  EXPECT_EQ(Y(), y);
  engine::Time::SetTimeScale(1);
  RunFor(2.1);
  EXPECT_EQ(Scale(), 0) << "the rest of the 3.1 s after the resume";
}

// Both pops drive the same text, so the first one's end at 3.1 s sets the scale to 0 even though
// the second is still running. At 3.3 s the second is 2.3 s in, short of its full fade at 2.6 s;
// at 4.3 s it is over.
TEST_F(DamageTextTest, ALaterPopDoesNotStopAnEarlierOne) {
  text->ShowNormalDamageText("10");
  RunFor(1.0);
  text->ShowDodgeText();
  RunFor(2.3);  // 3.3 s after the first: it ended, the second still fades
  EXPECT_EQ(Scale(), 0) << "the first pop's end";
  EXPECT_GT(Alpha(), 0) << "the second pop still fading";
  RunFor(1.0);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(DamageTextTest, HideClearsTheText) {
  text->ShowNormalDamageText("10");
  RunFor(0.2);
  // Hide is called 0.2 s into a pop and checked without another frame, so it must clear the alpha
  // and the scale itself.
  text->Hide();
  EXPECT_EQ(Alpha(), 0);
  EXPECT_EQ(Scale(), 0);
}

TEST_F(DamageTextTest, FloatsOverItsUnitsColliderAndFollowsIt) {
  Dragon* dragon = AddDragon({.at = {-3, -1, 0}});
  // Binding the text to a unit also hides it, so a unit does not start out with a text over its
  // head.
  dragon->SetDamageText(text);
  ASSERT_TRUE(text->IsHaveTarget());
  EXPECT_EQ(Alpha(), 0) << "hidden when bound";
  Step();
  // The text floats one unit above the top of the collider. The world point is turned into a
  // canvas point before comparing, because anchoredPosition is in canvas space.
  engine::Vector2 expected = CanvasPointOf({-3, -1 + testing_support::kUnitColliderHeight + 1, 0});
  EXPECT_NEAR(text->m_rect->anchoredPosition.x, expected.x, 1e-3);
  EXPECT_NEAR(Y(), expected.y, 1e-3);
  dragon->gameObject()->transform().SetLocalPosition({1, 0, 0});
  // The position is worked out while frames run, so a frame is needed after the unit moves before
  // the text can be read at its new place.
  Step();
  expected = CanvasPointOf({1, testing_support::kUnitColliderHeight + 1, 0});
  EXPECT_NEAR(text->m_rect->anchoredPosition.x, expected.x, 1e-3);
  EXPECT_NEAR(Y(), expected.y, 1e-3);
}

// The text goes 0.5 s into its pop, and the further 3 s run past the moment the pop would have
// ended. Reaching the last line is the result: the remaining steps must not touch the destroyed
// object.
TEST_F(DamageTextTest, ATextDestroyedMidPopEndsQuietly) {
  text->ShowNormalDamageText("10");
  RunFor(0.5);
  engine::Destroy(text->gameObject());
  RunFor(3.0);
  SUCCEED() << "nothing ran on the destroyed text";
}

}  // namespace
