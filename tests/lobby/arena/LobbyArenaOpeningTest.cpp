// The arena's opening: its requests in order, what a failure at each step leaves, the rules of
// the opponent copy in the settings store, the refresh and the player's box.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/PlayerPrefs.h"
#include "tests/lobby/arena/ArenaFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using arena_test::ArenaTest;
using engine::PlayerPrefs;

// Checks the arena's opening, the opponent list it keeps in PlayerPrefs, and the refresh. The
// opening sends five requests one after another and stops at the first that fails. With the
// auto-refresh key at 0 it reads the stored list and skips the opponents call; with the key at 1
// or absent it asks the server. Replies must be scripted before the act that uses them, and the
// calls are compared from an index noted just before it. In every ending tested, the overlay must
// be down again.
constexpr const char* kOpening =
    "join_arena_battle,get_user_info,get_arena_opponents,get_formation_of_user,get_arena_number_of_refresh";

TEST_F(ArenaTest, OpeningAsksInOrderAndShowsTheOpponentsAndThePlayersBox) {
  const std::size_t from = RpcIds().size();
  Open();
  EXPECT_EQ(ArenaCallsFrom(from), kOpening);
  EXPECT_EQ(LastPayload("get_formation_of_user"), R"({"battle_mode":"PVP_ARENA"})");
  EXPECT_TRUE(holder->isInPvp);
  EXPECT_TRUE(arena->IsOpen());
  EXPECT_FALSE(OverlayShown());
  // The join reply gives the player's id as arena-5521, so that card has no fight button.
  EXPECT_EQ(Cards(), "arena-4410,arena-5521(own),arena-4417") << "the player's own entry cannot be fought";
  EXPECT_EQ(Text(arena->arenaRefreshTimeText), "(3 times remain)");
  EXPECT_EQ(Text(arena->playerName), "Vael");
  EXPECT_EQ(Text(arena->playerPower), "Power 4210");
  EXPECT_EQ(Text(arena->playerRanking), "Rank 38");
  // The count from the user info fetched by this opening, and not the 5 that the fixture put in
  // the holder.
  EXPECT_EQ(Text(arena->arenaTicket), "3");
  EXPECT_EQ(Text(arena->arenaTicket2), "3");
  EXPECT_TRUE(LogContains("HeroRace = Dark Elf")) << "the player's own race as the server wrote it";
  EXPECT_EQ(Box(), "");
}

TEST_F(ArenaTest, ASecondOpeningWhileTheFirstRunsSendsNothingMore) {
  arena->Show();
  arena->Show();
  ASSERT_TRUE(RunUntil([&] { return !arena->IsOpening(); }, 5.0));
  // The first and the last request are both counted: one each means that the second Show started
  // no opening of its own.
  EXPECT_EQ(CallsOf("join_arena_battle"), 1);
  EXPECT_EQ(CallsOf("get_arena_number_of_refresh"), 1);
}

TEST_F(ArenaTest, OpponentNamesAreEscapedAndAnEmptyOrBareListStillOpens) {
  // The entry has no level, power, rank or race either, so the card must also cope with absent
  // fields.
  Reply("get_arena_opponents",
        R"({"success":true,"error_message":"","data":{"ListOfRank":[{"Id":"x","Name":"<b>Bold</b>","DragonInfo":[]}]}})");
  Open();
  ASSERT_EQ(arena->opponentListItem.size(), 1u);
  EXPECT_EQ(arena->opponentListItem[0]->playerName->text.find("<b>"), std::string::npos)
      << arena->opponentListItem[0]->playerName->text;
  EXPECT_TRUE(LogContains("opponent x has no dragons"));

  // The first opening set the key to 0. Without this line the second would read the stored list
  // with "x" in it and never see the empty reply.
  PlayerPrefs::SetInt(LobbyArena::kAutoRefreshKey, 1);
  Reply("get_arena_opponents", arena_test::OpponentsReply({}));
  Open();
  EXPECT_EQ(Cards(), "") << "the last list's cards are gone";
  EXPECT_TRUE(LogContains("the opponent list is empty"));
  EXPECT_FALSE(OverlayShown());
}

// A failure at one step of the opening: the steps after it are not asked, the overlay comes
// down and the cards of the opening before stay.
struct FailedStep {
  const char* name;
  const char* function;
  bool refused;           // the server answers success false instead of the call failing
  const char* callsMade;  // the arena's calls of the failed opening
  bool flagAfter;         // the arena flag once it has stopped
  const char* box;
  // "AutoRefreshArena" once it has stopped: 0 only once the opponents came, so that a failed
  // fetch is tried again by the next opening.
  int autoRefreshAfter;
};
QV_PRINT_CASE(FailedStep, c.name)

