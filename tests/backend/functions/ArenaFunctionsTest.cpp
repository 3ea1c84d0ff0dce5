/*
 * Drives the arena operations of the gateway against scripted server replies and checks what they
 * answer, send, store and show. ArenaFunctions plants old values in the game data holder; a Run
 * function awaits one operation and folds its answer and the stored state into one string, which
 * the table test compares with a row, together with the recorded call and the message box. The
 * reply has to be scripted before the operation runs, and the state read after it ends. The tests
 * behind the table cover leaving for the hub, the local opponent copy, saving a team and the log
 * lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/startup/LobbyScreens.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/MessageBox.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/backend/functions/WorldGatewayFixture.h"
#include "tests/support/CaseNames.h"

namespace {
using namespace world_test;

// gtest builds a new fixture object for each test and each table row, so the old values are
// planted again every time. An answer such as "0|old," then proves that a failed operation
// overwrote nothing.
class ArenaFunctions : public WorldGateway {
 public:
  ArenaFunctions() {
    holder = GameDataManager::Instance();
    arena().ListOfRank.resize(1);
    arena().ListOfRank[0].Name = "old";
    arena().arenaPlayerInfo.Name = "old";
    // No scripted reply carries a count of 7 (they use 3, 2 and 0), so a 7 in the answer can only
    // be the planted value.
    arena().refreshTimes = 7;
    holder->arenaStage->StageID = "old";
    holder->Battle->Result.EXPReward = "old";
  }
  // The pointer is followed on each call, so a test reads the object the holder has now, not one
  // remembered from before an operation.
  ArenaInfo& arena() { return *holder->arenaInfo; }
  HeroInfo& hero() { return HeroManager::Instance()->PlayerHero(); }
  GameDataManager* holder = nullptr;
};

// Adds a comma only when the text so far is not empty, so three players give "DarkElf,DarkElf,dark
// elf" with no comma at the end.
template <class Players>
std::string Races(const Players& players) {
  std::string out;
  for (const auto& player : players) out += (out.empty() ? "" : ",") + player.HeroType;
  return out;
}

// Ends every slot with a semicolon, also an empty one, so the slot count can be read off the text:
// nine slots with only the first filled give "d-1" and nine semicolons.
std::string Join(const std::vector<std::string>& slots) {
  std::string out;
  for (const auto& slot : slots) out += slot + ";";
  return out;
}

// One race in three spellings. Only the exact text "Dark Elf" is expected to change, to "DarkElf";
// the second already has that form and the lower-case third must come through untouched.
const std::string kRaces = R"([{"Name":"a","HeroType":"Dark Elf"},{"Name":"b","HeroType":"DarkElf"},)"
                           R"({"Name":"c","HeroType":"dark elf"}])";
// Built from kRaces, which therefore has to stay above it: constants of one file that are set up
// at run time are initialized in the order of their definitions.
const std::string kOpponents =
    R"({"success":true,"error_message":"","code":200,"data":{"ListOfRank":)" + kRaces + "}}";
// An answer that arrives and says no in its own text. Outcome::Refused is something else: the join
// row that uses it has no reply text and expects no box, while this reply brings up "Error / Arena
// is closed".
const std::string kRefused = R"({"success":false,"error_message":"Arena is closed"})";

// One table row: what the server does, which operation runs, and what must be seen afterwards.
// Several texts are put together by concatenation, so the row owns them as strings.
struct Case {
  const char* name;
  const char* functionId;
  Outcome outcome;
  std::string reply;
  std::function<std::string(ArenaFunctions&)> run;
  std::optional<std::string> payload;
  std::string answer;  // the answer and what the operation stores
  std::string box;     // "" when none may show
};
QV_PRINT_CASE(Case, c.name)

std::string RunJoin(ArenaFunctions& t) {
  // The answer is taken in a statement of its own because the operands of + have no fixed order of
  // evaluation; in one expression the holder could be read before the operation has filled it. The
  // other Run functions do the same.
  const bool ok = t.Await(t.gateway->JoinArena());
  return std::to_string(ok) + "|" + t.arena().arenaPlayerInfo.Name + "," + t.arena().arenaPlayerInfo.HeroType;
}
std::string RunOpponents(ArenaFunctions& t) {
  const bool ok = t.Await(t.gateway->GetArenaOponentArena());
  // The last part tells whether a local copy exists after the call: 1 after the accepted reply, 0
  // after the failing ones.
  return std::to_string(ok) + "|" + Races(t.arena().ListOfRank) + "|copy " +
         std::to_string(engine::PlayerPrefs::HasKey("OpponentArenaLocal"));
}
std::string RunLogs(ArenaFunctions& t) {
  const bool ok = t.Await(t.gateway->GetArenaBattleLogArena());
  std::string races;
  for (const auto& log : t.arena().arenaBattleLogs) races += log.Opponent.HeroType + ",";
  return std::to_string(ok) + "|" + races;
}
std::string RunRanking(ArenaFunctions& t) {
  const bool ok = t.Await(t.gateway->GetArenaRankingArena());
  return std::to_string(ok) + "|" + Races(t.arena().arenaRanking);
}
std::string RunFormation(ArenaFunctions& t) {
  const bool ok = t.Await(t.gateway->FetchDataPVPFormation());
  // Attack comes first here although the scripted replies name defense first; the different ids
  // d-1 and d-2 show that the two teams are not swapped.
  return std::to_string(ok) + "|" + Join(t.hero().pvpAttackTeam) + "|" + Join(t.hero().pvpDefenseTeam);
}
std::string RunStage(ArenaFunctions& t) {
  // The quote inside the id lets the rows prove escaping: the request has to carry it with a
  // backslash in front.
  const bool ok = t.Await(t.gateway->FetchArenaStage("a\"1"));
  return std::to_string(ok) + "|" + t.holder->arenaStage->StageID;
}
std::string RunBattle(ArenaFunctions& t) {
  const bool ok = t.Await(t.gateway->FetchPVPBattle("a-9"));
  return std::to_string(ok) + "|" + t.holder->Battle->Result.EXPReward;
}
std::string RunRefreshes(ArenaFunctions& t) {
  const bool ok = t.Await(t.gateway->FetchArenaRefreshTimes());
  return std::to_string(ok) + "|" + std::to_string(t.arena().refreshTimes);
}
std::string RunSpend(ArenaFunctions& t) {
  const bool ok = t.Await(t.gateway->ReduceRefreshTimeServer());
  // The message is part of the text because a refused spend leaves its reason in arenaMessage and
  // shows no box.
  return std::to_string(ok) + "|" + std::to_string(t.arena().refreshTimes) + "|" + t.arena().arenaMessage;
}

// Nine empty slots as Join writes them. After a failed formation fetch both teams are expected in
// this form.
const std::string kEmptyNine = ";;;;;;;;;";
const std::string kFormationRequest = R"({"battle_mode":"PVP_ARENA"})";

class ArenaTable : public ArenaFunctions, public ::testing::WithParamInterface<Case> {};

TEST_P(ArenaTable, RequestAnswerHolderAndBoxPerReply) {
  const Case& c = GetParam();
  // Scripted first, since the operation makes its call during run; the call and the box can only
  // be checked afterwards.
  Script(c.functionId, c.outcome, c.reply);
  EXPECT_EQ(c.run(*this), c.answer);
  ExpectOneCall(c.functionId, c.payload);
  EXPECT_EQ(Box(), c.box);
}

// A box is expected only where the reply itself says that success is false, and even then not for
// a refused spend. Empty, null, malformed and undelivered replies answer 0 silently. The formation
// rows fix the slot count: one defense slot grows to nine, and ten attack slots shrink to nine,
// losing d-x. A refused spend keeps the planted 7 although its reply carries 0. gtest needs the
// names made by the last argument to be unique and built from letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, ArenaTable,
    ::testing::Values(
        Case{"JoinGoodKeepsTheRaceAsSent", "join_arena_battle", Outcome::Reply,
             R"({"success":true,"error_message":"","player_info":{"Name":"Vael","HeroType":"Dark Elf"}})",
             RunJoin, std::nullopt, "1|Vael,Dark Elf", ""},
        Case{"JoinRefusedShowsError", "join_arena_battle", Outcome::Reply, kRefused, RunJoin, std::nullopt,
             "0|old,", "Error / Arena is closed"},
        Case{"JoinEmptyShowsNothing", "join_arena_battle", Outcome::Empty, "", RunJoin, std::nullopt,
             "0|old,", ""},
        Case{"JoinNull", "join_arena_battle", Outcome::Null, "", RunJoin, std::nullopt, "0|old,", ""},
        Case{"JoinMalformed", "join_arena_battle", Outcome::Malformed, "", RunJoin, std::nullopt, "0|old,",
             ""},
        Case{"JoinRefusal", "join_arena_battle", Outcome::Refused, "", RunJoin, std::nullopt, "0|old,", ""},
        Case{"JoinFailure", "join_arena_battle", Outcome::Unreachable, "", RunJoin, std::nullopt, "0|old,",
             ""},
        Case{"OpponentsGoodConvertOnlyTheExactText", "get_arena_opponents", Outcome::Reply, kOpponents,
             RunOpponents, std::nullopt, "1|DarkElf,DarkElf,dark elf|copy 1", ""},
        Case{"OpponentsRefusedKeepNoCopy", "get_arena_opponents", Outcome::Reply, kRefused, RunOpponents,
             std::nullopt, "0||copy 0", "Error / Arena is closed"},
        Case{"OpponentsNull", "get_arena_opponents", Outcome::Null, "", RunOpponents, std::nullopt,
             "0||copy 0", ""},
        Case{"OpponentsMalformed", "get_arena_opponents", Outcome::Malformed, "", RunOpponents, std::nullopt,
             "0||copy 0", ""},
        Case{"OpponentsFailure", "get_arena_opponents", Outcome::Unreachable, "", RunOpponents, std::nullopt,
             "0||copy 0", ""},
        Case{
            "LogsGoodConvertTheOpponents", "get_arena_battle_logs", Outcome::Reply,
            R"({"success":true,"data":{"ArenaLogs":[{"Opponent":{"HeroType":"Dark Elf"}},{"Opponent":{"HeroType":"Orc"}}]}})",
            RunLogs, std::nullopt, "1|DarkElf,Orc,", ""},
        Case{"LogsRefused", "get_arena_battle_logs", Outcome::Reply, kRefused, RunLogs, std::nullopt, "0|",
             "Error / Arena is closed"},
        Case{"LogsEmpty", "get_arena_battle_logs", Outcome::Empty, "", RunLogs, std::nullopt, "0|", ""},
        Case{"RankingGood", "get_top_arena_rankings", Outcome::Reply,
             R"({"success":true,"data":)" + kRaces + "}", RunRanking, std::nullopt,
             "1|DarkElf,DarkElf,dark elf", ""},
        Case{"RankingRefused", "get_top_arena_rankings", Outcome::Reply, kRefused, RunRanking, std::nullopt,
             "0|", "Error / Arena is closed"},
        Case{"RankingMalformed", "get_top_arena_rankings", Outcome::Malformed, "", RunRanking, std::nullopt,
             "0|", ""},
        Case{
            "FormationGood", "get_formation_of_user", Outcome::Reply,
            R"({"defense_team":["","d-2","","","","","","",""],"attack_team":["d-1","","","","","","","",""]})",
            RunFormation, kFormationRequest, "1|d-1;;;;;;;;;|;d-2;;;;;;;;", ""},
        Case{"FormationShortAndLongArraysBecomeNineSlots", "get_formation_of_user", Outcome::Reply,
             R"({"defense_team":["d-2"],"attack_team":["d-1","","","","","","","","","d-x"]})", RunFormation,
             kFormationRequest, "1|d-1;;;;;;;;;|d-2;;;;;;;;;", ""},
        Case{"FormationNull", "get_formation_of_user", Outcome::Null, "", RunFormation, kFormationRequest,
             "0|" + kEmptyNine + "|" + kEmptyNine, ""},
        Case{"FormationEmpty", "get_formation_of_user", Outcome::Empty, "", RunFormation, kFormationRequest,
             "0|" + kEmptyNine + "|" + kEmptyNine, ""},
        Case{"FormationMalformed", "get_formation_of_user", Outcome::Malformed, "", RunFormation,
             kFormationRequest, "0|" + kEmptyNine + "|" + kEmptyNine, ""},
        Case{"StageGoodEscapesTheId", "get_stage_arena_info", Outcome::Reply,
             R"({"success":true,"data":{"StageID":"arena-77","StageDragonEnemies":[{"DragonID":"ed-1"}]}})",
             RunStage, R"({"arena_id":"a\"1"})", "1|arena-77", ""},
        Case{"StageRefusedAnswersFalse", "get_stage_arena_info", Outcome::Reply, kRefused, RunStage,
             R"({"arena_id":"a\"1"})", "0|old", "Error / Arena is closed"},
        Case{"StageNull", "get_stage_arena_info", Outcome::Null, "", RunStage, R"({"arena_id":"a\"1"})",
             "0|old", ""},
        Case{"BattleGood", "start_battle", Outcome::Reply, R"({"Result":{"EXPReward":"80"}})", RunBattle,
             R"({"arena_id":"a-9","battleMode":"PVP_ARENA"})", "1|80", ""},
        Case{"BattleEmptyKeepsThePrevious", "start_battle", Outcome::Empty, "", RunBattle,
             R"({"arena_id":"a-9","battleMode":"PVP_ARENA"})", "0|old", ""},
        Case{"BattleMalformed", "start_battle", Outcome::Malformed, "", RunBattle,
             R"({"arena_id":"a-9","battleMode":"PVP_ARENA"})", "0|old", ""},
        Case{"RefreshesGood", "get_arena_number_of_refresh", Outcome::Reply,
             R"({"success":true,"error_message":"","data":{"numberOfRefresh":3},"code":200})", RunRefreshes,
             std::nullopt, "1|3", ""},
        Case{"RefreshesRefusedAnswerFalse", "get_arena_number_of_refresh", Outcome::Reply, kRefused,
             RunRefreshes, std::nullopt, "0|7", "Error / Arena is closed"},
        Case{"RefreshesFailure", "get_arena_number_of_refresh", Outcome::Unreachable, "", RunRefreshes,
             std::nullopt, "0|7", ""},
        Case{"SpendAccepted", "update_arena_number_of_refresh", Outcome::Reply,
             R"({"success":true,"error_message":"","data":{"numberOfRefresh":2}})", RunSpend, std::nullopt,
             "1|2|", ""},
        Case{"SpendRefusedKeepsTheCountAndTheMessage", "update_arena_number_of_refresh", Outcome::Reply,
             R"({"success":false,"error_message":"Only 3 refresh per day","data":{"numberOfRefresh":0}})",
             RunSpend, std::nullopt, "0|7|Only 3 refresh per day", ""},
        Case{"SpendNull", "update_arena_number_of_refresh", Outcome::Null, "", RunSpend, std::nullopt, "0|7|",
             ""}),
    testing_support::CaseName());

// The hub as the routes see it: whether it was shown.
class HubProbe final : public LobbyScreens {
 public:
  void DisableLoginButton() override {}
  void StartCheckLogin() override {}
  void ShowLogin() override {}
  engine::Event<bool>& onLoginStatus() override { return loginStatus; }
  void StartSyncData() override {}
  void ShowMainMenu() override { ++hubShown; }
  void HideMainMenu() override {}
  void CheckOnlineGiftStatus() override {}
  // co_return makes this a coroutine that ends without doing any work, so a caller still gets a
  // task to await.
  engine::Task<void> SyncData() override { co_return; }
  void CheckMailStatus() override {}
  void RefreshInfomationText() override {}
  void ClearHeroFlags() override {}
  void ShowLevelSelect() override {}
  void ShowMiniMap(int) override {}
  void StartOpenBattleScene() override {}
  void StartShowArena() override {}
  // Adds a mark for the arena only; hiding another screen adds nothing. Marks pile up, so the text
  // also tells how often the arena was hidden.
  void Hide(LobbyScreen screen) override { hidden += screen == LobbyScreen::LobbyArena ? "arena;" : ""; }
  engine::Event<bool> loginStatus;
  int hubShown = 0;
  std::string hidden;
};

// Every refusal the arena examines shows "Error"; its OK leaves the arena for the hub.
TEST_F(ArenaFunctions, ErrorBoxOkShowsTheHub) {
  auto hub = std::make_shared<HubProbe>();
  SceneLoadManager::SetLobbyScreens(hub);
  // Takes the probe out again on every way out of the test, also when an ASSERT returns early;
  // otherwise it would stay installed for later tests.
  struct Uninstall {
    ~Uninstall() { SceneLoadManager::SetLobbyScreens(nullptr); }
  } uninstall;
  // The lambdas hold each operation back until its refusal has been scripted inside the loop.
  // Spending a refresh is not in the list, since its refusal shows no box.
  const std::vector<std::pair<const char*, std::function<engine::Task<bool>()>>> refusals = {
      {"join_arena_battle", [this] { return gateway->JoinArena(); }},
      {"get_arena_opponents", [this] { return gateway->GetArenaOponentArena(); }},
      {"get_arena_battle_logs", [this] { return gateway->GetArenaBattleLogArena(); }},
      {"get_top_arena_rankings", [this] { return gateway->GetArenaRankingArena(); }},
      {"get_stage_arena_info", [this] { return gateway->FetchArenaStage("a-1"); }},
      {"get_arena_number_of_refresh", [this] { return gateway->FetchArenaRefreshTimes(); }},
  };
  int expectedHubs = 0;
  for (const auto& [id, run] : refusals) {
    client->ReplyTo(id, kRefused);
    // Put up by hand, so that finding the overlay inactive at the end of the pass means it was
    // taken down.
    overlay->Show();
    EXPECT_FALSE(Await(run())) << id;
    // ASSERT and not EXPECT, because the steps below click OK and need the box to be there.
    ASSERT_EQ(Box(), "Error / Arena is closed") << id;
    EXPECT_EQ(hub->hubShown, expectedHubs) << id << ": the hub waits for OK";
    UIHandler::Instance()->messageBoxPanel()->ClickOK();
    Step();
    EXPECT_EQ(Box(), "") << id;
    // gtest evaluates each argument once, so the expected count rises by one per pass: 1 after the
    // first OK, 6 after the last.
    EXPECT_EQ(hub->hubShown, ++expectedHubs) << id;
    EXPECT_FALSE(overlay->content->activeSelf()) << id;
  }
  EXPECT_EQ(hub->hidden, "arena;arena;arena;arena;arena;arena;");
}

TEST_F(ArenaFunctions, OpponentCopyKeepsTheReplyAsReceivedAndServesWithoutACall) {
  client->ReplyTo("get_arena_opponents", kOpponents);
  ASSERT_TRUE(Await(gateway->GetArenaOponentArena()));
  // The stored text equals the raw reply, so "Dark Elf" is still in it; the races are converted
  // again when the copy is loaded, as the last check shows.
  EXPECT_EQ(engine::PlayerPrefs::GetString("OpponentArenaLocal"), kOpponents) << "before conversion";
  // Emptied so that the races found below can only come from the copy.
  arena().ListOfRank.clear();
  EXPECT_TRUE(Await(gateway->LoadArenaOponentCache()));
  EXPECT_EQ(client->rpcCalls().size(), 1u) << "the copy serves without a call";
  EXPECT_EQ(Races(arena().ListOfRank), "DarkElf,DarkElf,dark elf");
}

TEST_F(ArenaFunctions, WithoutAUsableCopyTheServerAnswersAndNothingIsStored) {
  // Used up in order: the accepted replies serve the two passes of the loop, the refusal serves
  // the load after it.
  client->ReplyTo("get_arena_opponents", kOpponents);
  client->ReplyTo("get_arena_opponents", kOpponents);
  client->ReplyTo("get_arena_opponents", kRefused);
  // Two ways of having no usable copy: an absent key, which the empty text stands for, and a text
  // that breaks off and is not valid JSON.
  for (const char* stored : {"", "{\"oops\":"}) {
    if (*stored == '\0') {
      engine::PlayerPrefs::DeleteKey("OpponentArenaLocal");
    } else {
      engine::PlayerPrefs::SetString("OpponentArenaLocal", stored);
    }
    EXPECT_TRUE(Await(gateway->LoadArenaOponentCache())) << stored;
    EXPECT_EQ(Races(arena().ListOfRank), "DarkElf,DarkElf,dark elf");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("OpponentArenaLocal"))
        << "the server path stores no copy, and a copy that does not read is dropped";
  }
  EXPECT_EQ(client->rpcCalls().size(), 2u);
  engine::PlayerPrefs::DeleteKey("OpponentArenaLocal");
  EXPECT_FALSE(Await(gateway->LoadArenaOponentCache()));
  EXPECT_EQ(Box(), "Error / Arena is closed");
}

TEST_F(ArenaFunctions, SavingATeam) {
  // The failure meets the first save that is really sent; the reply after it serves both later
  // saves.
  client->FailTo("update_pvp_arena_formation");
  client->ReplyTo("update_pvp_arena_formation", "{}");
  std::vector<std::string> team(9);
  // The second argument picks the team, false for ATTACK and true for DEFENSE; the third asks for
  // the success popup.
  EXPECT_FALSE(Await(gateway->UpdatePVPFormation(team, false, true)));
  EXPECT_TRUE(client->rpcCalls().empty()) << "an empty team is never sent";
  EXPECT_EQ(Box(), "Error / Team cannot be empty");
  EXPECT_TRUE(LogContains("countDragonEmpty 9"));

  team[0] = "d-1";
  // Removes the box about the empty team; left there, it would make the next check for no box
  // fail.
  UIHandler::Instance()->DestroyMessageBox();
  EXPECT_FALSE(Await(gateway->UpdatePVPFormation(team, true, true)));
  EXPECT_EQ(Box(), "") << "a failed save shows no success";

  EXPECT_TRUE(Await(gateway->UpdatePVPFormation(team, false, false)));
  // The empty team made no call, so the failed save is entry 0 and this one entry 1. ASSERT guards
  // the indexing below.
  ASSERT_EQ(client->rpcCalls().size(), 2u);
  EXPECT_EQ(client->rpcCalls()[1].payload,
            R"({"team_state":"ATTACK","dragon_ids":["d-1","","","","","","","",""]})");
  EXPECT_TRUE(LogContains("team_state : ATTACK"));
  EXPECT_EQ(Box(), "") << "no popup asked for";

  EXPECT_TRUE(Await(gateway->UpdatePVPFormation(team, true, true)));
  EXPECT_NE(client->rpcCalls()[2].payload->find(R"("team_state":"DEFENSE")"), std::string::npos);
  EXPECT_EQ(Box(), "Update Formation / Update Formation Success!");
}

TEST_F(ArenaFunctions, RepliesAreLoggedUnderTheirLabels) {
  client->ReplyTo("join_arena_battle", R"({"success":true})");
  // Both teams arrive without slots, which also brings out the log line about making nine of them.
  client->ReplyTo("get_formation_of_user", R"({"defense_team":[],"attack_team":[]})");
  client->ReplyTo("start_battle", R"({"Result":{}})");
  Await(gateway->JoinArena());
  Await(gateway->FetchDataPVPFormation());
  Await(gateway->FetchPVPBattle("a-9"));
  EXPECT_TRUE(LogContains(R"(fetch : {"success":true})"));
  EXPECT_TRUE(LogContains(R"(get formation : {"defense_team":[],"attack_team":[]})"));
  EXPECT_TRUE(LogContains("get formation : attack_team has 0 slots, made 9"));
  EXPECT_TRUE(LogContains(R"({"arena_id":"a-9","battleMode":"PVP_ARENA"})"));
  EXPECT_TRUE(LogContains(R"(fetch battle: {"Result":{}})"));
}

}  // namespace
