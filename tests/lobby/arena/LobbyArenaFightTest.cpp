// The arena's fight: the choice of an opponent, the fight's requests in order and what a
// failure leaves, the battle load; and the ways out of the arena and back into it.
#include <gtest/gtest.h>

#include <memory>

#include "backend/records/DragonInfo.h"

#include <string>

#include "frame/startup/LobbyScreens.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/arena/ArenaRankingPopup.h"
#include "lobby/arena/BattleLogPopup.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "tests/lobby/arena/ArenaFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using arena_test::ArenaTest;
using engine::PlayerPrefs;

// Drives the fight from an opponent's card to the Battle scene, then the ways out of the arena and
// back in, all against scripted replies. A fight needs the arena open, an opponent chosen and a
// dragon in the attack grid, in that order; the helpers of ArenaFight do one step each. Tests note
// RpcIds().size() before the act and compare only the calls made after it, so the requests of the
// opening don't count. The counter below is shared by the whole file, so a test that reads it must
// zero it first.
int raised = 0;  // how often FormationSucessful was raised

class ArenaFight : public ArenaTest {
 protected:
  // The arena open and the pre-battle selection opened from the first opponent's card.
  void ChooseFirstOpponent() {
    Open();
    ASSERT_FALSE(arena->opponentListItem.empty());
    ArenaOpponentItem* card = arena->opponentListItem[0].Get();
    // Pressed through the real button, so the card's wiring to the arena is tested along with the
    // choice itself.
    ASSERT_TRUE(card->fightButton->GetComponent<ui::Button>()->Press());
    // The overlay covers the screen while the selection opens; once it is down the grid can be
    // used.
    ASSERT_TRUE(RunUntil([&] { return !OverlayShown(); }, 5.0));
  }
  SelectDragon* Selection() const { return arena->fomationSetup.Get(); }
  // One dragon in the attack grid, as a placement leaves it.
  void PlaceOneDragon() {
    UI_TeamFormation* grid = Selection()->GetTeamFormation();
    ASSERT_NE(grid, nullptr);
    // Setting the count is enough to pass the empty-team check. The ids that are sent come from
    // the stored attack team, which is why "d-1" turns up in the save.
    grid->totalSlotRemain = 1;
  }
  void PressFight() {
    ui::Button* fight = nullptr;
    // The button is looked up by its object name; were there two of that name, the last one found
    // would be pressed.
    for (ui::Button* button : Selection()->m_content->GetComponentsInChildren<ui::Button>(true)) {
      if (button->gameObject()->name() == "FightButton") fight = button;
    }
    // In a void helper a failed ASSERT ends the helper only, so the calling test goes on to its
    // next line.
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(fight->Press());
  }
};

TEST_F(ArenaFight, ACardsFightButtonOpensTheSelectionAgainstThatOpponent) {
  ChooseFirstOpponent();
  EXPECT_TRUE(Selection()->IsOpen());
  // The first id in the fixture's opponents reply.
  EXPECT_EQ(arena->SelectedOpponent().Id, "arena-4410");
  ASSERT_TRUE(holder->StagePvPInfo);
  EXPECT_EQ(holder->StagePvPInfo->Id, "arena-4410");
  EXPECT_EQ(Selection()->EnemyAvatars().size(), 2u) << "the opponent's two dragons";
}

TEST_F(ArenaFight, WithoutTicketsTheSelectionNeverOpens) {
  // Must be in place before Open, because the opening fetches the user info and takes the ticket
  // count from it; the 5 set by the fixture is replaced then.
  Reply("get_user_info", hub_test::UserInfoWith(R"("arena_ticket":3)", R"("arena_ticket":0)"));
  Open();
  arena->opponentListItem[0]->FightOpponent();
  EXPECT_EQ(Box(), "Not Enought Ticket|Not Enought Arena Ticket");
  EXPECT_FALSE(Selection()->IsOpen());
  // The refusal comes before the opponent is stored, so nothing is left selected.
  EXPECT_TRUE(arena->SelectedOpponent().Id.empty());
  EXPECT_FALSE(OverlayShown());
}

TEST_F(ArenaFight, AnEmptyAttackGridIsRefusedWithoutARequest) {
  ChooseFirstOpponent();
  Selection()->GetTeamFormation()->totalSlotRemain = 0;
  const std::size_t from = RpcIds().size();
  arena->Fight();
  // Gives a request sent by mistake the time to appear in the list.
  RunFor(0.5);
  EXPECT_EQ(Box(), "Error|Attack team cannot be empty");
  EXPECT_EQ(ArenaCallsFrom(from), "");
  EXPECT_FALSE(arena->IsLaunching());
}