class ArenaFailedOpening : public ArenaTest, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(ArenaFailedOpening, StopsThereWithTheOverlayDown) {
  const FailedStep& c = GetParam();
  // A good opening first, so that there are cards on screen for the failed one to keep.
  Open();
  ASSERT_EQ(Cards(), "arena-4410,arena-5521(own),arena-4417");
  PlayerPrefs::SetInt(LobbyArena::kAutoRefreshKey, 1);  // the opponents from the server again
  // A list that must never be shown: arena-9 among the cards would mean that a failed opening had
  // redrawn them.
  Reply("get_arena_opponents", arena_test::OpponentsReply({"arena-9"}));
  // A refusal is an answer with a message, which goes into the box. A failed call brings no
  // message, and those cases expect no box.
  if (c.refused) {
    Reply(c.function, R"({"success":false,"error_message":"Arena closed","code":400})");
  } else {
    Fail(c.function);
  }
  const std::size_t from = RpcIds().size();
  Open();
  EXPECT_EQ(ArenaCallsFrom(from), c.callsMade);
  // Only a failed or refused join clears the flag; once the player has joined, later failures
  // leave it set.
  EXPECT_EQ(holder->isInPvp, c.flagAfter);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(arena->IsOpen()) << "the panel stays with what it showed";
  // In TeamsFail and RefreshCountFails the list with arena-9 has already arrived, yet the old
  // cards stay: the cards are redrawn only when the last request has succeeded.
  EXPECT_EQ(Cards(), "arena-4410,arena-5521(own),arena-4417");
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(PlayerPrefs::GetInt(LobbyArena::kAutoRefreshKey, -1), c.autoRefreshAfter);
}

// The last number follows from where the opening stops. The key is set to 1 before it:
// OpponentsFail ends before a list came, so it stays 1, while TeamsFail ends one step later and
// finds it at 0.
INSTANTIATE_TEST_SUITE_P(
    Steps, ArenaFailedOpening,
    ::testing::Values(
        FailedStep{"JoinFails", "join_arena_battle", false, "join_arena_battle", false, "", 1},
        FailedStep{"JoinRefused", "join_arena_battle", true, "join_arena_battle", false, "Error|Arena closed", 1},
        FailedStep{"UserInfoFails", "get_user_info", false, "join_arena_battle,get_user_info", true, "", 1},
        FailedStep{"OpponentsRefused", "get_arena_opponents", true,
                   "join_arena_battle,get_user_info,get_arena_opponents", true, "Error|Arena closed", 1},
        FailedStep{"OpponentsFail", "get_arena_opponents", false,
                   "join_arena_battle,get_user_info,get_arena_opponents", true, "", 1},
        FailedStep{"TeamsFail", "get_formation_of_user", false,
                   "join_arena_battle,get_user_info,get_arena_opponents,get_formation_of_user", true, "", 0},
        FailedStep{"RefreshCountFails", "get_arena_number_of_refresh", false, kOpening, true, "", 0}),
    testing_support::CaseName());

TEST_F(ArenaTest, TheErrorBoxOfARefusedJoinReturnsToTheHub) {
  Reply("join_arena_battle", R"({"success":false,"error_message":"Arena closed"})");
  // Entered from the hub, so the hub shown at the end is a real return.
  hub->OnOpenArena();
  ASSERT_TRUE(RunUntil([&] { return !arena->IsOpening(); }, 5.0));
  ASSERT_EQ(Box(), "Error|Arena closed");
  // Closing the box is what leads back. Until then the arena stays open behind it, as the
  // JoinRefused case expects.
  CloseBox();
  RunFor(0.2);
  EXPECT_FALSE(arena->IsOpen());
  EXPECT_TRUE(hub->IsShown());
  EXPECT_FALSE(OverlayShown());
}

// Where the opponents of an opening come from.
struct CacheCase {
  const char* name;
  int autoRefresh;    // -1: the key absent
  const char* cache;  // nullptr: the key absent
  bool fromServer;
  const char* cards;
  const char* cacheAfter;  // nullptr: absent
};
QV_PRINT_CASE(CacheCase, c.name)

class ArenaOpponentCopy : public ArenaTest, public ::testing::WithParamInterface<CacheCase> {};

