// The battle screen's versus intro and its speed, pause and skip buttons: when the intro ends
// and the buttons come up, what each button raises, what pausing stops, and that the buttons
// are dead once the result shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/DragonDefine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/battle/ui/BattleScreenFixture.h"
#include "tests/support/CaseNames.h"

namespace battle_screen_test {
namespace {

// True only with all three buttons active. A false answer means at least one is hidden, not that
// all of them are.
bool ButtonsShown(const BattleTeamUI& s) {
  return s.m_doubleSpeedButton->gameObject()->activeSelf() && s.m_pauseButton->gameObject()->activeSelf() &&
         s.m_skipButton->gameObject()->activeSelf();
}

// ---- the versus intro, at several frame lengths ----

struct IntroCase {
  const char* name;
  // Length of one step. The intro ends on the first frame at or past 2.2 s, so 0.1 s frames need
  // 22 of them, while 1 s frames need 3 and end it at 3 s.
  std::int64_t frameNs;
};
QV_PRINT_CASE(IntroCase, c.name)

class VersusIntro : public BattleScreenTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(VersusIntro, EndsAfterTwoPointTwoSecondsWithTheButtonsAndOneEvent) {
  BuildScreen();
  const int frames = FramesToReach(kIntroNs, GetParam().frameNs);
  // One frame short of the end, so the single step further down must be the one that raises the
  // event and brings up the buttons.
  StepFrames(frames - 1, GetParam().frameNs);
  EXPECT_EQ(introEnds, 0);
  EXPECT_FALSE(ButtonsShown(*screen));
  EXPECT_FALSE(screen->m_pauseButton->Press()) << "no button can be used during the intro";

  StepFrames(1, GetParam().frameNs);
  EXPECT_EQ(introEnds, 1);
  EXPECT_TRUE(ButtonsShown(*screen));
  EXPECT_FALSE(Shown(screen->m_vsContent));