TEST_F(ArenaFight, FightSavesTheAttackTeamFetchesTheStageStartsTheBattleAndLoadsIt) {
  ChooseFirstOpponent();
  PlaceOneDragon();
  raised = 0;
  // The event belongs to the class and not to one arena, so a listener left on it would outlive
  // this test's arena.
  const engine::ListenerId listener = LobbyArena::FormationSucessful.AddListener([] { ++raised; });
  const std::size_t from = RpcIds().size();
  PressFight();
  arena->Fight();  // a second press while it runs
  ASSERT_TRUE(RunUntil([&] { return CallsOf("start_battle") > 0; }, 5.0));
  // The scene loads a set delay after the battle's start, so the test waits that long and a little
  // more before it counts loads.
  RunFor(LobbyArena::kBattleLoadDelaySeconds + 0.2);
  LobbyArena::FormationSucessful.RemoveListener(listener);
  // Each call appears once although the fight was asked for twice: the second request is ignored
  // while the first runs.
  EXPECT_EQ(ArenaCallsFrom(from), "update_pvp_arena_formation,get_stage_arena_info,start_battle");
  EXPECT_NE(LastPayload("update_pvp_arena_formation").find(R"("team_state":"ATTACK")"), std::string::npos);
  EXPECT_NE(LastPayload("update_pvp_arena_formation").find(R"("d-1")"), std::string::npos);
  EXPECT_EQ(LastPayload("get_stage_arena_info"), R"({"arena_id":"arena-4410"})");
  // The battle is started with the opponent's id, arena-4410, and not with the StageID arena-77
  // that the stage reply carries.
  EXPECT_EQ(LastPayload("start_battle"), R"({"arena_id":"arena-4410","battleMode":"PVP_ARENA"})");
  EXPECT_EQ(battleLoads, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(PlayerPrefs::GetInt(LobbyArena::kAutoRefreshKey, 0), 1) << "the next opening fetches again";
  EXPECT_TRUE(holder->isInPvp) << "the return from the battle reopens the arena";
}

// A fight whose request fails at one step: the later ones are not sent, nothing loads, the
// overlay comes down and the next opening still fetches fresh opponents.
struct FailedFight {
  const char* name;
  const char* function;
  // The calls expected, up to and including the one that fails.
  const char* calls;
};
QV_PRINT_CASE(FailedFight, c.name)

class ArenaFailedFight : public ArenaFight, public ::testing::WithParamInterface<FailedFight> {};

TEST_P(ArenaFailedFight, StaysInTheArena) {
  const FailedFight& c = GetParam();
  ChooseFirstOpponent();
  PlaceOneDragon();
  Fail(c.function);
  const std::size_t from = RpcIds().size();
  arena->Fight();
  ASSERT_TRUE(RunUntil([&] { return !arena->IsLaunching(); }, 5.0));
  // Waits as long as a good fight needs to load, so that a load left pending after the failure
  // would be counted.
  RunFor(LobbyArena::kBattleLoadDelaySeconds + 0.2);
  EXPECT_EQ(ArenaCallsFrom(from), c.calls);
  EXPECT_EQ(battleLoads, 0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(arena->IsOpen());
  // The opening left this key at 0, so the 1 comes from the fight, and it is there even when the
  // very first request fails.
  EXPECT_EQ(PlayerPrefs::GetInt(LobbyArena::kAutoRefreshKey, 0), 1);
  // A fight can be started again.
  Reply(c.function, c.function == std::string("start_battle") ? arena_test::kBattle
                    : c.function == std::string("get_stage_arena_info")
                        ? arena_test::kStage
                        : R"({"success":true,"error_message":""})");
  // Works only if the failed fight released its launching state; otherwise this call would be
  // ignored like a second press.
  arena->Fight();
  ASSERT_TRUE(RunUntil([&] { return battleLoads == 1; }, 5.0));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ArenaFailedFight,
    ::testing::Values(FailedFight{"SaveFails", "update_pvp_arena_formation", "update_pvp_arena_formation"},
                      FailedFight{"StageFails", "get_stage_arena_info", "update_pvp_arena_formation,get_stage_arena_info"},
                      FailedFight{"StartFails", "start_battle",
                                  "update_pvp_arena_formation,get_stage_arena_info,start_battle"}),
    testing_support::CaseName());

TEST_F(ArenaFight, TheArenaDestroyedDuringTheFightLoadsNothing) {
  ChooseFirstOpponent();
  PlaceOneDragon();
  // The stage reply is held for 0.3 s and the arena is destroyed after 0.1 s, so the fight is cut
  // off before the battle can be started.
  client->DelayRepliesTo("get_stage_arena_info", 0.3);
  arena->Fight();
  RunFor(0.1);
  engine::Destroy(arena->gameObject());
  RunFor(1.5);
  EXPECT_EQ(battleLoads, 0);
  EXPECT_EQ(CallsOf("start_battle"), 0);
  // The overlay must come down even though the arena that was waiting behind it is gone.
  EXPECT_FALSE(OverlayShown());
}

// ---- leaving and coming back ----

struct LeaveCase {
  const char* name;
  std::vector<std::string> defence;
  bool leaves;
};
QV_PRINT_CASE(LeaveCase, c.name)

class ArenaBack : public ArenaTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(ArenaBack, LeavesOnlyWithADefenceTeam) {
  const LeaveCase& c = GetParam();
  Open();
  // Set after Open, because the opening fetches the stored teams; set earlier, the case's team
  // might not be the one Back looks at.
  HeroManager::Instance()->PlayerHero().pvpDefenseTeam = c.defence;
  arena->Back();
  Step();
  EXPECT_EQ(arena->IsOpen(), !c.leaves);
  EXPECT_EQ(hub->IsShown(), c.leaves);
  EXPECT_EQ(holder->isInPvp, !c.leaves);
  EXPECT_EQ(Box(), c.leaves ? "" : "Error|Defense team cannot be empty");
}

// Nine blank slots are a known team with nobody in it and keep the player in the arena. One id,
// here in the fifth slot, is enough to leave. A list with no slots at all means the team was never
// fetched, and that doesn't hold the player back.
INSTANTIATE_TEST_SUITE_P(
    Teams, ArenaBack,
    ::testing::Values(LeaveCase{"NineEmptySlotsStay", std::vector<std::string>(9), false},
                      LeaveCase{"OneDragonLeaves", {"", "", "", "", "d-2", "", "", "", ""}, true},
                      LeaveCase{"NeverFetchedLeaves", {}, true}),
    testing_support::CaseName());

TEST_F(ArenaTest, HideLeavesForTheHubKeepingTheFlag) {
  Open();
  arena->Hide();
  Step();
  EXPECT_FALSE(arena->IsOpen());
  EXPECT_TRUE(hub->IsShown());
  // Unlike Back, which sets the flag to false on leaving, Hide only swaps the panels.
  EXPECT_TRUE(holder->isInPvp);
}

TEST_F(ArenaTest, TheSceneFlowReopensAndClosesTheArena) {
  holder->isInPvp = true;
  const std::size_t from = RpcIds().size();
  SceneLoadManager::Lobby().StartShowArena();
  ASSERT_TRUE(RunUntil([&] { return !arena->IsOpening(); }, 5.0));
  // rfind with position 0 asks whether the text starts with the join call; what follows it is not
  // compared.
  EXPECT_EQ(ArenaCallsFrom(from).rfind("join_arena_battle", 0), 0u) << ArenaCallsFrom(from);
  EXPECT_TRUE(arena->IsOpen());

  // Raised by hand, so that its absence below shows that the way home takes down an overlay it did
  // not put up.
  ShowBusyOverlay();
  SceneLoadManager::Instance()->RefreshToHome();
  Step();
  EXPECT_FALSE(arena->IsOpen());
  EXPECT_TRUE(hub->IsShown());
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(holder->isInPvp) << "only Back clears it";
}

TEST_F(ArenaTest, TheDefenceSaveFetchesTheOpponentsAgain) {
  // The player owns the teams' dragons: a stored id of no owned dragon leaves its team.
  auto owned = std::make_shared<DragonInfoList>();
  for (const char* id : {"d-1", "d-2"}) {
    auto dragon = std::make_shared<DragonInfo>();
    dragon->ID = id;
    owned->push_back(dragon);
  }
  HeroManager::Instance()->PlayerHero().ListDragons = owned;
  Open();
  arena->OpenDefenseTeam();
  ASSERT_TRUE(RunUntil([&] { return defence->IsOpen() && !OverlayShown(); }, 5.0));
  EXPECT_TRUE(arena->IsOpen()) << "the arena stays behind the editor";
  // A different list from the opening's, so the stored copy below can only come from the second
  // fetch.
  Reply("get_arena_opponents", arena_test::OpponentsReply({"arena-8"}));
  const std::size_t from = RpcIds().size();
  defence->GetTeamFormation()->SaveDefensseFormation();
  // More than one, since the opening already made the first call.
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_arena_opponents") > 1; }, 5.0));
  RunFor(0.2);
  // No update_arena_number_of_refresh among the calls: this new list costs the player none of the
  // day's refreshes.
  EXPECT_EQ(ArenaCallsFrom(from), "update_pvp_arena_formation,get_arena_opponents");
  EXPECT_NE(LastPayload("update_pvp_arena_formation").find(R"("team_state":"DEFENSE")"), std::string::npos);
  EXPECT_EQ(PlayerPrefs::GetString(LobbyArena::kOpponentCacheKey), arena_test::OpponentsReply({"arena-8"}));
  // Read with a default of 1, so a missing key would fail the check as well.
  EXPECT_EQ(PlayerPrefs::GetInt(LobbyArena::kAutoRefreshKey, 1), 0);
  EXPECT_FALSE(OverlayShown());
  defence->Back();
  EXPECT_TRUE(arena->IsOpen()) << "closing the editor leaves the arena shown";
}

TEST_F(ArenaTest, TheLogAndRankingButtonsShowTheirPopups) {
  Open();
  arena->OpenbattleLog();
  // The call is counted as soon as it is sent, so the overlay is waited for too; it comes down
  // after the reply.
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_arena_battle_logs") == 1 && !OverlayShown(); }, 5.0));
  Step();
  EXPECT_TRUE(Active(arena->battleLogPopup.Get()));
  EXPECT_TRUE(arena->battleLogPopup->noRecordText->activeSelf()) << "an empty log";
  arena->OpenRanking();
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_top_arena_rankings") == 1 && !OverlayShown(); }, 5.0));
  Step();
  EXPECT_TRUE(Active(arena->rankingPopup.Get()));
}

}  // namespace