// These live at namespace scope because the cases keep c_str() pointers into them, which are valid
// only as long as the strings exist.
const std::string kStoredCopy = arena_test::OpponentsReply({"arena-7"});
const std::string kServerList = arena_test::OpponentsReply({"arena-4410", "arena-5521", "arena-4417"});

TEST_P(ArenaOpponentCopy, OpeningTakesTheOpponentsFromTheRightPlace) {
  const CacheCase& c = GetParam();
  // A case with -1 writes nothing, which is different from 0: an absent key makes the opening ask
  // the server.
  if (c.autoRefresh >= 0) PlayerPrefs::SetInt(LobbyArena::kAutoRefreshKey, c.autoRefresh);
  if (c.cache != nullptr) PlayerPrefs::SetString(LobbyArena::kOpponentCacheKey, c.cache);
  Open();
  EXPECT_EQ(CallsOf("get_arena_opponents"), c.fromServer ? 1 : 0);
  EXPECT_EQ(Cards(), c.cards);
  // The key ends at 0 in all the cases, whether the list came from the server or from the copy.
  EXPECT_EQ(PlayerPrefs::GetInt(LobbyArena::kAutoRefreshKey, 1), 0);
  // A server list is stored when the key was 1 or absent. When the key was 0 and no copy could be
  // read, the server's list is shown but not stored, and a damaged copy is removed.
  EXPECT_EQ(PlayerPrefs::HasKey(LobbyArena::kOpponentCacheKey), c.cacheAfter != nullptr);
  if (c.cacheAfter != nullptr) {
    EXPECT_EQ(PlayerPrefs::GetString(LobbyArena::kOpponentCacheKey), c.cacheAfter);
  }
  EXPECT_EQ(CallsOf("get_arena_number_of_refresh"), 1) << "the opening went on to its end";
}

// For example, ZeroWithoutACopy starts with the key at 0 and no copy: one call is made, three
// cards are shown, and the key is still 0 with nothing stored, so another opening would ask the
// server again.
INSTANTIATE_TEST_SUITE_P(
    Rules, ArenaOpponentCopy,
    ::testing::Values(
        CacheCase{"KeyAbsentAsksTheServerAndKeepsTheReply", -1, nullptr, true,
                  "arena-4410,arena-5521(own),arena-4417", kServerList.c_str()},
        CacheCase{"OneAsksTheServerOverTheCopy", 1, kStoredCopy.c_str(), true,
                  "arena-4410,arena-5521(own),arena-4417", kServerList.c_str()},
        CacheCase{"ZeroReadsTheCopy", 0, kStoredCopy.c_str(), false, "arena-7", kStoredCopy.c_str()},
        CacheCase{"ZeroWithoutACopyAsksTheServerAndKeepsNothing", 0, nullptr, true,
                  "arena-4410,arena-5521(own),arena-4417", nullptr},
        CacheCase{"ACopyThatDoesNotReadIsDropped", 0, "{not json", true,
                  "arena-4410,arena-5521(own),arena-4417", nullptr},
        CacheCase{"ACopyOfTheWrongShapeIsDropped", 0, R"({"data":{"ListOfRank":7}})", true,
                  "arena-4410,arena-5521(own),arena-4417", nullptr}),
    testing_support::CaseName());

TEST_F(ArenaTest, ADroppedCopyIsLogged) {
  // The key must be 0 here; with 1 the opening goes to the server without reading the copy, and
  // nothing would be logged.
  PlayerPrefs::SetInt(LobbyArena::kAutoRefreshKey, 0);
  PlayerPrefs::SetString(LobbyArena::kOpponentCacheKey, "{not json");
  Open();
  EXPECT_TRUE(LogContains("the stored copy does not read; dropped"));
}

TEST_F(ArenaTest, TheSecondOpeningReadsTheCopyTheFirstKept) {
  Open();
  Open();
  // One call for two openings: the first stored the reply and set the key to 0, which sends the
  // second to the copy.
  EXPECT_EQ(CallsOf("get_arena_opponents"), 1);
  EXPECT_EQ(Cards(), "arena-4410,arena-5521(own),arena-4417");
}

// ---- the refresh ----

