// The camera shake: around the place it had when enabled, for shakeDuration seconds of scaled
// time (run down by decreaseFactor), then still at that place.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "battle/ui/CameraShake.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// No coordinate is zero, so returning to this place cannot be mistaken for a reset to the origin.
constexpr Vector3 kPlace{1, 2, -10};

class CameraShakeTest : public testing_support::EngineTest {
 protected:
  // The shake on an inactive camera, to be set up before its first enable.
  CameraShakeTest() {
    camera = GameObject::Create("Camera");
    // The camera is switched off before the component is added, so the shake is first enabled by
    // the test's own SetActive(true). By then the position it will remember and the fields a test
    // changes are in place.
    camera->SetActive(false);
    camera->transform().SetLocalPosition(kPlace);
    shake = camera->AddComponent<CameraShake>();
    // A fixed direction replaces the random one, so the offset is exact: straight up by the shake
    // amount of 0.7, which takes y from 2 to 2.7.
    shake->insideUnitSphere = [] { return Vector3{0, 1, 0}; };
  }
  Vector3 Position() const { return camera->transform().localPosition(); }
  // The comparison is exact on purpose: after the shake the camera must be back at the very same
  // place, not merely near it.
  bool Shaking() const { return !(Position() == kPlace); }

  GameObject* camera = nullptr;
  CameraShake* shake = nullptr;
};

struct ShakeCase {
  const char* name;
  std::int64_t frameNs;
  float decreaseFactor;
  float timeScale;
  std::int64_t shakeNs;  // scaled time the shake lasts
};
QV_PRINT_CASE(ShakeCase, c.name)

class CameraShakeSpan : public CameraShakeTest, public ::testing::WithParamInterface<ShakeCase> {};

// The frame that uses up the duration still shakes, and the next one puts the camera back. With
// quarter-second frames and a duration of 1, frames one to four shake and the fifth is still.
TEST_P(CameraShakeSpan, ShakesUntilTheDurationHasRunDownThenHoldsStill) {
  const ShakeCase& c = GetParam();
  shake->decreaseFactor = c.decreaseFactor;
  engine::Time::SetTimeScale(c.timeScale);
  camera->SetActive(true);
  // The frames of real time whose scaled time reaches the span: the last one still shakes.
  const auto realNs = static_cast<std::int64_t>(std::llround(static_cast<double>(c.shakeNs) / c.timeScale));
  // Scaled time is turned back into real time before frames are counted: 1 s of scaled time at
  // scale 0.5 is 2 s of real time, or eight frames of 250 ms.
  const int shakingFrames = FramesToReach(realNs, c.frameNs);
  for (int frame = 1; frame <= shakingFrames; ++frame) {
    StepFrames(1, c.frameNs);
    ASSERT_TRUE(Shaking()) << "frame " << frame;
    EXPECT_EQ(Position(), (Vector3{1, 2.7f, -10})) << "shakeAmount 0.7 from its place";
  }
  StepFrames(1, c.frameNs);
  EXPECT_FALSE(Shaking());
  // The last frame can overshoot the remaining time, so the exact 0 shows that the duration is
  // reset and not left slightly negative.
  EXPECT_EQ(shake->shakeDuration, 0.0f);
  StepFrames(10, c.frameNs);
  EXPECT_FALSE(Shaking());
}

// A decrease factor of 2 uses the duration up twice as fast, so the shake lasts 0.5 s of scaled
// time. The time scale row leaves the scaled span at 1 s and stretches the real one.
INSTANTIATE_TEST_SUITE_P(
    Table, CameraShakeSpan,
    ::testing::Values(
        ShakeCase{"OneSecondAtSixtyFps", testing_support::EngineTest::kStepFrameNs, 1, 1, 1'000'000'000},
        ShakeCase{"OneSecondInQuarters", 250'000'000, 1, 1, 1'000'000'000},
        ShakeCase{"DoubleFactorHalvesIt", testing_support::EngineTest::kStepFrameNs, 2, 1, 500'000'000},
        ShakeCase{"HalfTimeScaleDoublesIt", 250'000'000, 1, 0.5f, 1'000'000'000}),
    testing_support::CaseName());

// The component stays enabled after a shake ends, so writing the duration is enough to start
// again. After 0.5 s the last shaking frame is still on show, and one more frame brings the camera
// to rest.
TEST_F(CameraShakeTest, SettingTheDurationAgainShakesAgainFromThatMoment) {
  camera->SetActive(true);
  RunFor(1.5);
  ASSERT_FALSE(Shaking());
  shake->shakeDuration = 0.5f;
  RunFor(0.5);
  EXPECT_TRUE(Shaking());
  Step();
  EXPECT_FALSE(Shaking());
}

TEST_F(CameraShakeTest, ARandomShakeStaysWithinTheShakeAmount) {
  shake->insideUnitSphere = &CameraShake::RandomInsideUnitSphere;
  camera->SetActive(true);
  // Fifty frames at sixty a second take about 0.83 s, less than the one-second duration, so the
  // shake is still running at each check.
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    const Vector3 offset = Position() - kPlace;
    // The small allowance covers float rounding, since the offset is recovered by subtracting two
    // positions.
    EXPECT_LE(std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z), 0.7f + 1e-5f);
  }
}

// The transform is set before the enable, so the remembered place is the rig's: its y goes from 5
// to 5.7 while the camera carrying the component does not move.
TEST_F(CameraShakeTest, ShakesAnotherTransformWhenOneIsSet) {
  auto* other = GameObject::Create("Rig");
  other->transform().SetLocalPosition({5, 5, 0});
  shake->camTransform = other;
  camera->SetActive(true);
  Step();
  EXPECT_EQ(other->transform().localPosition(), (Vector3{5, 5.7f, 0}));
  EXPECT_FALSE(Shaking());
}

}  // namespace