  // Runs a second full intro length, long enough for a wrongly restarted intro to raise its event
  // again.
  StepFrames(FramesToReach(kIntroNs, GetParam().frameNs), GetParam().frameNs);
  EXPECT_EQ(introEnds, 1) << "raised once";
}

INSTANTIATE_TEST_SUITE_P(Table, VersusIntro,
                         ::testing::Values(IntroCase{"SixtyFps", testing_support::EngineTest::kStepFrameNs},
                                           IntroCase{"TenthSeconds", 100'000'000},
                                           IntroCase{"HalfSeconds", 500'000'000},
                                           IntroCase{"WholeSeconds", 1'000'000'000}),
                         testing_support::CaseName());

TEST_F(BattleScreenTest, VersusPartsOpenAfterOneSecondAndFoldAway) {
  BuildScreen();
  // The checks at 0.9 s and 1.2 s lie on either side of the opening at 1 s; by the second one the
  // content has unfolded to its full height.
  StepFrames(FramesToReach(900'000'000, kStepFrameNs), kStepFrameNs);
  EXPECT_FALSE(Shown(screen->m_vsContent));
  StepFrames(FramesToReach(300'000'000, kStepFrameNs), kStepFrameNs);  // 1.2 s
  ASSERT_TRUE(Shown(screen->m_vsContent));
  EXPECT_FLOAT_EQ(screen->m_vsContent->transform().localScale().y, 1.0f);
  EXPECT_GT(screen->m_vsIcon->transform().localScale().x, 2.0f) << "the icon grows towards 5 first";
}

TEST_F(BattleScreenTest, PausedIntroWaitsAndEndsOnceResumed) {
  BuildScreen();
  // The intro counts scaled time: 1.5 s pass here, the 5 s at scale 0 add nothing, and the last
  // 0.8 s bring it to 2.3 s, just past the end at 2.2 s. The scale is set directly because the
  // pause button cannot be used yet.
  RunFor(1.5);
  engine::Time::SetTimeScale(0);
  RunFor(5.0);
  EXPECT_EQ(introEnds, 0);
  engine::Time::SetTimeScale(1);
  RunFor(0.8);
  EXPECT_EQ(introEnds, 1);
}

// ---- pause and resume ----

struct PauseCase {
  const char* name;
  // The speed kept in DragonDefine, which is also the argument the pause event must carry on
  // resume.
  int storedFactor;
};
QV_PRINT_CASE(PauseCase, c.name)

class PauseButton : public BattleScreenTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseButton, PausesAtZeroAndResumesAtTheStoredFactor) {
  DragonDefine::SetSpeedUp(GetParam().storedFactor);
  // The time scale checks below depend on this listener, which turns the pause event's argument
  // into the engine's time scale. The list in pauses is filled by a separate listener of the
  // fixture.
  ActAsDirector();
  BuildAndFinishIntro();
  // Puts the clock at the stored speed before the pause, as it would be in a running battle.
  engine::Time::SetTimeScale(static_cast<float>(GetParam().storedFactor));

  ASSERT_TRUE(screen->m_pauseButton->Press());
  EXPECT_EQ(pauses, (std::vector<int>{0}));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(screen->IsPaused());
  EXPECT_TRUE(Shown(screen->m_playIcon));
  EXPECT_FALSE(Shown(screen->m_pauseIcon));
  // Skip and speed are locked during a pause, but the pause button stays usable because the second
  // press has to resume the battle.
  EXPECT_FALSE(screen->m_skipButton->IsInteractable());
  EXPECT_FALSE(screen->m_doubleSpeedButton->IsInteractable());
  EXPECT_EQ(screen->m_normalSpeedIcon->GetComponent<ui::Image>()->color, screen->m_disableColor);

  // The speed ring turns on scaled time: it stands still while paused.
  const float ringBefore = screen->m_doubleSpeedActiveObj->transform().localEulerAngles().z;
  RunFor(1.0);
  EXPECT_EQ(screen->m_doubleSpeedActiveObj->transform().localEulerAngles().z, ringBefore);

  ASSERT_TRUE(screen->m_pauseButton->Press());
  // Resuming sends the stored factor rather than a plain 1, so a battle at speed 4 records 0 and
  // then 4.
  EXPECT_EQ(pauses, (std::vector<int>{0, GetParam().storedFactor}));
  EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(GetParam().storedFactor));
  EXPECT_FALSE(screen->IsPaused());
  EXPECT_FALSE(Shown(screen->m_playIcon));
  EXPECT_TRUE(Shown(screen->m_pauseIcon));
  EXPECT_TRUE(screen->m_skipButton->IsInteractable());
  EXPECT_TRUE(screen->m_doubleSpeedButton->IsInteractable());
  EXPECT_EQ(screen->m_normalSpeedIcon->GetComponent<ui::Image>()->color, screen->m_normalColor);
}

INSTANTIATE_TEST_SUITE_P(Table, PauseButton,
                         ::testing::Values(PauseCase{"NormalSpeed", 1}, PauseCase{"DoubleSpeed", 2},
                                           PauseCase{"FourTimes", 4}),
                         testing_support::CaseName());

// ---- speed ----

TEST_F(BattleScreenTest, SpeedButtonRaisesItsEventAndTheFacesFollowTheCycle) {
  // The button only raises its event. This listener picks the next factor, sets the time scale and
  // calls UpdateSpeedUI, so without it neither the clock nor the faces would change.
  ActAsDirector();
  BuildAndFinishIntro();
  struct Expected {
    // State after one tap: the factor reached, the one speed face that shows, and the ring, which
    // is up at 2 and 4 but not at 1.
    int factor;
    bool x1, x2, x4, ring;
  };
  const Expected cycle[] = {
      {2, false, true, false, true}, {4, false, false, true, true}, {1, true, false, false, false}};
  int taps = 0;
  for (const Expected& e : cycle) {
    SCOPED_TRACE(e.factor);
    ASSERT_TRUE(screen->m_doubleSpeedButton->Press());
    // The count runs on across the cycle, so every tap must raise exactly one event.
    EXPECT_EQ(speedTaps, ++taps);
    EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(e.factor));
    EXPECT_EQ(Shown(screen->m_normalSpeedIcon), e.x1);
    EXPECT_EQ(Shown(screen->m_x2SpeedIcon), e.x2);
    EXPECT_EQ(Shown(screen->m_x4SpeedIcon), e.x4);
    EXPECT_EQ(Shown(screen->m_doubleSpeedActiveObj), e.ring);
  }
  EXPECT_TRUE(AnalyticsSent("speed_up"));
  // Three taps close the cycle 1, 2, 4, 1, which leaves the stored factor where it began.
  EXPECT_EQ(DragonDefine::GetSpeedUp(), 1);
}

TEST_F(BattleScreenTest, SpeedFacesIgnoreAFactorOutsideOneTwoFour) {
  BuildAndFinishIntro();
  // Moves away from the normal face first. If 3 were treated as 1, the x2 face and the ring would
  // disappear and the checks would notice.
  screen->UpdateSpeedUI(2);
  screen->UpdateSpeedUI(3);
  EXPECT_TRUE(Shown(screen->m_x2SpeedIcon));
  EXPECT_FALSE(Shown(screen->m_normalSpeedIcon));
  EXPECT_TRUE(Shown(screen->m_doubleSpeedActiveObj));
}

// ---- skip ----

TEST_F(BattleScreenTest, SkipButtonRaisesItsEvent) {
  // No director stands in here, so the test covers only the raised event and the analytics entry,
  // not the end of a battle.
  BuildAndFinishIntro();
  ASSERT_TRUE(screen->m_skipButton->Press());
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(AnalyticsSent("skip_battle"));
}

// ---- after the result ----

TEST_F(BattleScreenTest, ButtonsDoNothingOnceTheResultShows) {
  // Scripted before ShowResult, since showing the result asks for the hero. Level 5 matches the
  // fixture's hero, so the reply brings no new level.
  client->ReplyTo("get_user_heros", HeroReply(5));
  ActAsDirector();
  BuildAndFinishIntro();
  screen->ShowResult(ResultBattle{}, false);
  ASSERT_TRUE(screen->IsResultShown());

  // What Press answers is left unchecked on purpose: the test asks only that no event, pause or
  // change of speed follows.
  screen->m_pauseButton->Press();
  screen->m_doubleSpeedButton->Press();
  screen->m_skipButton->Press();
  EXPECT_TRUE(pauses.empty());
  EXPECT_EQ(speedTaps, 0);
  EXPECT_EQ(skips, 0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(screen->IsPaused());
}

}  // namespace
}  // namespace battle_screen_test
