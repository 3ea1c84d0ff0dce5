// The result panel's four forms: what each shows, the analytics event it sends, and the
// timings of the title pop and the stars on the virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"
#include "tests/battle/ui/FinishBattleFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using finish_battle_test::FinishBattleTest;
using finish_battle_test::kStageId;

// The rewards are fixed, so the tests can compare the shown texts with "340", "12" and "5". The
// isWin argument only fills the field; which form appears depends on the panel method the test
// calls with the result.
ResultBattle Campaign(bool isWin, int stars, int dragonDeadAmount) {
  return ResultBattle{.IsWin = isWin,
                      .Stars = stars,
                      .DragonDeadAmount = dragonDeadAmount,
                      .EXPReward = "340",
                      .DrawTokenReward = "12",
                      .VyreTokenReward = "5"};
}

class ResultForms : public FinishBattleTest {
 protected:
  ResultForms() { BuildPanel(); }
  // Long enough for every pop and star to end.
  void Settle() { RunFor(2.0); }
  // The scales come back in the order of m_starList, so an expected {0.7, 0, 0} means that the
  // first star alone has been shown.
  std::vector<float> StarScales() const {
    std::vector<float> scales;
    for (std::size_t i = 0; i < panel->m_starList.size(); ++i) scales.push_back(StarScale(i));
    return scales;
  }
  // Turning the marks on beforehand lets a case tell "the panel hid this" from "the panel never
  // touched this", which would look the same if the marks started hidden.
  void ShowAllMarks() {
    for (const auto* mark :
         {&panel->m_moreThanOneDragonDeadStar, &panel->m_moreThanOneDragonDeadStar2,
          &panel->m_noDragonDeadStar, &panel->m_noDragonDeadStar2, &panel->m_noDragonDeadStar3}) {
      (*mark)->gameObject()->SetActive(true);
    }
  }
  // Which condition marks show: "at most one dead" pair, then the "none dead" three.
  std::vector<bool> Marks() const {
    return {Shown(panel->m_moreThanOneDragonDeadStar), Shown(panel->m_moreThanOneDragonDeadStar2),
            Shown(panel->m_noDragonDeadStar), Shown(panel->m_noDragonDeadStar2),
            Shown(panel->m_noDragonDeadStar3)};
  }
};

// ---- campaign win ----

struct WinCase {
  const char* name;
  bool isWin;
  int stars;
  int dragonDeadAmount;
  bool marksShownBefore;
  // A shown star rests at 0.7, not at 1; 1 is the peak it reaches on the way. A star that wasn't
  // earned stays at 0.
  std::vector<float> starScales;  // after every tween has ended
  std::vector<bool> marks;
};
QV_PRINT_CASE(WinCase, c.name)

class CampaignWin : public ResultForms, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CampaignWin, ShowsTheStarsMarksAndRewards) {
  const WinCase& c = GetParam();
  if (c.marksShownBefore) ShowAllMarks();
  // Win is called even when the case has IsWin false. The flag decides just the clear mark: the
  // win title, the battle count and the win event are expected in either case.
  panel->Win(Campaign(c.isWin, c.stars, c.dragonDeadAmount));

  EXPECT_TRUE(Shown(panel->m_content));
  // No frame has run since Win, so these checks fail if a mark is made to wait for the title or
  // the stars.
  EXPECT_EQ(Shown(panel->m_clearStageStar), c.isWin) << "the clear mark shows at once";
  EXPECT_EQ(Marks(), c.marks) << "the condition marks show at once";
  EXPECT_EQ(panel->m_expReward->text, "340");
  EXPECT_EQ(panel->m_tokenReward->text, "12");
  EXPECT_EQ(panel->m_tokenVyreReward->text, "5");
  EXPECT_EQ(data->battleCount, 1);
  EXPECT_EQ(Sent(), (std::vector<services::AnalyticsEvent>{{std::string("win_level_") + kStageId, {}}}));

