/*
 * Runs the inventory, online-gift and user-search calls of the gateway against a scripted client
 * and checks both ends: the request that went out and the answer, message box and log line that
 * came back. Most of it is one table: a Case names the function and the kind of reply, its run
 * function makes the call and turns the answer into text through a Summary overload, and a single
 * test body compares the results. A reply has to be scripted before the call that consumes it.
 * Separate tests hold what a row cannot express: standard-output lines, rows of unknown kinds,
 * time zones, and the GameDataManager fetch with its overlay and callbacks.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "backend/functions/GiftStart.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/InventoryType.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/UserInfo.h"
#include "backend/records/WireDateTime.h"
#include "backend/state/GameDataManager.h"
#include "platform/json/RawJson.h"
#include "tests/backend/functions/WorldGatewayFixture.h"
#include "tests/support/CaseNames.h"

namespace {
using namespace world_test;
using QV::Inventory::InventoryType;
using QV::Inventory::MiscMetadataServer;

// An absent answer reads "none", so it cannot be mistaken for an inventory whose three lists are
// empty, which reads "misc=0 body_part=0 skill=0".
std::string Summary(const std::optional<QV::Inventory::ResponseInventoryServer>& inventory) {
  if (!inventory) return "none";
  return "misc=" + std::to_string(inventory->misc.size()) +
         " body_part=" + std::to_string(inventory->body_part.size()) +
         " skill=" + std::to_string(inventory->skill.size());
}

// The action's answer is not optional: even a call that got no reply yields a status and a
// message, so all three parts are shown. kActionReply gives "true|Chest opened|1", the last part
// being the number of rows.
std::string Summary(const QV::Inventory::InventoryActionReply& reply) {
  return std::string(reply.status ? "true" : "false") + "|" + reply.message + "|" +
         std::to_string(reply.data.size());
}

std::string Summary(const QV::OnlineGift::OnlineGiftItemServer& gift) {
  std::string start = "-";
  // Compares moments, not texts, so the result does not depend on the time zone of the machine. A
  // start at another moment reads "other", which no table row expects, so a wrongly read start
  // fails its row.
  if (gift.start_at) start = *gift.start_at == ParseWireDateTime("2026-12-26T10:00:00Z") ? "10:00Z" : "other";
  return std::to_string(gift.order) + ":" + gift.name + ":" + std::to_string(static_cast<int>(gift.status)) +
         ":" + start;
}

// Puts a comma after each gift, the last included. An empty page therefore reads "list:" and stays
// distinct from "none", the text for no page.
std::string Summary(const std::optional<QV::OnlineGift::ResponseOnlineGiftServer>& page) {
  if (!page) return "none";
  std::string out = "list:";
  for (const auto& gift : page->data) out += Summary(gift) + ",";
  return out;
}

// The plain gift overload above takes the dereferenced value by exact match. Without it, the value
// would convert back to an optional and this function would call itself without end.
std::string Summary(const std::optional<QV::OnlineGift::OnlineGiftItemServer>& gift) {
  return gift ? Summary(*gift) : "none";
}

// Shows the usernames alone; an empty list gives "list:", so "nobody found" and "no answer" stay
// apart.
std::string Summary(const std::optional<std::vector<UserInfo>>& users) {
  if (!users) return "none";
  std::string out = "list:";
  for (const auto& user : *users) out += user.username + ",";
  return out;
}

// The argument behind the action requests. Its id and its {"min":1} reappear in kActionRequest, so
// a change here needs the same change there.
MiscMetadataServer Chest() {
  MiscMetadataServer data;
  data.id = "c-1";
  data.data = json::RawJson(boost::json::parse(R"({"min":1})"));
  return data;
}

// One misc row and two empty lists, which Summary turns into "misc=1 body_part=0 skill=0". The
// row's inner data is null here, while Chest() carries an object in that place.
constexpr const char* kInventory =
    R"({"misc":[{"type":"vyre_small_chest","name":"Chest","amount":2,"description":"","data":{"id":"c-1","data":null},"actions":["open_chest"]}],"body_part":[],"skill":[]})";
// The row's "data" is a bare number, where the inventory row above has an object, so the good case
// also shows that this shape is accepted.
constexpr const char* kActionReply =
    R"({"status":true,"message":"Chest opened","data":[{"type":"vyre","name":"Vyre","amount":3,"description":"","data":3,"actions":[]}]})";
// Three gifts in the order 2, 1, 3, so a sorted list would show. Their starts cover a real time,
// an empty text and an absent key; the last two both have to read as no start.
constexpr const char* kGifts =
    R"([{"start_at":"2026-12-26T10:00:00Z","amount":10,"order":2,"time_delay":600,"name":"stamina","status":1},)"
    R"({"start_at":"","amount":500,"order":1,"time_delay":300,"name":"gold","status":0},)"
    R"({"amount":1,"order":3,"time_delay":1800,"name":"vyre_small_chest","status":2}])";
// What StartInventoryAction has to send for RunAction's arguments: the type as a name, and the
// metadata with its own data nested inside.
constexpr const char* kActionRequest =
    R"({"action":"open_chest","type":"vyre_small_chest","data":{"id":"c-1","data":{"min":1}}})";

// One table row: what the client is told to answer, which call is made, and what has to be seen in
// the request, the answer, the box and the log.
struct Case {
  const char* name;
  const char* functionId;
  Outcome outcome;
  // Filled in for Outcome::Reply rows; the other outcomes leave it empty.
  std::string reply;  // the good reply
  std::function<std::string(WorldGateway&)> run;
  // Absent for the inventory, gift and claim calls, which take no arguments and are expected to
  // send no payload.
  std::optional<std::string> payload;  // the request sent
  std::string answer;                  // the summary of the answer
  // A prefix is enough, since the row for a malformed inventory pins just the "Failed / " start of
  // the box and not the words that follow.
  std::string boxPrefix;               // "" when no box may show
  // An empty text means the log is not looked at, not that nothing was logged.
  std::string line;                    // a log or standard-output line that must be written
};
QV_PRINT_CASE(Case, c.name)

std::string RunInventory(WorldGateway& t) {
  return Summary(t.Await(t.gateway->GetUserInventory()));
}
// Uses the same arguments on each run, which is why the action rows can share kActionRequest.
std::string RunAction(WorldGateway& t) {
  return Summary(
      t.Await(t.gateway->StartInventoryAction("open_chest", InventoryType::vyre_small_chest, Chest())));
}
std::string RunGifts(WorldGateway& t) {
  return Summary(t.Await(t.gateway->GetUserOnlineGift()));
}
std::string RunClaim(WorldGateway& t) {
  return Summary(t.Await(t.gateway->ClaimUserOnlineGift()));
}
// The keyword holds a quote and ends in the first two bytes of a three-byte UTF-8 character.
// kFindRequest expects the quote escaped and the two stray bytes turned into a single replacement
// character (EF BF BD), so the request stays valid UTF-8.
std::string RunFind(WorldGateway& t) {
  return Summary(t.Await(t.gateway->FindUserInfo("Br\"an \xE2\x82")));
}

// The action's answer for an empty reply, a null reply, a refusal and an unreachable server:
// status false, this fixed message, no rows. A malformed reply differs, as its message is the
// parser's, so it has a test of its own below.
const std::string kNoReply = "false|No reply from the server.|0";
// The keyword escaped, its cut-short character replaced.
const std::string kFindRequest = "{\"username\":\"Br\\\"an \xEF\xBF\xBD\"}";

// Adds the table parameter to the shared fixture; the TEST_F cases further down use WorldGateway
// directly and need no Case.
class InventoryFunctions : public WorldGateway, public ::testing::WithParamInterface<Case> {};

TEST_P(InventoryFunctions, RequestAnswerBoxAndLogPerReply) {
  const Case& c = GetParam();
  Script(c.functionId, c.outcome, c.reply);
  EXPECT_EQ(c.run(*this), c.answer);
  // One call is expected on failing rows as well, so a failure must not lead to a second request.
  ExpectOneCall(c.functionId, c.payload);
  // The empty prefix needs its own branch: every text starts with an empty prefix, so the
  // comparison below would accept whatever box was shown.
  if (c.boxPrefix.empty()) {
    EXPECT_EQ(Box(), "");
  } else {
    // rfind with position 0 tests the very start of the text and nowhere else, so the result 0
    // means "begins with".
    EXPECT_EQ(Box().rfind(c.boxPrefix, 0), 0u) << Box();
  }
  if (!c.line.empty()) {
    EXPECT_TRUE(LogContains(c.line)) << c.line;
  }
}

// Most failing rows of one function share the same answer, so what tells them apart is the box and
// the log. A malformed inventory is the one row that expects a box; malformed gifts, claims and
// searches expect none.
INSTANTIATE_TEST_SUITE_P(
    Table, InventoryFunctions,
    ::testing::Values(
        Case{"InventoryGood", "get_user_inventory", Outcome::Reply, kInventory, RunInventory, std::nullopt,
             "misc=1 body_part=0 skill=0", "", "API : get_user_inventory"},
        Case{"InventoryEmpty", "get_user_inventory", Outcome::Empty, "", RunInventory, std::nullopt, "none",
             "", ""},
        Case{"InventoryNullShowsNoBox", "get_user_inventory", Outcome::Null, "", RunInventory, std::nullopt,
             "none", "", ""},
        Case{"InventoryMalformedShowsFailed", "get_user_inventory", Outcome::Malformed, "", RunInventory,
             std::nullopt, "none", "Failed / ", ""},
        Case{"InventoryRefusal", "get_user_inventory", Outcome::Refused, "", RunInventory, std::nullopt,
             "none", "", std::string("Exception : ") + kRefusalMessage},
        Case{"InventoryFailure", "get_user_inventory", Outcome::Unreachable, "", RunInventory, std::nullopt,
             "none", "", std::string("Error: ") + kFailureMessage},
        Case{"ActionGood", "start_user_inventory_actions", Outcome::Reply, kActionReply, RunAction,
             kActionRequest, "true|Chest opened|1", "", ""},
        Case{"ActionRefusedInTheEnvelopeIsPassedOn", "start_user_inventory_actions", Outcome::Reply,
             R"({"status":false,"message":"not enough chests","data":[]})", RunAction, kActionRequest,
             "false|not enough chests|0", "", ""},
        Case{"ActionEmpty", "start_user_inventory_actions", Outcome::Empty, "", RunAction, kActionRequest,
             kNoReply, "", ""},
        Case{"ActionNull", "start_user_inventory_actions", Outcome::Null, "", RunAction, kActionRequest,
             kNoReply, "", ""},
        Case{"ActionRefusal", "start_user_inventory_actions", Outcome::Refused, "", RunAction, kActionRequest,
             kNoReply, "", std::string("Exception : ") + kRefusalMessage},
        Case{"ActionFailure", "start_user_inventory_actions", Outcome::Unreachable, "", RunAction,
             kActionRequest, kNoReply, "", std::string("Error: ") + kFailureMessage},
        Case{"GiftsGoodKeepOrderAndStarts", "get_user_online_gifts", Outcome::Reply, kGifts, RunGifts,
             std::nullopt, "list:2:stamina:1:10:00Z,1:gold:0:-,3:vyre_small_chest:2:-,", "", ""},
        Case{"GiftsUnreadableStartIsNone", "get_user_online_gifts", Outcome::Reply,
             R"([{"start_at":"yesterday","amount":1,"order":1,"time_delay":5,"name":"gold","status":1}])",
             RunGifts, std::nullopt, "none", "", "'yesterday' was not recognized as a valid DateTime."},
        Case{"GiftsEmpty", "get_user_online_gifts", Outcome::Empty, "", RunGifts, std::nullopt, "none", "",
             ""},
        Case{"GiftsNull", "get_user_online_gifts", Outcome::Null, "", RunGifts, std::nullopt, "none", "", ""},
        Case{"GiftsMalformed", "get_user_online_gifts", Outcome::Malformed, "", RunGifts, std::nullopt,
             "none", "", ""},
        Case{"GiftsRefusal", "get_user_online_gifts", Outcome::Refused, "", RunGifts, std::nullopt, "none",
             "", std::string("Exception : ") + kRefusalMessage},
        Case{"GiftsFailure", "get_user_online_gifts", Outcome::Unreachable, "", RunGifts, std::nullopt,
             "none", "", ""},
        Case{"ClaimAnswersTheFirstOfTwo", "claim_user_online_gifts", Outcome::Reply, kGifts, RunClaim,
             std::nullopt, "2:stamina:1:10:00Z", "", ""},
        Case{"ClaimOfNoGiftIsNone", "claim_user_online_gifts", Outcome::Reply, "[]", RunClaim, std::nullopt,
             "none", "", "Claim online gift failed: the reply holds no gift."},
        Case{"ClaimEmpty", "claim_user_online_gifts", Outcome::Empty, "", RunClaim, std::nullopt, "none", "",
             ""},
        Case{"ClaimNull", "claim_user_online_gifts", Outcome::Null, "", RunClaim, std::nullopt, "none", "",
             ""},
        Case{"ClaimMalformed", "claim_user_online_gifts", Outcome::Malformed, "", RunClaim, std::nullopt,
             "none", "", ""},
        Case{"ClaimFailure", "claim_user_online_gifts", Outcome::Unreachable, "", RunClaim, std::nullopt,
             "none", "", ""},
        Case{"FindGoodEscapesTheKeyword", "find_user", Outcome::Reply,
             R"([{"username":"Brannoc","id":"u-9"}])", RunFind, kFindRequest, "list:Brannoc,", "", ""},
        Case{"FindNobodyIsAnEmptyList", "find_user", Outcome::Reply, "[]", RunFind, kFindRequest, "list:", "",
             ""},
        Case{"FindEmpty", "find_user", Outcome::Empty, "", RunFind, kFindRequest, "none", "", ""},
        Case{"FindNull", "find_user", Outcome::Null, "", RunFind, kFindRequest, "none", "", ""},
        Case{"FindMalformed", "find_user", Outcome::Malformed, "", RunFind, kFindRequest, "none", "", ""},
        Case{"FindRefusal", "find_user", Outcome::Refused, "", RunFind, kFindRequest, "none", "",
             std::string("Exception : ") + kRefusalMessage}),
    testing_support::CaseName());

// A malformed action reply still gives a full answer: status false, no rows, and the parse error
// as the message. The same text goes to the standard output as one line.
TEST_F(WorldGateway, UnreadableActionOrUserReplyIsWrittenToTheStandardOutput) {
  Script("start_user_inventory_actions", Outcome::Malformed, "");
  const auto reply =
      Await(gateway->StartInventoryAction("open_chest", InventoryType::vyre_small_chest, Chest()));
  EXPECT_FALSE(reply.status);
  EXPECT_FALSE(reply.message.empty()) << "the parse error's message";
  EXPECT_TRUE(reply.data.empty());
  // Fatal, because the next line reads the first element.
  ASSERT_EQ(stdoutLines().size(), 1u);
  EXPECT_EQ(stdoutLines()[0], reply.message);

  Script("find_user", Outcome::Malformed, "");
  EXPECT_FALSE(Await(gateway->FindUserInfo("x")).has_value());
  // The lines add up over the test: one from the action above and one from this search.
  EXPECT_EQ(stdoutLines().size(), 2u);
}

// A row of a kind the client does not know reads without its kind; the reply's other rows,
// and the rest of that row, still read.
TEST_F(WorldGateway, RowOfAnUnknownKindLosesOnlyItsKind) {
  // The unknown kind comes first and a known one second, so the test shows that reading goes on
  // after the odd row.
  client->ReplyTo("get_user_inventory",
                  R"({"misc":[{"type":"mystery_box","name":"Odd","amount":5},{"type":"gold","name":"Gold","amount":9}],)"
                  R"("body_part":[],"skill":[]})");
  const auto inventory = Await(gateway->GetUserInventory());
  ASSERT_TRUE(inventory.has_value());
  // Fatal, because both rows are indexed below.
  ASSERT_EQ(inventory->misc.size(), 2u);
  EXPECT_EQ(inventory->misc[0].name, "Odd");
  EXPECT_EQ(inventory->misc[0].amount, 5);
  EXPECT_EQ(inventory->misc[1].type, InventoryType::gold);
  // The log line names the row, the list it stood in and the text that was not understood.
  EXPECT_TRUE(LogContains("Inventory row \"Odd\" in misc: unknown kind \"mystery_box\", read without it"));

  // The same rule for rows an action hands out. The first row has neither a known kind nor a name
  // and still counts, hence 2 in the summary.
  client->ReplyTo("start_user_inventory_actions",
                  R"({"status":true,"message":"","data":[{"type":"relic","amount":1},{"type":"vyre","amount":3}]})");
  const auto made = Await(gateway->StartInventoryAction("open_chest", InventoryType::vyre_small_chest, Chest()));
  EXPECT_EQ(Summary(made), "true||2");
  EXPECT_EQ(made.data[1].type, InventoryType::vyre);
}

TEST_F(WorldGateway, ActionTypeTravelsAsItsMemberName) {
  client->ReplyTo("start_user_inventory_actions", kActionReply);
  // std::pair deduces const char* for both names, so the two elements have one type and the braced
  // list can be looped over.
  for (auto [type, name] :
       {std::pair{InventoryType::vyre, "vyre"},
        std::pair{InventoryType::dragon_bodypart_rare_chest, "dragon_bodypart_rare_chest"}}) {
    // The answer is ignored; this test is about the request alone.
    Await(gateway->StartInventoryAction("use", type, MiscMetadataServer{}));
    // The closing quote is part of the search text. Without it, "vyre" would also match a request
    // that carries "vyre_small_chest".
    EXPECT_NE(client->rpcCalls().back().payload->find(std::string("\"type\":\"") + name + "\""),
              std::string::npos);
  }
}

// The device's time zone for one scope (a POSIX TZ rule, no zone files needed).
class ScopedTimeZone {
 public:
  // Copies the old value before setenv, since the pointer getenv returns may not survive a change
  // to the variable. The change holds for the whole process until the object goes away.
  explicit ScopedTimeZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", rule, 1);
    // Makes the C library take over the new TZ value; the destructor calls it again for the
    // restored one.
    tzset();
  }
  // Tells "was not set" from "was set to an empty text": the first is undone by removing the
  // variable, the second by writing the empty text back.
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // A copy would restore the old zone a second time, perhaps while the first object's scope is
  // still running.
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

// A gift without a start gives a default local time, so callers can compare without dereferencing
// an empty optional.
engine::LocalDateTime LocalOf(const QV::OnlineGift::OnlineGiftItemServer& gift) {
  return gift.start_at ? engine::LocalDateTime::FromTimePoint(*gift.start_at) : engine::LocalDateTime{};
}

// The start is an ISO-8601 date-time taken to the device's local time, to the second: in a
// zone seven hours east of UTC, 10:00 UTC is 17:00, 12:00 at +02:00 is 17:00, and a time
// without a zone is already local. The list and the claim read it alike.
TEST_F(WorldGateway, GiftStartsAreTakenToTheDevicesLocalTime) {
  // POSIX counts the offset from local time towards UTC, so the sign looks reversed: "UTC-7" is
  // seven hours ahead of UTC.
  const ScopedTimeZone eastOfUtc("UTC-7");
  const engine::LocalDateTime five{2026, 12, 26, 17, 0, 0};
  client->ReplyTo("get_user_online_gifts", R"([{"start_at":"2026-12-26T10:00:00.750Z","order":1,"status":1},)"
                                           R"({"start_at":"2026-12-26T12:00:00+02:00","order":2,"status":2},)"
                                           R"({"start_at":"2026-12-26T17:00:00","order":3,"status":2}])");
  const auto page = Await(gateway->GetUserOnlineGift());
  ASSERT_TRUE(page.has_value());
  ASSERT_EQ(page->data.size(), 3u);
  for (const auto& gift : page->data) {
    // Adds the gift's order to a failure message, since the three rows are checked by the same
    // line.
    SCOPED_TRACE(gift.order);
    EXPECT_EQ(LocalOf(gift), five);
  }
  // The reply said 10:00:00.750, so the fraction is cut off rather than kept or rounded up to the
  // next second.
  EXPECT_EQ(page->data[0].start_at, ParseWireDateTime("2026-12-26T10:00:00Z")) << "whole seconds";

  // Scripted replies are answered in turn.
  client->ReplyTo("claim_user_online_gifts",
                  R"([{"start_at":"2026-12-26T10:00:00.750Z","order":1,"status":0}])");
  // Used by the second claim below; its day-first text is no ISO form, so that claim has to answer
  // nothing.
  client->ReplyTo("claim_user_online_gifts", R"([{"start_at":"26/12/2026 10:00","order":1,"status":0}])");
  const auto claimed = Await(gateway->ClaimUserOnlineGift());
  ASSERT_TRUE(claimed.has_value());
  EXPECT_EQ(LocalOf(*claimed), five);
  // The list and the claim got the same text, and they must arrive at the same moment, not just at
  // the same local time.
  EXPECT_EQ(claimed->start_at, page->data[0].start_at);

  EXPECT_FALSE(Await(gateway->ClaimUserOnlineGift()).has_value()) << "not ISO-8601";
  EXPECT_TRUE(LogContains("'26/12/2026 10:00' was not recognized as a valid DateTime."));
}

TEST(GiftStart, ReadsIsoTextsIntoLocalTimeAndRefusesOthers) {
  const ScopedTimeZone eastOfUtc("UTC-7");
  // An empty text means "no start" and is not an error, unlike the unreadable texts at the end,
  // which throw.
  EXPECT_FALSE(backend_functions::ReadGiftStart("").has_value());
  const auto start = backend_functions::ReadGiftStart("2026-12-31T20:30:15.999Z");
  ASSERT_TRUE(start.has_value());
  // 20:30:15 UTC plus seven hours is 03:30:15 on the next day, which here also crosses into the
  // next month and year. The .999 is dropped. The outer parentheses keep the macro from splitting
  // the braces at their commas.
  EXPECT_EQ(start->local, (engine::LocalDateTime{2027, 1, 1, 3, 30, 15})) << "the next day on the device";
  EXPECT_EQ(start->moment, ParseWireDateTime("2026-12-31T20:30:15Z"));
  // The two halves of the result must describe one instant: converting the moment gives the local
  // time again.
  EXPECT_EQ(engine::LocalDateTime::FromTimePoint(start->moment), start->local);
  EXPECT_THROW(backend_functions::ReadGiftStart("yesterday"), std::invalid_argument);
  // Well formed, but February has no 30th day, so the calendar is checked as well as the pattern.
  EXPECT_THROW(backend_functions::ReadGiftStart("2026-02-30T10:00:00Z"), std::invalid_argument);
}

// The holder's fetch: the overlay around it, and exactly one of the two callbacks.
class HolderInventoryFetch : public WorldGateway {
 public:
  // Adds the component whose fetch is under test to the fixture; the gateway and the overlay come
  // from the base.
  HolderInventoryFetch() {
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
  }
  GameDataManager* holder = nullptr;
  // Counters instead of flags, so that a callback run twice would show.
  int succeeded = 0;
  int failed = 0;
  std::optional<QV::Inventory::ResponseInventoryServer> handed;
  // With callbacks, each outcome bumps its counter and the reply is kept in handed. Without them,
  // two empty functions are passed, which the holder has to cope with.
  void Fetch(bool withCallbacks) {
    if (withCallbacks) {
      holder->GetUserInventory(
          [this](QV::Inventory::ResponseInventoryServer reply) {
            ++succeeded;
            handed = std::move(reply);
          },
          [this] { ++failed; });
    } else {
      holder->GetUserInventory({}, {});
    }
  }
  bool OverlayShown() const { return overlay->content->activeSelf(); }
};

TEST_F(HolderInventoryFetch, FailedUserInfoRefreshStillFetchesAndHandsTheReply) {
  client->FailTo("get_user_info");
  client->ReplyTo("get_user_inventory", kInventory);
  Fetch(true);
  // Checked before any waiting: the overlay is already up when the fetch returns.
  EXPECT_TRUE(OverlayShown());
  // Waits for either callback, so a wrong one shows at once in the counts below and not as a
  // timeout.
  ASSERT_TRUE(RunUntil([&] { return succeeded + failed > 0; }, 2.0));
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(Summary(handed), "misc=1 body_part=0 skill=0");
  EXPECT_FALSE(OverlayShown());
  // The user info goes first, and its failure does not stop the inventory request that follows.
  ASSERT_EQ(client->rpcCalls().size(), 2u);
  EXPECT_EQ(client->rpcCalls()[0].id, "get_user_info");
  EXPECT_EQ(client->rpcCalls()[1].id, "get_user_inventory");
}

TEST_F(HolderInventoryFetch, NoReplyRunsTheErrorCallbackOrNothing) {
  // A reply of "null" arrives without a transport error but holds no inventory, so it has to count
  // as a failed fetch.
  client->ReplyTo("get_user_info", "null");
  client->ReplyTo("get_user_inventory", "null");
  Fetch(true);
  ASSERT_TRUE(RunUntil([&] { return failed > 0; }, 2.0));
  EXPECT_EQ(succeeded, 0);
  EXPECT_FALSE(OverlayShown());

  Fetch(false);
  EXPECT_TRUE(OverlayShown());
  // No callback can signal the end here, so the test watches the calls: two from the first fetch
  // and two from this one make 4. The overlay test is needed too, because the fourth call is on
  // record before its reply has been handled.
  ASSERT_TRUE(RunUntil([&] { return client->rpcCalls().size() == 4u && !OverlayShown(); }, 2.0));
  EXPECT_EQ(failed, 1) << "without callbacks only the overlay shows and hides";
  EXPECT_EQ(Box(), "") << "a null inventory shows no box";
}

}  // namespace
