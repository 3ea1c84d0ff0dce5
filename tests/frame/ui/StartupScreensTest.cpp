/*
 * Steps two start-up screens through their whole running time and checks what they display at
 * chosen moments. The logo fades in and hides its content after 2.5 s, once per scene load; the
 * loading screen counts a percentage up to 3.5 s, hides itself, and starts over whenever it is
 * shown. Both add up scaled frame time, so they stand still at time scale zero. The loops over
 * frame lengths pin the hide to the frame that first reaches the total, by checking the state one
 * frame earlier and again right after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "frame/ui/LoadLogo.h"
#include "frame/ui/Loading.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;

// The rates the loading screens are stepped at: 60 frames a second as the harness and the app
// step them, then coarse frames (of which 0.3 s and 0.75 s do not divide the screens' times).
constexpr std::int64_t kFrameLengthsNs[] = {testing_support::EngineTest::kStepFrameNs,
                                            testing_support::EngineTest::kWallClockFrameNs, 100'000'000,
                                            300'000'000, 750'000'000};

// A home scene holding only the logo panel, as the start-up makes it.
class LogoScreen : public testing_support::EngineTest {
 protected:
  // The builder runs on each load of the scene and points logo at the newest panel, so tests may
  // go on using the member after a reload. Content and canvas group are set after the component is
  // added, and the logo can count on them only from its first frame.
  LogoScreen() {
    engine().RegisterScene("Home", [this](engine::Scene&) {
      auto* panel = GameObject::Create("LoadLogo");
      logo = panel->AddComponent<LoadLogo>();
      auto* content = GameObject::Create("Content", panel);
      logo->m_content = content;
      logo->m_canvasGroup = content->AddComponent<ui::CanvasGroup>();
    });
    engine().LoadScene("Home");
    Step();  // the scene activates; the logo's first frame
  }
  // Looks at the content, not the panel: what gets hidden is the child, while the component above
  // it remains and keeps isLoadDone.
  bool Shown() const { return logo->m_content->activeSelf(); }
  float Alpha() const { return logo->m_canvasGroup->alpha(); }

  LoadLogo* logo = nullptr;
};

TEST_F(LogoScreen, ShowsTransparentFadesInOver2point3SecondsAndIsDoneAfter2point5) {
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(logo->isLoadDone);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "the fade starts in the next tween update";

  // Half of the 2.3 s fade, so a linear fade stands near 0.5. One frame at 60 a second moves alpha
  // by about 0.007, well within the tolerance.
  RunFor(1.15);
  EXPECT_NEAR(Alpha(), 0.5f, 0.02f) << "linear";
  RunFor(1.15);
  EXPECT_NEAR(Alpha(), 1.0f, 0.01f);
  EXPECT_FALSE(logo->isLoadDone);

  RunFor(0.1);  // 2.4 s of frames counted since the first
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(logo->isLoadDone);
  // Takes the sum from 2.4 s to 2.5 s, with one spare frame so that rounding cannot leave it just
  // short.
  RunFor(0.1 + kFrame);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(logo->isLoadDone);
  RunFor(3);
  EXPECT_TRUE(logo->isLoadDone) << "done for the rest of its scene";
  EXPECT_FALSE(Shown());
}

// Counted from the start of the logo's first frame, the frame in which its scene loads.
TEST_F(LogoScreen, HidesInTheFrameThatReaches2point5SecondsAtEveryFrameLength) {
  for (const std::int64_t frameNs : kFrameLengthsNs) {
    SCOPED_TRACE(frameNs);
    engine::SceneManager::ReloadActiveScene();
    // No Step follows the reload, so the logo's first frame is already one of those counted. At
    // 0.75 s a frame, three frames make 2.25 s and the logo is still up; the fourth makes 3 s and
    // hides it.
    const int frames = FramesToReach(engine::SecondsToNs(2.5), frameNs);
    StepFrames(frames - 1, frameNs);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(logo->isLoadDone);
    EXPECT_GT(logo->m_timeRemaining, 0.0f);
    StepFrames(1, frameNs);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(logo->isLoadDone);
  }
}

TEST_F(LogoScreen, StandsStillWhileTheTimeScaleIsZero) {
  engine::Time::SetTimeScale(0);
  // Twice the screen's full time passes without moving the fade or the count. Once the scale is
  // back, the logo must still finish within its normal 2.5 s.
  RunFor(5);
  EXPECT_FALSE(logo->isLoadDone);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  engine::Time::SetTimeScale(1);
  RunFor(2.5 + kFrame);
  EXPECT_TRUE(logo->isLoadDone);
}

TEST_F(LogoScreen, EveryLoadOfTheSceneBringsANewLogoThatRunsAgain) {
  RunFor(3);
  ASSERT_TRUE(logo->isLoadDone);
  // The done flag belongs to one logo object and is not remembered across loads, so the new
  // scene's logo starts undone and visible.
  engine::SceneManager::ReloadActiveScene();
  Step();
  EXPECT_FALSE(logo->isLoadDone);
  EXPECT_TRUE(Shown());
  RunFor(2.5 + kFrame);
  EXPECT_TRUE(logo->isLoadDone);
}

// The timed loading screen, hidden until shown.
class LoadingScreen : public testing_support::EngineTest {
 protected:
  // The component counts from the moment it is made, shown or not. Letting that first count run
  // out means that later only Show can start one, so no leftover time mixes into a test.
  LoadingScreen() {
    auto* panel = GameObject::Create("Loading");
    loading = panel->AddComponent<Loading>();
    auto* content = GameObject::Create("Content", panel);
    loading->m_content = content;
    loading->m_loadingSlider = GameObject::Create("Bar", content)->AddComponent<ui::Image>();
    loading->m_loadText = GameObject::Create("Percent", content)->AddComponent<ui::Text>();
    content->SetActive(false);
    RunFor(4);  // it counts out once by itself after it is made, with nothing shown
  }
  bool Shown() const { return loading->m_content->activeSelf(); }
  std::string Label() const { return loading->m_loadText->text; }
  float Fill() const { return loading->m_loadingSlider->fillAmount(); }

  Loading* loading = nullptr;
};

TEST_F(LoadingScreen, CountsUpOver3point5SecondsAndHidesItself) {
  loading->Show();
  EXPECT_TRUE(Shown());
  // What one step should leave behind. The last row pairs 100% with hidden, because the screen
  // turns off in the same frame that completes the count.
  struct Expected {
    const char* label;
    float fill;
    bool shown;
  };
  // Frames of 0.875 s: a quarter of the total each.
  for (const Expected& expected :
       {Expected{"LOADING 25%", 0.25f, true}, Expected{"LOADING 50%", 0.5f, true},
        Expected{"LOADING 75%", 0.75f, true}, Expected{"LOADING 100%", 1.0f, false}}) {
    // 0.875 has an exact binary form, so the quarters come out exact and cutting to whole numbers
    // cannot turn 25 into 24.
    Step(0.875);
    EXPECT_EQ(Label(), expected.label);
    EXPECT_FLOAT_EQ(Fill(), expected.fill);
    EXPECT_EQ(Shown(), expected.shown) << expected.label;
  }
  Step();
  EXPECT_EQ(Label(), "LOADING 100%") << "nothing counts once the total is reached";
}

TEST_F(LoadingScreen, HidesInTheFrameThatReaches3point5SecondsAfterShowAtEveryFrameLength) {
  for (const std::int64_t frameNs : kFrameLengthsNs) {
    SCOPED_TRACE(frameNs);
    // Show restarts the finished count, which lets one screen serve each frame length in turn.
    loading->Show();
    const int frames = FramesToReach(engine::SecondsToNs(3.5), frameNs);
    // At 0.3 s a frame, 11 frames make 3.3 s and the label reads below 100; the twelfth makes 3.6
    // s and ends the count.
    StepFrames(frames - 1, frameNs);
    EXPECT_TRUE(Shown());
    EXPECT_NE(Label(), "LOADING 100%");
    StepFrames(1, frameNs);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Label(), "LOADING 100%");
    // The field holds elapsed time and is capped at the total: five frames of 0.75 s add up to
    // 3.75 s, yet it stays at 3.5.
    EXPECT_FLOAT_EQ(loading->m_timeRemaining, 3.5f);
  }
}

TEST_F(LoadingScreen, PercentagesAreCutToWholeNumbersAndCappedAt100) {
  loading->Show();
  Step(1.0);
  EXPECT_EQ(Label(), "LOADING 28%");  // 28.57
  // Elapsed would be 4.0 s of 3.5 s, or 114%, without the cap.
  Step(3.0);
  EXPECT_EQ(Label(), "LOADING 100%") << "elapsed went past the total";
  EXPECT_FLOAT_EQ(loading->m_timeRemaining, loading->m_timeLoading);
  EXPECT_FALSE(Shown());
}

TEST_F(LoadingScreen, ShownAgainRestartsAtZeroAndHides3point5SecondsAfterTheSecondShow) {
  loading->Show();
  Step(2.0);
  // Without a restart the next step would read 82%, from 2.875 s of 3.5 s. The screen must also
  // outlast the first show's end: three steps on, 4.625 s have passed since that one but only
  // 2.625 s since this.
  loading->Show();
  Step(0.875);
  EXPECT_EQ(Label(), "LOADING 25%");
  Step(0.875);
  Step(0.875);
  EXPECT_TRUE(Shown());
  Step(0.875);
  EXPECT_FALSE(Shown());
}

TEST_F(LoadingScreen, StandsStillWhileTheTimeScaleIsZero) {
  loading->Show();
  // Frozen right after Show, so the label stays at its starting value and the screen does not time
  // out.
  engine::Time::SetTimeScale(0);
  RunFor(5);
  EXPECT_EQ(Label(), "LOADING 0%");
  EXPECT_TRUE(Shown());
}

TEST_F(LoadingScreen, BackHidesAndNextIsNotSupported) {
  loading->Show();
  // Ends the screen at once, in the middle of its count and without a frame in between.
  loading->Back();
  EXPECT_FALSE(Shown());
  EXPECT_THROW(loading->Next(), std::logic_error);
}

}  // namespace