  Settle();
  EXPECT_FLOAT_EQ(ScaleOf(panel->m_winIcon), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(panel->m_defeatIcon), 0.0f);
  EXPECT_EQ(StarScales(), c.starScales);
  EXPECT_FALSE(Shown(panel->m_pvpArea));
  // Nothing may be left waiting after the two seconds of Settle, or a late tween could still
  // change the scales checked above.
  EXPECT_EQ(tween::TweenManager::Current().PendingCount(), 0);
}

// The marks follow the dead count and not the stars. With 0 dead all five show, with 1 only the
// first pair, and with 2 or 5 none, even if they were shown before. A count of -1 changes nothing,
// which is why that case runs once from shown marks and once from hidden ones.
INSTANTIATE_TEST_SUITE_P(
    Table, CampaignWin,
    ::testing::Values(
        WinCase{"ThreeStarsNoneDead", true, 3, 0, false, {0.7f, 0.7f, 0.7f}, {true, true, true, true, true}},
        WinCase{"TwoStarsOneDead", true, 2, 1, false, {0.7f, 0.7f, 0.0f}, {true, true, false, false, false}},
        WinCase{"OneStarTwoDead", true, 1, 2, true, {0.7f, 0.0f, 0.0f}, {false, false, false, false, false}},
        WinCase{"NoStarFiveDead", true, 0, 5, true, {0.0f, 0.0f, 0.0f}, {false, false, false, false, false}},
        WinCase{"NegativeDeadLeavesTheMarksShown",
                true,
                1,
                -1,
                true,
                {0.7f, 0.0f, 0.0f},
                {true, true, true, true, true}},
        WinCase{"NegativeDeadLeavesTheMarksHidden",
                true,
                1,
                -1,
                false,
                {0.7f, 0.0f, 0.0f},
                {false, false, false, false, false}},
        WinCase{"NotWonLeavesTheClearMarkHidden",
                false,
                0,
                0,
                false,
                {0.0f, 0.0f, 0.0f},
                {true, true, true, true, true}}),
    testing_support::CaseName());

// Asking for 5 stars must not index past the 3 images: the three there are play as usual, and the
// mismatch goes to the log.
TEST_F(ResultForms, MoreStarsThanImagesShowEveryImageAndSayWhy) {
  panel->Win(Campaign(true, 5, 0));
  Settle();
  EXPECT_EQ(StarScales(), (std::vector<float>{0.7f, 0.7f, 0.7f}));
  EXPECT_TRUE(LogContains("5 stars but 3 star images"));
}

TEST_F(ResultForms, EachWinCountsOneBattle) {
  // Starting from 4 shows that the count is raised by one; a panel that simply stored 1 would pass
  // the table above.
  data->battleCount = 4;
  panel->Win(Campaign(true, 1, 0));
  EXPECT_EQ(data->battleCount, 5);
}

// ---- the timings of the title pop and the stars ----

// One moment after Win: the title's scale and each star's scale; a negative value is not checked.
struct Moment {
  std::int64_t atNs;
  float title;
  std::vector<float> stars;
};

struct TimingCase {
  const char* name;
  std::int64_t frameNs;
};
QV_PRINT_CASE(TimingCase, c.name)

class ResultTimings : public ResultForms, public ::testing::WithParamInterface<TimingCase> {
 protected:
  // Frames of the case's length until the clock is at or past atNs since Win.
  void StepTo(std::int64_t atNs) {
    // FramesToReach gives the total since Win, so the frames already run are taken off. With 100
    // ms frames, 300 ms needs 3 frames, and a following 400 ms needs 4 - 3 = 1 more. Targets must
    // therefore be asked for in rising order.
    const int frames = FramesToReach(atNs, GetParam().frameNs) - framesDone_;
    StepFrames(frames, GetParam().frameNs);
    framesDone_ += frames;
  }
  // One frame before the moment depends on the case: for 400 ms with 100 ms frames it is 300 ms,
  // while at 60 fps it is just under 400 ms. Assertions made here have to hold for both.
  void StepToJustBefore(std::int64_t atNs) { StepTo(atNs - GetParam().frameNs); }

