// The battle screen's hand-over to the result panel: the result forms, the experience preview
// (a win counts 10 points more), the hero re-fetch and the level-up frame, shown only when the
// re-fetch raised the level within 1.5 s of real time, and a re-fetch that outlives the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/ui/UIFinishBattle.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/battle/ui/BattleScreenFixture.h"
#include "tests/support/CaseNames.h"

namespace battle_screen_test {
namespace {

// The rewards are the same for a win and a loss, so the tests can expect the text "120" in both;
// the flag and the stars are what differ.
ResultBattle Result(bool isWin) {
  ResultBattle result;
  result.IsWin = isWin;
  result.Stars = isWin ? 2 : 0;
  result.EXPReward = "120";
  result.DrawTokenReward = "3";
  result.VyreTokenReward = "1";
  return result;
}

// ---- the preview and the forms ----

struct PreviewCase {
  const char* name;
  bool isWin;
  bool isArena;
  // The fill expected while the server has not answered. The hero has 40 of 100 experience, so a
  // loss shows 40 / 100 = 0.4 and a win (40 + 10) / 100 = 0.5.
  float preview;
  bool campaignShown, arenaShown;
};
QV_PRINT_CASE(PreviewCase, c.name)

class ResultPreview : public BattleScreenTest, public ::testing::WithParamInterface<PreviewCase> {};

// The reply is held back longer than the bar takes to fill, so the fractions read here come from
// the local preview and not from the fetched hero.
TEST_P(ResultPreview, FillsTheBarsToThePreviewAndShowsTheForm) {
  const PreviewCase& c = GetParam();
  client->ReplyTo("get_user_heros", HeroReply(5));
  client->DelayRepliesTo("get_user_heros", 5.0);  // the server's fraction comes later
  BuildAndFinishIntro();
  screen->ShowResult(Result(c.isWin), c.isArena);
  EXPECT_TRUE(screen->IsResultShown());
  RunFor(BattleTeamUI::kExpFillSeconds);
  // The campaign and the arena widgets are both filled whichever form is on show, so both sets are
  // checked in each row.
  EXPECT_FLOAT_EQ(screen->m_expSlide->fillAmount(), c.preview);
  EXPECT_FLOAT_EQ(screen->m_expSlidePVP->fillAmount(), c.preview);
  EXPECT_EQ(screen->m_exp->text, "120");
  EXPECT_EQ(screen->m_expPVP->text, "120");
  EXPECT_EQ(screen->m_level->text, "5");
  EXPECT_EQ(screen->m_levelPVP->text, "5");
  UIFinishBattle* finish = screen->m_finishBattle.Get();
  EXPECT_TRUE(Shown(finish->m_content));
  // The campaign form counts as shown only while the arena area is off, which makes the two
  // expected flags exclude each other.
  EXPECT_EQ(Shown(finish->m_pveArea) && !Shown(finish->m_pvpArea), c.campaignShown);
  EXPECT_EQ(Shown(finish->m_pvpArea), c.arenaShown);
}

INSTANTIATE_TEST_SUITE_P(Table, ResultPreview,
                         ::testing::Values(PreviewCase{"CampaignWin", true, false, 0.5f, true, false},
                                           PreviewCase{"CampaignLoss", false, false, 0.4f, true, false},
                                           PreviewCase{"ArenaWin", true, true, 0.5f, false, true},
                                           PreviewCase{"ArenaLoss", false, true, 0.4f, false, true}),
                         testing_support::CaseName());

// ---- the re-fetch and the level-up window ----

struct LevelUpCase {
  const char* name;
  double answerAfter;  // real seconds before the server's answer starts on its way
  // The hero starts at level 5, so 6 is a raise and 5 is none.
  int fetchedLevel;
  bool levelUpShown;
};
QV_PRINT_CASE(LevelUpCase, c.name)

class LevelUpWindow : public BattleScreenTest, public ::testing::WithParamInterface<LevelUpCase> {};

// The reply and its delay must be set up before ShowResult, which starts the fetch. The hero, the
// frames and the bar are read once the window has closed and the answer has arrived in each row.
TEST_P(LevelUpWindow, ShowsTheFrameOnlyForALevelRaisedWithinOnePointFiveSeconds) {
  const LevelUpCase& c = GetParam();
  client->ReplyTo("get_user_heros", HeroReply(c.fetchedLevel));
  client->DelayRepliesTo("get_user_heros", c.answerAfter);
  BuildAndFinishIntro();
  // The battle ran at four times the speed; the window is real time all the same.
  engine::Time::SetTimeScale(4);
  screen->ShowResult(Result(true), false);
  // Half a second past the 1.5 s window makes 2 s in all, enough for the latest answer, at 1.6 s,
  // to come in and reach the bar.
  RunFor(BattleTeamUI::kLevelUpWindowSeconds + 0.5);

  EXPECT_EQ(Hero().Level, c.fetchedLevel) << "the holder takes the answer in every case";
  EXPECT_EQ(Shown(screen->m_levelUpFrame), c.levelUpShown);
  // The two frames trade places: the ordinary panel frame stays exactly when the level-up frame is
  // not shown.
  EXPECT_EQ(Shown(screen->m_panelFrame), !c.levelUpShown);
  if (c.levelUpShown) {
    // These are the fetched hero's values, not the ones from the battle's start, where the screen
    // showed level 5, 1200.5 health, 80 armor and 150 attack.
    EXPECT_EQ(screen->m_levelValue->text, "6");
    EXPECT_EQ(screen->m_heathValue->text, "1300");
    EXPECT_EQ(screen->m_armorValue->text, "85.5");
    EXPECT_EQ(screen->m_attackValue->text, "160");
    EXPECT_EQ(screen->m_ava->sprite.name, "avatar_elf");
    EXPECT_EQ(screen->m_finishBattle->m_winIcon->transform().localScale().x, 0.0f) << "the title shrank away";
  }
  // Once answered, the campaign bar shows the server's fraction: (150 - 100) / (300 - 100).
  EXPECT_FLOAT_EQ(screen->m_expSlide->fillAmount(), 0.25f);
}

// The answers at 1.4 s and 1.6 s fall on either side of the 1.5 s limit with the same raised
// level, so time alone decides between them. The third comes well in time but brings the old level
// 5, so it shows no frame.
INSTANTIATE_TEST_SUITE_P(Table, LevelUpWindow,
                         ::testing::Values(LevelUpCase{"RaisedAtOnePointFour", 1.4, 6, true},
                                           LevelUpCase{"RaisedAtOnePointSix", 1.6, 6, false},
                                           LevelUpCase{"SameLevelInTime", 0.5, 5, false}),
                         testing_support::CaseName());

// The failure arrives at 1.2 s, between the two readings at 1.0 s and 2.0 s. The first reading
// sees the win's preview of 0.5; the second sees the bar fall back to 0.4, because the failed
// fetch brought no new experience and the 10 preview points are not kept.
TEST_F(BattleScreenTest, AFailedReFetchKeepsTheHeroAndShowsNoLevelUp) {
  client->FailTo("get_user_heros");
  client->DelayRepliesTo("get_user_heros", 1.2);  // after the preview's fill
  BuildAndFinishIntro();
  screen->ShowResult(Result(true), false);
  RunFor(1.0);
  EXPECT_FLOAT_EQ(screen->m_expSlide->fillAmount(), 0.5f) << "the win's preview";
  RunFor(1.0);
  EXPECT_EQ(Hero().Level, 5);
  EXPECT_FALSE(Shown(screen->m_levelUpFrame));
  // UpdateExpSlider ran on the hero as it was: (40 - 0) / (100 - 0).
  EXPECT_FLOAT_EQ(screen->m_expSlide->fillAmount(), 0.4f);
}

// The screen is destroyed at 0.5 s while the answer is due at 1.0 s, so the reply's handler runs
// without a screen. The hero belongs to the holder and must still go to level 6.
TEST_F(BattleScreenTest, AReFetchThatOutlivesTheScreenStillReachesTheHeroAndNothingElse) {
  client->ReplyTo("get_user_heros", HeroReply(6));
  client->DelayRepliesTo("get_user_heros", 1.0);
  BuildAndFinishIntro();
  screen->ShowResult(Result(true), false);
  RunFor(0.5);
  engine::Destroy(screen->gameObject());
  RunFor(2.0);
  EXPECT_EQ(Hero().Level, 6);
  // A handler that went on to use the destroyed screen is expected to leave its name in the log,
  // so the absence of that name is what gets checked.
  EXPECT_FALSE(LogContains("BattleTeamUI"));
}

// ---- the experience fraction ----

struct FractionCase {
  const char* name;
  // The experience now, the amount at which the current level began, and the amount that completes
  // it.
  float exp, achieved, target;
  float fraction;
};
QV_PRINT_CASE(FractionCase, c.name)

class ExpFraction : public ::testing::TestWithParam<FractionCase> {};

// ExpFraction is static and works on its arguments alone, so this suite needs no screen and uses a
// plain test base.
TEST_P(ExpFraction, IsAlwaysAFiniteBar) {
  const FractionCase& c = GetParam();
  const float f = BattleTeamUI::ExpFraction(c.exp, c.achieved, c.target);
  // With exp, achieved and target all 300 the plain division would be 0 / 0, which is not a number
  // in floating point. A bar cannot show that, so finiteness is checked apart from the value.
  EXPECT_TRUE(std::isfinite(f));
  EXPECT_FLOAT_EQ(f, c.fraction);
}

// The ordinary rows follow (exp - achieved) / (target - achieved): (2480 - 2140) / (2940 - 2140) =
// 340 / 800 = 0.425. The last two rows do not. An empty span gives a full bar, and a target below
// what was achieved gives 0, although the formula would give -100 / -50 = 2.
INSTANTIATE_TEST_SUITE_P(Table, ExpFraction,
                         ::testing::Values(FractionCase{"Halfway", 40, 0, 80, 0.5f},
                                           FractionCase{"FromWhatWasAchieved", 2480, 2140, 2940, 0.425f},
                                           FractionCase{"TargetReachedIsFull", 300, 300, 300, 1.0f},
                                           FractionCase{"TargetBelowAchievedIsEmpty", 300, 400, 350, 0.0f}),
                         testing_support::CaseName());

}  // namespace
}  // namespace battle_screen_test
