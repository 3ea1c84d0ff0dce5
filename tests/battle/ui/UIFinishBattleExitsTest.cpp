// The result panel's ways out: Replay with and without stamina, Next once only, the scene
// reset before a return, and the Replay button in an arena battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/battle/ui/FinishBattleFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using finish_battle_test::FinishBattleTest;
using testing_support::Calls;

// The panel is built in the constructor, so a test deriving from this class sets data->isInPvp
// after the build and before ShowResult. A test that needs the battle kind known while the panel
// is being built has to derive from FinishBattleTest instead, as ResultReplayButton does.
class ResultExits : public FinishBattleTest {
 protected:
  ResultExits() { BuildPanel(); }
  // The form the battle ends with; its buttons can be pressed once it shows.
  void ShowResult() {
    const ResultBattle result{.IsWin = true,
                              .Stars = 3,
                              .DragonDeadAmount = 0,
                              .EXPReward = "340",
                              .DrawTokenReward = "12",
                              .VyreTokenReward = "5"};
    // The flag is read at this call, so a case has to set data->isInPvp first; setting it later
    // would leave the wrong form on screen.
    data->isInPvp ? panel->WinPvP(result) : panel->Win(result);
  }
  // Lets a started return load the home scene and run its lobby steps.
  void LetTheReturnRun() { RunFor(1.0); }
  ui::Button* Replay() const { return panel->m_replayButton.Get(); }
  ui::Button* Next() const { return panel->m_nextButton.Get(); }
  ui::Button* NextPvP() const { return panel->m_nextPVPButton.Get(); }
};

// ---- Replay ----

TEST_F(ResultExits, ReplayWithoutEnoughStaminaOnlyShowsTheBox) {
  // Stamina equal to the floor is still refused. The next test starts from the floor plus one, so
  // the two together pin the comparison as strictly greater.
  Hero().Stamina = UIFinishBattle::kReplayStaminaFloor;
  ShowResult();
  // Scale 2 is a marker. An accepted exit puts the scale back to 1, so finding 2 at the end shows
  // that the refused replay started no return.
  engine::Time::SetTimeScale(2);
  ASSERT_TRUE(Replay()->Press());
  EXPECT_EQ(Box(), "Not Enought Stamina|Not Enought Stamina");
  EXPECT_FALSE(PlayerRigsShown()) << "the rigs are hidden before the stamina is read";
  EXPECT_EQ(Replay()->onClick.listenerCount(), 1) << "a refused replay keeps every listener";
  EXPECT_EQ(Next()->onClick.listenerCount(), 1);
  LetTheReturnRun();
  EXPECT_EQ(homeLoads, 0);
  EXPECT_TRUE(lobbyCalls.empty());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f) << "nothing left the battle";

  // Closing the box must not act as a late confirmation: no home load may follow, and the
  // listeners that were kept must still let Next leave the battle.
  UIHandler::Instance()->messageBoxPanel()->ClickOK();
  Step();
  EXPECT_EQ(Box(), "") << "OK only closes the box";
  EXPECT_EQ(homeLoads, 0);
  ASSERT_TRUE(Next()->Press()) << "Next still works";
  LetTheReturnRun();
  EXPECT_EQ(homeLoads, 1);
}

TEST_F(ResultExits, ReplayWithStaminaReloadsHomeAndOpensTheSameBattle) {
  Hero().Stamina = UIFinishBattle::kReplayStaminaFloor + 1;
  ShowResult();
  engine::Time::SetTimeScale(2);
  ASSERT_TRUE(Replay()->Press());
  EXPECT_EQ(Box(), "");
  EXPECT_FALSE(PlayerRigsShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Replay()->onClick.listenerCount(), 0);
  EXPECT_EQ(Next()->onClick.listenerCount(), 0);
  EXPECT_EQ(NextPvP()->onClick.listenerCount(), 1) << "the arena Next keeps its listener";
  // Next empties this list, while Replay must leave it alone because the same battle is opened
  // again from it.
  EXPECT_EQ(data->StageInfo->StageMonsters.size(), 2u) << "a replay keeps the stage";
  LetTheReturnRun();
  EXPECT_EQ(homeLoads, 1);
  // Compared with the Next lists further down, a replay has no Login.CheckLogin step and ends in
  // the battle scene instead of a level or arena screen.
  EXPECT_EQ(lobbyCalls, (Calls{"Login.DisableLoginButton", "LobbyMainMenu.SyncData", "LobbyMainMenu.Hide",
                               "LobbyLevelSelect.OpenBattleScene"}));
}

// ---- one return at a time ----

struct TwoTapsCase {
  const char* name;
  bool arena;
  // The two taps, in order: 'N' campaign Next, 'P' arena Next, 'R' Replay.
  const char* taps;
};
QV_PRINT_CASE(TwoTapsCase, c.name)

class ResultTwoTaps : public ResultExits, public ::testing::WithParamInterface<TwoTapsCase> {};