 private:
  int framesDone_ = 0;
};

constexpr std::int64_t kMs = 1'000'000;

TEST_P(ResultTimings, TheTitlePopsThenEachStarGrowsAndSettlesInTurn) {
  panel->Win(Campaign(true, 3, 0));
  // Counting stars from 0, star i starts at 400 + 300i ms, is full at 700 + 300i and rests at 0.7
  // from 800 + 300i. The last one thus runs from 1000 to 1400 ms. The next star starts as soon as
  // one is full, so at 800 ms the second is already part way up and is marked -1.
  const std::vector<Moment> moments = {
      {300 * kMs, 1.3f, {0, 0, 0}},      // the title at its peak
      {400 * kMs, 1.0f, {0, 0, 0}},      // settled; the first star starts
      {700 * kMs, 1.0f, {1, 0, 0}},      // the first star grown; the second starts
      {800 * kMs, 1.0f, {0.7f, -1, 0}},  // the first star settled
      {1000 * kMs, 1.0f, {0.7f, 1, 0}},       {1300 * kMs, 1.0f, {0.7f, 0.7f, 1}},
      {1400 * kMs, 1.0f, {0.7f, 0.7f, 0.7f}},
  };
  constexpr float kNear = 2e-3f;  // a 60 fps frame lands a few nanoseconds past a moment
  // The moments are walked on one running panel, so an error in an early step carries into the
  // later ones; the trace names the first moment that fails.
  for (const Moment& m : moments) {
    StepTo(m.atNs);
    SCOPED_TRACE(std::to_string(m.atNs / kMs) + " ms");
    EXPECT_NEAR(ScaleOf(panel->m_winIcon), m.title, kNear);
    for (std::size_t i = 0; i < m.stars.size(); ++i) {
      if (m.stars[i] >= 0) {
        EXPECT_NEAR(StarScale(i), m.stars[i], kNear) << "star " << i;
      }
    }
  }
}

TEST_P(ResultTimings, NoStarMovesBeforeThePopEndsAndEachIsShortOfFullAFrameEarly) {
  panel->Win(Campaign(true, 3, 0));
  StepToJustBefore(400 * kMs);
  // With 100 ms frames this is the 300 ms peak of 1.3, and at 60 fps the last frame before 1. Only
  // "greater than 1" is true of both.
  EXPECT_GT(ScaleOf(panel->m_winIcon), 1.0f) << "still settling";
  EXPECT_EQ(StarScale(0), 0.0f);
  StepToJustBefore(700 * kMs);
  // The first star must not be full yet and the second must still be at 0. Together the two checks
  // catch a star that starts before the one ahead of it has finished growing.
  EXPECT_LT(StarScale(0), 1.0f);
  EXPECT_EQ(StarScale(1), 0.0f);
  StepToJustBefore(1000 * kMs);
  EXPECT_LT(StarScale(1), 1.0f);
  EXPECT_EQ(StarScale(2), 0.0f);
}

// The coarse clock lands exactly on the moments and crosses a whole phase in a few frames. Running
// it beside 60 fps shows that the chain of tweens doesn't depend on the frame length.
INSTANTIATE_TEST_SUITE_P(Clocks, ResultTimings,
                         ::testing::Values(TimingCase{"SixtyFps", testing_support::EngineTest::kStepFrameNs},
                                           TimingCase{"TenthOfASecond", 100 * kMs}),
                         testing_support::CaseName());