TEST_F(ArenaTest, RefreshShowsTheNewOpponentsThenSpendsOne) {
  Open();
  Reply("get_arena_opponents", arena_test::OpponentsReply({"arena-8", "arena-9"}));
  const std::size_t from = RpcIds().size();
  arena->RefreshOpponent();
  arena->RefreshOpponent();  // a second press while it runs
  ASSERT_TRUE(RunUntil([&] { return !arena->IsRefreshing(); }, 5.0));
  Step();  // the overlay comes down at the end of the frame
  // The list is fetched before the refresh is spent, so a failed fetch costs the player nothing.
  EXPECT_EQ(ArenaCallsFrom(from), "get_arena_opponents,update_arena_number_of_refresh");
  EXPECT_EQ(Cards(), "arena-8,arena-9");
  // After a spend the label ends in "remaining", while the opening writes "remain", so the two
  // texts are not interchangeable in these checks.
  EXPECT_EQ(Text(arena->arenaRefreshTimeText), "(2 times remaining)") << "the server's number";
  // The refreshed list replaces the stored one, so the next opening shows these opponents and not
  // those from before the refresh.
  EXPECT_EQ(PlayerPrefs::GetString(LobbyArena::kOpponentCacheKey), arena_test::OpponentsReply({"arena-8", "arena-9"}));
  EXPECT_EQ(PlayerPrefs::GetInt(LobbyArena::kAutoRefreshKey, 1), 0) << "the key is left as it was";
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Box(), "");
}

struct RefreshCase {
  const char* name;
  int left;               // the refreshes left at the opening
  bool opponentsFail;
  const char* spendReply;
  const char* calls;
  const char* cards;
  const char* box;
  const char* counter;
};
QV_PRINT_CASE(RefreshCase, c.name)

class ArenaRefusedRefresh : public ArenaTest, public ::testing::WithParamInterface<RefreshCase> {};

TEST_P(ArenaRefusedRefresh, EndsWithTheOverlayDown) {
  const RefreshCase& c = GetParam();
  // Scripted before Open, because the opening is what reads the number of refreshes left.
  Reply("get_arena_number_of_refresh", arena_test::RefreshReply(c.left));
  Open();
  Reply("get_arena_opponents", arena_test::OpponentsReply({"arena-8"}));
  // Comes after the Reply for the same function, because the later setting is the one that holds.
  if (c.opponentsFail) Fail("get_arena_opponents");
  Reply("update_arena_number_of_refresh", c.spendReply);
  holder->arenaInfo->arenaMessage = "An earlier refusal";  // never this spend's answer
  const std::size_t from = RpcIds().size();
  arena->RefreshOpponent();
  // With no refresh left nothing is started, so this wait ends at once.
  ASSERT_TRUE(RunUntil([&] { return !arena->IsRefreshing(); }, 5.0));
  RunFor(0.1);
  EXPECT_EQ(ArenaCallsFrom(from), c.calls);
  // Where only the spend goes wrong, arena-8 is already on screen and stays there; the old cards
  // are not put back.
  EXPECT_EQ(Cards(), c.cards);
  EXPECT_EQ(Box(), c.box);
  // The counter changes only on an accepted spend: ServerRefusesTheSpend sends numberOfRefresh 0,
  // and the label still says 2.
  EXPECT_EQ(Text(arena->arenaRefreshTimeText), c.counter);
  EXPECT_FALSE(OverlayShown());
}

// An answer with a message shows that message. A missing answer and one cut off in the middle of
// its JSON both give the connection text, and neither may show the earlier refusal left in
// arenaMessage.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArenaRefusedRefresh,
    ::testing::Values(
        RefreshCase{"NoneLeftSendsNothing", 0, false, "", "", "arena-4410,arena-5521(own),arena-4417",
                    "Error|Only 3 refresh per day", "(0 times remain)"},
        RefreshCase{"OpponentsFail", 2, true, "", "get_arena_opponents", "arena-4410,arena-5521(own),arena-4417", "",
                    "(2 times remain)"},
        RefreshCase{"ServerRefusesTheSpend", 2, false,
                    R"({"success":false,"error_message":"No refresh today","data":{"numberOfRefresh":0}})",
                    "get_arena_opponents,update_arena_number_of_refresh", "arena-8", "Error|No refresh today",
                    "(2 times remain)"},
        RefreshCase{"SpendGetsNoAnswer", 2, false, "", "get_arena_opponents,update_arena_number_of_refresh",
                    "arena-8", "Error|Can't connect to the server!", "(2 times remain)"},
        RefreshCase{"SpendAnswerDoesNotRead", 2, false, "{\"success\": ",
                    "get_arena_opponents,update_arena_number_of_refresh", "arena-8",
                    "Error|Can't connect to the server!", "(2 times remain)"}),
    testing_support::CaseName());

}  // namespace
