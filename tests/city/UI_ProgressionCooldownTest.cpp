// The countdown icon over an upgrading building: its text, its ring, its once-a-second count
// at any frame rate, and where it stands on the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "city/UI_ProgressionCooldown.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LocalClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/city/CityFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using QV::Building::UI_ProgressionCooldown;

// Checks the countdown in two layers: the static TimeText on its own, then an icon built by hand
// from a few nodes, with no city scene. SetInfo takes the end time and the full length, sets text
// and ring from the pinned localNow, and passing frames then count the seconds down until the
// content hides. ShowWith decides where the icon stands: over a followed building or at a fixed
// anchor.
struct TextCase {
  const char* name;
  std::int32_t seconds;
  const char* text;
};
QV_PRINT_CASE(TextCase, c.name)

class CountdownText : public ::testing::TestWithParam<TextCase> {};

TEST_P(CountdownText, HoursOnlyFromAnHour) {
  EXPECT_EQ(UI_ProgressionCooldown::TimeText(GetParam().seconds), GetParam().text);
}

// 3725 is 3600 + 120 + 5, so 01h 02m 05s. The hours part first appears at 3600, a full day stays
// 24h as there is no part for days, and a negative time reads as zero.
INSTANTIATE_TEST_SUITE_P(Table, CountdownText,
                         ::testing::Values(TextCase{"HourMinutesSeconds", 3725, "01h 02m 05s"},
                                           TextCase{"JustUnderAnHour", 3599, "59m 59s"},
                                           TextCase{"AnHour", 3600, "01h 00m 00s"},
                                           TextCase{"ADay", 86400, "24h 00m 00s"},
                                           TextCase{"Zero", 0, "00m 00s"}, TextCase{"Past", -5, "00m 00s"}),
                         testing_support::CaseName());

class CountdownIcon : public testing_support::EngineTest {
 protected:
  // The content starts inactive, so Shown() is false until something shows it. The closing Step()
  // runs a frame on the assembled icon before a test uses it.
  CountdownIcon() {
    auto* object = engine::GameObject::Create("Cooldown");
    icon = object->AddComponent<UI_ProgressionCooldown>();
    icon->localNow = [] { return city_test::CityFixture::Now(); };
    auto* content = engine::GameObject::Create("Content", object);
    content->SetActive(false);
    icon->contentNode = content;
    icon->fillImage = engine::GameObject::Create("Fill", content)->AddComponent<ui::Image>();
    icon->countText = engine::GameObject::Create("Count", content)->AddComponent<ui::Text>();
    Step();
  }
  static engine::LocalDateTime InSeconds(long long seconds) {
    return engine::AddSeconds(city_test::CityFixture::Now(), seconds);
  }
  bool Shown() const { return icon->contentNode->activeSelf(); }
  // A hidden icon gives a marker that no countdown text can equal, so text left over in the label
  // is not mistaken for a visible count.
  std::string Count() const { return Shown() ? icon->countText->text : "<hidden>"; }

  UI_ProgressionCooldown* icon = nullptr;
};

struct FrameCase {
  const char* name;
  double frameSeconds;
};
QV_PRINT_CASE(FrameCase, c.name)

class CountdownIconFrames : public CountdownIcon, public ::testing::WithParamInterface<FrameCase> {};

// The checks fall at 0.99, 1.01, 1.99 and 2.01 seconds. "00m 01s" lasts one second, and "00m 00s"
// then stays for a full second before the icon hides.
TEST_P(CountdownIconFrames, LastSecondCountsDownThenHides) {
  const double dt = GetParam().frameSeconds;
  icon->Show();
  icon->SetInfo(InSeconds(1), 60);
  EXPECT_EQ(Count(), "00m 01s");
  RunFor(0.99, dt);
  EXPECT_EQ(Count(), "00m 01s");
  RunFor(0.02, dt);
  EXPECT_EQ(Count(), "00m 00s");
  RunFor(0.98, dt);
  EXPECT_EQ(Count(), "00m 00s");
  RunFor(0.02, dt);
  EXPECT_EQ(Count(), "<hidden>");
}

// 3605 - 5 = 3600 shows the last text with hours, and 1800 seconds later 30 minutes remain. A
// count that dropped the part of a frame running past each second would fall behind over so long a
// run.
TEST_P(CountdownIconFrames, AnHourCountsOneSecondEachSecondWithoutDrift) {
  const double dt = GetParam().frameSeconds;
  icon->Show();
  icon->SetInfo(InSeconds(3605), 7200);
  RunFor(5.0, dt);
  EXPECT_EQ(Count(), "01h 00m 00s");
  RunFor(1800.0, dt);
  EXPECT_EQ(Count(), "30m 00s");
}