TEST_F(ResultForms, DisableIconShrinksBothCampaignTitlesOverThreeTenths) {
  panel->Lose(Campaign(false, 0, 0));
  RunFor(0.5);
  // The defeat title has to be at rest at full size first; otherwise the pop would still be
  // writing the scale that DisableIcon is about to shrink.
  ASSERT_FLOAT_EQ(ScaleOf(panel->m_defeatIcon), 1.0f);
  panel->DisableIcon();
  // Stopping one frame short and then stepping once pins the end of the shrink to the frame that
  // reaches 300 ms, neither sooner nor later.
  StepFrames(FramesToReach(300 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_GT(ScaleOf(panel->m_defeatIcon), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(ScaleOf(panel->m_defeatIcon), 0.0f);
  // The win title was at 0 all along after a loss; shrinking both must leave it there.
  EXPECT_FLOAT_EQ(ScaleOf(panel->m_winIcon), 0.0f);
}

TEST_F(ResultForms, APanelDestroyedMidPopDropsItsTweens) {
  panel->Win(Campaign(true, 3, 0));
  // At 0.2 s the title is still growing towards its 300 ms peak, so the panel goes away while a
  // tween is running and the stars are yet to come.
  RunFor(0.2);
  engine::Destroy(panel->gameObject());
  RunFor(2.0);
  EXPECT_EQ(tween::TweenManager::Current().ActiveCount(), 0);
}

// ---- campaign loss ----

struct LossCase {
  const char* name;
  const char* drawToken;
  const char* vyreToken;
  const char* shownDraw;
  const char* shownVyre;
};
QV_PRINT_CASE(LossCase, c.name)

class CampaignLoss : public ResultForms, public ::testing::WithParamInterface<LossCase> {};

TEST_P(CampaignLoss, ShowsTheDefeatAndTheRewardsOrZeroes) {
  const LossCase& c = GetParam();
  // Two stars are passed on purpose. The zero scales expected below then come from the loss form
  // ignoring the number, not from an input of 0.
  ResultBattle result = Campaign(false, 2, 0);
  result.DrawTokenReward = c.drawToken;
  result.VyreTokenReward = c.vyreToken;
  panel->Lose(result);
  Settle();
  EXPECT_TRUE(Shown(panel->m_content));
  EXPECT_FLOAT_EQ(ScaleOf(panel->m_defeatIcon), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(panel->m_winIcon), 0.0f);
  EXPECT_EQ(panel->m_expReward->text, "340");
  EXPECT_EQ(panel->m_tokenReward->text, c.shownDraw);
  EXPECT_EQ(panel->m_tokenVyreReward->text, c.shownVyre);
  EXPECT_EQ(StarScales(), (std::vector<float>{0, 0, 0})) << "a loss shows no star";
  EXPECT_FALSE(Shown(panel->m_clearStageStar));
  // A loss isn't counted as a battle here, unlike a win, though it does send its own event.
  EXPECT_EQ(data->battleCount, 0);
  EXPECT_EQ(Sent(), (std::vector<services::AnalyticsEvent>{{std::string("lose_level_") + kStageId, {}}}));
}

// The draw token decides for both texts: when it is empty, the Vyre reward shows "0" even though
// "5" was passed in.
INSTANTIATE_TEST_SUITE_P(Table, CampaignLoss,
                         ::testing::Values(LossCase{"WithTokens", "12", "5", "12", "5"},
                                           LossCase{"NoDrawTokenShowsZeroForBoth", "", "5", "0", "0"}),
                         testing_support::CaseName());

// ---- arena win and loss ----

struct ArenaCase {
  const char* name;
  bool win;
  int playerRank;
  int opponentRank;
  HeroRace race;
  const char* currentRank;
  const char* winRank;
  bool rankChangeShown;
  const char* avatar;
};
QV_PRINT_CASE(ArenaCase, c.name)

class ArenaResult : public ResultForms, public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(ArenaResult, ShowsTheRanksTheArrowAndTheHeroAvatar) {
  const ArenaCase& c = GetParam();
  // Both ranks and the hero's race are put in place before the form is called, because the form
  // fills in its texts and picks the avatar from them.
  data->arenaInfo->arenaPlayerInfo.Rank = c.playerRank;
  data->StagePvPInfo = std::make_shared<OpponentArenaInfo>();
  data->StagePvPInfo->Rank = c.opponentRank;
  Hero().race = c.race;
  c.win ? panel->WinPvP(Campaign(true, 3, 0)) : panel->LosePvP(Campaign(false, 0, 0));
  Settle();

  EXPECT_EQ(panel->m_currentRank->text, c.currentRank);
  EXPECT_EQ(panel->m_winRank->text, c.winRank);
  // The arrow and the rank change are shown or hidden together, so one expected flag covers both.
  EXPECT_EQ(Shown(panel->m_rankValue), c.rankChangeShown);
  EXPECT_EQ(Shown(panel->m_arrow), c.rankChangeShown);
  EXPECT_EQ(panel->m_ava->sprite.name, c.avatar);
  EXPECT_TRUE(Shown(panel->m_content));
  EXPECT_TRUE(Shown(panel->m_pvpArea));
  EXPECT_FALSE(Shown(panel->m_pveArea));
  EXPECT_FLOAT_EQ(ScaleOf(c.win ? panel->m_winIconPvP : panel->m_defeatIconPvP), 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(c.win ? panel->m_defeatIconPvP : panel->m_winIconPvP), 0.0f);
  // The campaign part is left as it was.
  EXPECT_EQ(panel->m_expReward->text, "0");
  EXPECT_EQ(StarScales(), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(data->battleCount, 0);
  EXPECT_EQ(Sent(), (std::vector<services::AnalyticsEvent>{{c.win ? "win_arena" : "lose_arena", {}}}));
}

// A lower number is the better rank. After a win the change shows when the player's number is not
// below the opponent's: 8 against 5 and 5 against 5 show it, 3 against 5 hides it. A loss hides it
// and prints the player's own rank in both places.
INSTANTIATE_TEST_SUITE_P(Table, ArenaResult,
                         ::testing::Values(ArenaCase{"WinClimbingShowsTheArrow", true, 8, 5, HeroRace::Human,
                                                     "8", "5", true, "avatar_human"},
                                           ArenaCase{"WinFromAboveHidesTheRankChange", true, 3, 5,
                                                     HeroRace::Elf, "3", "5", false, "avatar_elf"},
                                           ArenaCase{"WinAtEqualRankShowsTheArrow", true, 5, 5, HeroRace::Orc,
                                                     "5", "5", true, "avatar_orc"},
                                           ArenaCase{"LossShowsThePlayersRankTwice", false, 8, 5,
                                                     HeroRace::DarkElf, "8", "8", false, "avatar_dark_elf"}),
                         testing_support::CaseName());

TEST_F(ResultForms, AnAvatarListShortOfTheRaceKeepsTheAvatarAndSaysWhy) {
  Hero().race = HeroRace::DarkElf;
  // Two sprites leave indexes 0 and 1, while this race asks for index 3. The panel must check the
  // length before reading the list.
  panel->m_listAvaSprite.resize(2);
  // A named sprite set beforehand makes it visible that the avatar was kept and not cleared.
  panel->m_ava->sprite = {"before", {1, 1}};
  panel->LosePvP(Campaign(false, 0, 0));
  EXPECT_EQ(panel->m_ava->sprite.name, "before");
  EXPECT_TRUE(LogContains("no avatar for the hero's race at index 3"));
}

// ---- the panel slots nothing uses ----

TEST_F(ResultForms, TheUnusedSlotsDoNothingAndLogOnceEach) {
  // Two rounds make 8 calls on 4 methods. Expecting 4 lines proves that a repeated call stays
  // quiet.
  for (int round = 0; round < 2; ++round) {
    panel->Show();
    panel->Hide();
    panel->Back();
    panel->Next();
  }
  EXPECT_FALSE(Shown(panel->m_content));
  int lines = 0;
  // The comparison adds 1 for a matching line and 0 for another, so unrelated log lines don't
  // disturb the count.
  for (const auto& line : logLines())
    lines += line.text.find("is not used by the result panel") != std::string::npos;
  EXPECT_EQ(lines, 4);
  // The slot called Next has nothing to do with the Next button: calling it must not start the way
  // home.
  EXPECT_EQ(homeLoads, 0);
}

}  // namespace
