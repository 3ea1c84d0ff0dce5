/*
 * Checks the punch, a scale offset that swings out and back with shrinking depth and ends where it
 * began. Most tests run a DOPunchScale tween through the fixture's frames and read the object's
 * local scale; the last one calls PunchOffset directly with progress, swing count and elasticity.
 * Together they pin the depth of the swings, the limits put on the inputs, and what happens at the
 * end or when the object is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/PunchTween.h"
#include "platform/tween/Shortcuts.h"
#include "tests/platform/tween/TweenTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {
using engine::GameObject;
using engine::Vector3;
using tween_test::TweenTest;

// The trace carries the name of the moment, because several calls in one test would otherwise
// report the same failing lines.
void ExpectScale(const GameObject* go, Vector3 expected, const char* when) {
  SCOPED_TRACE(when);
  const Vector3 s = go->transform().localScale();
  EXPECT_NEAR(s.x, expected.x, 1e-5f);
  EXPECT_NEAR(s.y, expected.y, 1e-5f);
  EXPECT_NEAR(s.z, expected.z, 1e-5f);
}

// ---- a 0.25 s punch of 0.1 with 5 swings of 0.05 s, by the elasticity of its back swings ----

struct ElasticityCase {
  const char* name;
  float elasticity;
  // 0.1 * 4/5 * elasticity, with elasticity held to 0..1: 0.08 at 1 and 0.04 at 0.5.
  float backSwingDepth;  // how far below 1 the first back swing reaches
};
QV_PRINT_CASE(ElasticityCase, c.name)

class PunchScaleSwings : public TweenTest, public ::testing::WithParamInterface<ElasticityCase> {};

TEST_P(PunchScaleSwings, EachSwingSmallerAndBackOnTheStartAtTheEnd) {
  const ElasticityCase c = GetParam();
  auto* go = GameObject::Create("Button");
  auto punch = tween::DOPunchScale(go, {0.1f, 0.1f, 0.1f}, 0.25, 5, c.elasticity);

  // Swings last 0.25 / 5 = 0.05 s, so their peaks lie at 0.025, 0.075 and 0.125 s. The steps land
  // exactly there.
  Step(0.025);  // the top of the first swing: the whole punch
  ExpectScale(go, {1.1f, 1.1f, 1.1f}, "first swing");
  Step(0.05);  // the bottom of the second: 4/5 of it, times the elasticity
  const float back = 1 - c.backSwingDepth;
  ExpectScale(go, {back, back, back}, "second swing");
  Step(0.05);  // the top of the third: 3/5
  ExpectScale(go, {1.06f, 1.06f, 1.06f}, "third swing");
  // 0.125 + 0.125 = 0.25 s, the full duration.
  Step(0.125);
  EXPECT_EQ(go->transform().localScale(), Vector3::one());
  EXPECT_FALSE(punch->IsActive());
}

// The last three cases pin the clamping. NaN needs a case of its own because comparisons with it
// are false, so a plain range check can let it through.
INSTANTIATE_TEST_SUITE_P(
    Tween, PunchScaleSwings,
    ::testing::Values(ElasticityCase{"FullBackSwing", 1, 0.08f}, ElasticityCase{"HalfBackSwing", 0.5f, 0.04f},
                      ElasticityCase{"NeverBelowTheStart", 0, 0},
                      ElasticityCase{"AboveOneCountsAsOne", 5, 0.08f},
                      ElasticityCase{"NegativeCountsAsZero", -2, 0},
                      ElasticityCase{"NaNCountsAsZero", std::numeric_limits<float>::quiet_NaN(), 0}),
    testing_support::CaseName());

using PunchScale = TweenTest;

TEST_F(PunchScale, EndsOnTheFrameThatReachesItsDurationExactlyWhereItStarted) {
  auto* go = GameObject::Create("Button");
  // Uneven and not one, so a punch that returned to scale one instead of the start would show.
  const Vector3 start{2, 3, 0.5f};
  go->transform().SetLocalScale(start);
  bool completed = false;
  tween::DOPunchScale(go, {0.1f, 0.1f, 0.1f}, 0.25, 5, 5)->OnComplete([&] { completed = true; });

  // The duration in nanoseconds. One frame fewer must leave the punch running and the scale off
  // its start.
  const int frames = FramesToReach(250'000'000, kStepFrameNs);
  StepFrames(frames - 1, kStepFrameNs);
  EXPECT_FALSE(completed);
  EXPECT_NE(go->transform().localScale(), start);
  StepFrames(1, kStepFrameNs);
  EXPECT_TRUE(completed);
  EXPECT_EQ(go->transform().localScale(), start);
}

TEST_F(PunchScale, ObjectDestroyedMidPunchDropsIt) {
  auto* go = GameObject::Create("Button");
  bool completed = false;
  auto punch = tween::DOPunchScale(go, {0.1f, 0.1f, 0.1f}, 0.25);
  punch->OnComplete([&] { completed = true; });
  RunFor(0.1);
  engine::Destroy(go);
  // Runs well past the 0.25 s duration, so a punch that had survived its object would have
  // completed by now.
  RunFor(0.5);
  EXPECT_FALSE(punch->IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(manager().ActiveCount(), 0);
}

TEST(PunchOffset, FewerThanOneSwingCountsAsOneAndBothEndsAreTheStart) {
  struct Case {
    const char* name;
    float t;
    int swings;
    float offset;
  };
  // With two swings the second spans 0.5..1, peaks at 0.75 and has depth 1/2, pointing back: -0.5.
  // A single swing is half a sine wave, so it stays on the positive side.
  const Case cases[] = {
      {"start", 0, 5, 0},
      {"end", 1, 5, 0},
      {"before the start", -0.5f, 5, 0},
      {"after the end", 1.5f, 5, 0},
      {"no swings: one, peaking halfway", 0.5f, 0, 1},
      {"negative swings: one", 0.5f, -3, 1},
      {"one swing never goes back", 0.9f, 1, std::sin(0.9f * 3.14159265f)},
      {"two swings: the back swing is half as deep", 0.75f, 2, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(tween::PunchOffset(c.t, c.swings, 1), c.offset, 1e-5f);
  }
}

}  // namespace