// Some of these lengths do not add up exactly to a second: 60 frames of 0.016666666 give
// 0.99999996, just short of one.
INSTANTIATE_TEST_SUITE_P(Table, CountdownIconFrames,
                         ::testing::Values(FrameCase{"SixtyFramesASecond", 1.0 / 60.0},
                                           FrameCase{"WallClockFrames", 0.016666666},
                                           FrameCase{"TenthOfASecond", 0.1},
                                           FrameCase{"ThirdOfASecond", 1.0 / 3.0}),
                         testing_support::CaseName());

TEST_F(CountdownIcon, EndAlreadyPastHidesAtOnce) {
  icon->Show();
  icon->SetInfo(InSeconds(-30), 60);
  EXPECT_EQ(Count(), "<hidden>");
  EXPECT_FLOAT_EQ(icon->fillImage->fillAmount(), 1.0f);
  // TimeText takes 32-bit seconds, enough for about 68 years, so an end in year 1 checks that a
  // far larger gap still just hides the icon.
  icon->SetInfo(engine::LocalDateTime{1, 1, 1, 0, 0, 0}, 60);
  EXPECT_EQ(Count(), "<hidden>") << "an end long gone does not overflow";
}

TEST_F(CountdownIcon, RingShowsTheShareDone) {
  icon->SetInfo(InSeconds(25), 100);
  // 25 of 100 seconds remain, so the share done is 75 / 100.
  EXPECT_FLOAT_EQ(icon->fillImage->fillAmount(), 0.75f);
  EXPECT_EQ(icon->TimeLeft, 25);
  // A total of 0 would make the share a division by zero, so it needs a result of its own, an
  // empty ring.
  icon->SetInfo(InSeconds(25), 0);
  EXPECT_FALSE(std::isnan(icon->fillImage->fillAmount()));
  EXPECT_FLOAT_EQ(icon->fillImage->fillAmount(), 0.0f) << "a top-level building's countdown: no share";
}

TEST_F(CountdownIcon, DisablingStopsTheCountAndForgetsTheTime) {
  icon->Show();
  icon->SetInfo(InSeconds(10), 60);
  icon->SetEnabled(false);
  // -1 marks that no countdown is set, which keeps it apart from 0, a countdown on its last shown
  // second.
  EXPECT_EQ(icon->TimeLeft, -1);
  icon->SetEnabled(true);
  RunFor(3.0);
  EXPECT_EQ(Count(), "00m 10s") << "nothing counts until the next SetInfo";
}

TEST_F(CountdownIcon, FollowsTheBuildingOnTheCanvasOrSitsAtTheTimerAnchor) {
  auto* cameraObject = engine::GameObject::Create("MapCamera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetAspect(2.0f);  // 20 x 10 world units
  auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::RectTransform>();
  // The camera sees 20 by 10 world units on a canvas of 800 by 400, which makes 40 canvas units
  // for each world unit. A building at (5, 2.5) therefore lands at (200, 100).
  canvas->sizeDelta = {800, 400};
  icon->targetCamera = camera;
  icon->m_canvasRect = canvas;

  icon->ShowWith(std::any(UI_ProgressionCooldown::FollowedBuilding{{5.0f, 2.5f, 0}}));
  Step();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(icon->gameObject()->transform().localPosition(), (engine::Vector3{200, 100, 0}));
  // With the camera centred on the building, the icon must move to the middle of the canvas.
  cameraObject->transform().SetPosition({5.0f, 2.5f, 0});
  Step();
  EXPECT_EQ(icon->gameObject()->transform().localPosition(), (engine::Vector3{0, 0, 0})) << "followed";

  // The followed target is cleared first, so that the anchor alone decides the position in the
  // second half.
  icon->_targetPosition = {};
  icon->Hide();
  icon->ShowWith(std::any(UI_ProgressionCooldown::UpgradeTimerAnchor{{3, 4, 0}}));
  Step();
  EXPECT_TRUE(Shown());
  // The anchor is compared with the world position, without the conversion to canvas units used
  // for a followed building.
  EXPECT_EQ(icon->gameObject()->transform().position(), (engine::Vector3{3, 4, 0}));

  icon->Hide();
  icon->ShowWith(std::any(42));
  EXPECT_FALSE(Shown()) << "any other argument does nothing";
}

}  // namespace
