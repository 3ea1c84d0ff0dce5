/*
 * Checks the easing curves from three sides: their ends, their value at t = 0.5, and the symmetry
 * that ties the In, Out and InOut variants of a family together. The tests call Evaluate directly,
 * with no engine or running tween. The curves are listed by hand in separate tables for the ends,
 * the midpoints and the families, so a new curve is checked only where a row is added for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "tests/support/CaseNames.h"

namespace {
using tween::Ease;
using tween::Evaluate;

// Linear plus nine families of In, Out and InOut.
const std::vector<Ease> kAllEases = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,     Ease::InOutSine,    Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,    Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InExpo,    Ease::OutExpo,     Ease::InOutExpo,    Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,  Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce, Ease::InCirc,   Ease::OutCirc,     Ease::InOutCirc,
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsProgressOutsideTheRange) {
  for (Ease e : kAllEases) {
    SCOPED_TRACE(std::string(tween::ToString(e)));
    // The ends are compared without a tolerance. An exponential such as 2^(10t - 10) gives 1/1024
    // at t = 0, not 0, so a curve that merely comes close fails here.
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
  }
}

struct Midpoint {
  Ease ease;
  // May lie outside 0..1: InBack is at -0.0876975 and OutBack at 1.0876975, so Evaluate may clamp
  // the progress but not the result.
  float atHalf;
};
QV_PRINT_CASE(Midpoint, tween::ToString(c.ease))

class EaseMidpoint : public ::testing::TestWithParam<Midpoint> {};

// Reference values of the standard curves at t = 0.5.
TEST_P(EaseMidpoint, MatchesTheStandardCurveAtHalfway) {
  EXPECT_NEAR(Evaluate(GetParam().ease, 0.5f), GetParam().atHalf, 1e-5f);
}

// The values follow from the formulas: InQuad is 0.5^2 = 0.25, OutQuad is 1 - 0.25 = 0.75, InExpo
// is 2^-5 = 0.03125. InOut curves pass through 0.5. The lambda names each case after its curve.
INSTANTIATE_TEST_SUITE_P(
    Ease, EaseMidpoint,
    ::testing::Values(Midpoint{Ease::Linear, 0.5f}, Midpoint{Ease::InSine, 0.2928932f},
                      Midpoint{Ease::OutSine, 0.7071068f}, Midpoint{Ease::InOutSine, 0.5f},
                      Midpoint{Ease::InQuad, 0.25f}, Midpoint{Ease::OutQuad, 0.75f}, Midpoint{Ease::InOutQuad, 0.5f},
                      Midpoint{Ease::InCubic, 0.125f}, Midpoint{Ease::OutCubic, 0.875f},
                      Midpoint{Ease::InOutCubic, 0.5f}, Midpoint{Ease::InQuart, 0.0625f},
                      Midpoint{Ease::OutQuart, 0.9375f}, Midpoint{Ease::InOutQuart, 0.5f},
                      Midpoint{Ease::InExpo, 0.03125f}, Midpoint{Ease::OutExpo, 0.96875f},
                      Midpoint{Ease::InOutExpo, 0.5f}, Midpoint{Ease::InBack, -0.0876975f},
                      Midpoint{Ease::OutBack, 1.0876975f}, Midpoint{Ease::InOutBack, 0.5f},
                      Midpoint{Ease::InElastic, -0.015625f}, Midpoint{Ease::OutElastic, 1.015625f},
                      Midpoint{Ease::InOutElastic, 0.5f}, Midpoint{Ease::InBounce, 0.234375f},
                      Midpoint{Ease::OutBounce, 0.765625f}, Midpoint{Ease::InOutBounce, 0.5f},
                      Midpoint{Ease::InCirc, 0.1339746f}, Midpoint{Ease::OutCirc, 0.8660254f},
                      Midpoint{Ease::InOutCirc, 0.5f}),
    [](const ::testing::TestParamInfo<Midpoint>& c) { return std::string(tween::ToString(c.param.ease)); });

struct Family {
  Ease in, out, inOut;
  bool inOutIsHalfScaledIn;  // InOut(t) == In(2t) / 2 on the first half
};

TEST(Ease, OutMirrorsInAndInOutJoinsSmoothlyAtTheMiddle) {
  const std::vector<Family> families = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(std::string(tween::ToString(f.in)));
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // Out is In turned by half a circle. For quad at t = 0.3: 1 - 0.7^2 = 0.51.
      EXPECT_NEAR(Evaluate(f.out, t), 1.0f - Evaluate(f.in, 1.0f - t), 1e-5f) << "t=" << t;
      // The same turn maps InOut onto itself, so its second half follows from the first.
      EXPECT_NEAR(Evaluate(f.inOut, t), 1.0f - Evaluate(f.inOut, 1.0f - t), 1e-5f) << "InOut is symmetric, t=" << t;
    }
    // Both halves meet at 0.5 (circ arrives vertically, hence the tiny step).
    EXPECT_NEAR(Evaluate(f.inOut, 0.5f - 1e-6f), 0.5f, 2e-3f) << "no jump at the middle";
    // Halfway through the first half, quad gives 0.5^2 / 2 = 0.125. Back and elastic carry false
    // and are held to the symmetry and the meeting point alone.
    if (f.inOutIsHalfScaledIn) {
      EXPECT_NEAR(Evaluate(f.inOut, 0.25f), Evaluate(f.in, 0.5f) / 2.0f, 1e-5f);
    }
  }
}

}  // namespace