TEST_P(ResultTwoTaps, StartOneReturnOnly) {
  const TwoTapsCase& c = GetParam();
  data->isInPvp = c.arena;
  ShowResult();
  for (const char* tap = c.taps; *tap != '\0'; ++tap) {
    // Campaign Next and Replay are called on the panel itself because the first exit removes the
    // listeners of both buttons, and a second press would never reach the panel. Arena Next keeps
    // its listener, so two real presses do reach it and the panel has to refuse the second by
    // itself.
    if (*tap == 'N') panel->NextBattle();
    if (*tap == 'P') NextPvP()->Press();
    if (*tap == 'R') panel->ReplayBattle();
  }
  LetTheReturnRun();
  EXPECT_EQ(homeLoads, 1);
  // This step opens the lobby sequence of a replay and of a Next alike, so counting it reveals a
  // second return whichever tap started it.
  EXPECT_EQ(std::count(lobbyCalls.begin(), lobbyCalls.end(), "Login.DisableLoginButton"), 1)
      << ::testing::PrintToString(lobbyCalls);
}

INSTANTIATE_TEST_SUITE_P(Table, ResultTwoTaps,
                         ::testing::Values(TwoTapsCase{"ArenaNextTwice", true, "PP"},
                                           TwoTapsCase{"CampaignNextTwice", false, "NN"},
                                           TwoTapsCase{"ReplayThenNext", false, "RN"},
                                           TwoTapsCase{"NextThenReplay", false, "NR"},
                                           TwoTapsCase{"ReplayTwice", false, "RR"}),
                         testing_support::CaseName());

// ---- Next and the scene reset ----

struct NextCase {
  const char* name;
  bool arena;
  Calls lobbySteps;
};
QV_PRINT_CASE(NextCase, c.name)

class ResultNext : public ResultExits, public ::testing::WithParamInterface<NextCase> {};

TEST_P(ResultNext, ClearsTheStageListsHidesTheRigsAndGoesBackHome) {
  const NextCase& c = GetParam();
  data->isInPvp = c.arena;
  ShowResult();
  // Starting from a stopped clock shows that leaving sets the scale to 1 and doesn't merely keep a
  // value that was already right.
  engine::Time::SetTimeScale(0);
  ASSERT_TRUE((c.arena ? NextPvP() : Next())->Press());
  EXPECT_TRUE(data->arenaStage->StageDragonEnemies.empty());
  EXPECT_TRUE(data->StageInfo->StageMonsters.empty());
  EXPECT_FALSE(PlayerRigsShown());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The campaign pair loses its listeners in the arena case too, although the arena Next was the
  // button pressed.
  EXPECT_EQ(Next()->onClick.listenerCount(), 0);
  EXPECT_EQ(Replay()->onClick.listenerCount(), 0);
  LetTheReturnRun();
  EXPECT_EQ(homeLoads, 1);
  EXPECT_EQ(lobbyCalls, c.lobbySteps);
}

// Both kinds share the first four steps. They part at the end, where the campaign opens the level
// select with its mini map and the arena opens its own screen.
INSTANTIATE_TEST_SUITE_P(
    Table, ResultNext,
    ::testing::Values(NextCase{"Campaign",
                               false,
                               {"Login.DisableLoginButton", "Login.CheckLogin", "LobbyMainMenu.SyncData",
                                "LobbyMainMenu.Hide", "LobbyLevelSelect.Show",
                                "LobbyLevelSelect.ShowMiniMap 0"}},
                      NextCase{"Arena",
                               true,
                               {"Login.DisableLoginButton", "Login.CheckLogin", "LobbyMainMenu.SyncData",
                                "LobbyMainMenu.Hide", "LobbyArena.Show"}}),
    testing_support::CaseName());

TEST_F(ResultExits, ResetSceneWithoutASelectedStageStillGoesHome) {
  // With no stage there is no monster list to clear. The reset has to step over the null pointer,
  // still empty the arena list and still start the return.
  data->StageInfo.reset();
  panel->ResetScene();
  EXPECT_TRUE(data->arenaStage->StageDragonEnemies.empty());
  LetTheReturnRun();
  EXPECT_EQ(homeLoads, 1);
}

// ---- Replay in an arena battle ----

struct BattleKindCase {
  const char* name;
  bool arena;
  bool replayInteractable;
};
QV_PRINT_CASE(BattleKindCase, c.name)

class ResultReplayButton : public FinishBattleTest, public ::testing::WithParamInterface<BattleKindCase> {};

TEST_P(ResultReplayButton, IsInteractableOnlyOutsideTheArenaFromTheFirstFrame) {
  // The kind is set before BuildPanel so that the button's state can be checked with no frame
  // stepped by the test in between.
  data->isInPvp = GetParam().arena;
  BuildPanel();
  panel->Lose(ResultBattle{});
  EXPECT_EQ(panel->m_replayButton->interactable, GetParam().replayInteractable);
  // Press returns whether the click was taken, so the arena case expects false here as well as a
  // button that isn't interactable.
  EXPECT_EQ(panel->m_replayButton->Press(), GetParam().replayInteractable);
}

INSTANTIATE_TEST_SUITE_P(Table, ResultReplayButton,
                         ::testing::Values(BattleKindCase{"Campaign", false, true},
                                           BattleKindCase{"Arena", true, false}),
                         testing_support::CaseName());

}  // namespace
