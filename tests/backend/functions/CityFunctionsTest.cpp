/*
 * Checks the city operations, whose results come back as return values: an envelope with status,
 * message and data, or an optional of one. The Run functions write that result as text, and the
 * table test compares it and the request with a row, and also checks whether anything went to the
 * standard output. No holder state is planted or read here. One more test checks that the building
 * reply is logged even when it gives no value.
 */
#include <gtest/gtest.h>

#include "backend/records/CityEnums.h"
#include "backend/records/CityRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/RpcResponse.h"
#include "platform/json/RawJson.h"
#include "tests/backend/functions/WorldGatewayFixture.h"
#include "tests/support/CaseNames.h"

namespace {
using namespace world_test;
using QV::Building::SpendAction;

class CityFunctions : public WorldGateway {};

// Writes status and message alone, so an accepted collect starts with "true|Collected", and a
// failure without a message ends in a bare bar, "false|".
template <class Reply>
std::string Envelope(const Reply& reply) {
  return std::string(reply.status ? "true" : "false") + "|" + reply.message;
}
// The cast to int cuts the fraction off and does not round, so a vyre of 335.5 reads as 335.
std::string Resources(const QV::Building::UserResourceReply& reply) {
  const auto& d = reply.data;
  return Envelope(reply) + "|" + std::to_string(static_cast<int>(d.gold)) + "," +
         std::to_string(static_cast<int>(d.iron)) + "," + std::to_string(static_cast<int>(d.wood)) + "," +
         std::to_string(static_cast<int>(d.vyre));
}
// Tells a missing value, "none", from a reply that arrived with an empty list, which would end in
// 0. For a reply with one building the last part is 1.
template <class Reply>
std::string Optional(const std::optional<Reply>& reply) {
  return reply ? Envelope(*reply) + "|" + std::to_string(reply->data.size()) : "none";
}

// The building list rows expect std::nullopt as payload and the building table rows an empty
// string, so the field has to keep the two apart.
struct Case {
  const char* name;
  const char* functionId;
  Outcome outcome;
  std::string reply;
  std::function<std::string(CityFunctions&)> run;
  std::optional<std::string> payload;
  std::string answer;
  bool writesStdout;  // the caught error goes to the standard output
};
QV_PRINT_CASE(Case, c.name)

std::string RunLeader(CityFunctions& t) {
  // The quote in the building id has to appear escaped in the request, as kLeaderRequest spells
  // out.
  return Envelope(t.Await(t.gateway->ChooseDragonLeader("d-1", "ub-\"2")));
}
std::string RunBuildings(CityFunctions& t) {
  return Optional(t.Await(t.gateway->FetchUserBuilding()));
}
std::string RunTable(CityFunctions& t) {
  return Optional(t.Await(t.gateway->GetBuildingInfo()));
}
std::string RunActive(CityFunctions& t) {
  // ACTIVE is given the building id too, but kActiveRequest holds only the action and the building
  // code. TIMESKIP, in the next function, sends all three.
  return Resources(t.Await(t.gateway->SpendUserResource(SpendAction::ACTIVE, "ub-101", "GOLD\"MINE")));
}
std::string RunSkip(CityFunctions& t) {
  return Resources(t.Await(t.gateway->SpendUserResource(SpendAction::TIMESKIP, "ub-101", "GOLD_MINE")));
}
std::string RunCollect(CityFunctions& t) {
  return Resources(t.Await(t.gateway->CollectUserResource("ub-\"101")));
}

const std::string kLeaderRequest = R"({"user_dragon_id":"d-1","user_building_id":"ub-\"2"})";
const std::string kActiveRequest = R"({"action": "ACTIVE", "building_code":"GOLD\"MINE"})";
const std::string kSkipRequest =
    R"({"action":"TIMESKIP","user_building_id":"ub-101","building_code":"GOLD_MINE"})";
const std::string kCollectRequest = R"({"user_building_id":"ub-\"101"})";
// Whole numbers come with and without a decimal point, and vyre with a fraction; Resources turns
// them into "13620,7900,8700,335".
const std::string kTotals =
    R"({"status":true,"message":"Collected","data":{"gold":13620.0,"iron":7900,"wood":8700,"vyre":335.5}})";
// What a caller gets when no usable reply came: status false, an empty message and four zeros, not
// an exception or a missing value.
const std::string kFailed = "false||0,0,0,0";

class CityTable : public CityFunctions, public ::testing::WithParamInterface<Case> {};

TEST_P(CityTable, RequestAndEnvelopePerReply) {
  const Case& c = GetParam();
  Script(c.functionId, c.outcome, c.reply);
  EXPECT_EQ(c.run(*this), c.answer);
  ExpectOneCall(c.functionId, c.payload);
  // Works in both directions: a row that expects output fails when there is none, and a row that
  // expects none fails when there is some.
  EXPECT_EQ(stdoutLines().empty(), !c.writesStdout);
  EXPECT_EQ(Box(), "") << "the city operations show nothing";
}

// Output is expected only where a reply arrived and could not be read: the malformed ones and the
// building of the unknown kind CASTLE, which turns the whole list into "none". Empty, null,
// refused and unreachable calls fail without output. A reply with status false is no such failure:
// its message is passed on, and with data null the totals read as zeros.
INSTANTIATE_TEST_SUITE_P(
    Table, CityTable,
    ::testing::Values(
        Case{"LeaderGood", "choose_dragon_leader", Outcome::Reply,
             R"({"status":true,"message":"Leader chosen","data":{"any":1}})", RunLeader, kLeaderRequest,
             "true|Leader chosen", false},
        Case{"LeaderRefusedInTheEnvelopeIsPassedOn", "choose_dragon_leader", Outcome::Reply,
             R"({"status":false,"message":"dragon is busy"})", RunLeader, kLeaderRequest,
             "false|dragon is busy", false},
        Case{"LeaderEmptyIsAFailureEnvelope", "choose_dragon_leader", Outcome::Empty, "", RunLeader,
             kLeaderRequest, "false|", false},
        Case{"LeaderNull", "choose_dragon_leader", Outcome::Null, "", RunLeader, kLeaderRequest, "false|",
             false},
        Case{"LeaderMalformed", "choose_dragon_leader", Outcome::Malformed, "", RunLeader, kLeaderRequest,
             "false|", true},
        Case{"LeaderRefusal", "choose_dragon_leader", Outcome::Refused, "", RunLeader, kLeaderRequest,
             "false|", false},
        Case{
            "BuildingsGood", "get_user_building_info", Outcome::Reply,
            R"({"status":true,"message":"","data":[{"user_building_id":"ub-1","building_type":"WAREHOUSE"}]})",
            RunBuildings, std::nullopt, "true||1", false},
        Case{"BuildingsNull", "get_user_building_info", Outcome::Null, "", RunBuildings, std::nullopt, "none",
             false},
        Case{"BuildingsEmpty", "get_user_building_info", Outcome::Empty, "", RunBuildings, std::nullopt,
             "none", false},
        Case{"BuildingsUnknownKindIsNone", "get_user_building_info", Outcome::Reply,
             R"({"status":true,"data":[{"building_type":"CASTLE"}]})", RunBuildings, std::nullopt, "none",
             true},
        Case{"BuildingsMalformed", "get_user_building_info", Outcome::Malformed, "", RunBuildings,
             std::nullopt, "none", true},
        Case{"BuildingsFailure", "get_user_building_info", Outcome::Unreachable, "", RunBuildings,
             std::nullopt, "none", false},
        Case{"TableGood", "get_building_info", Outcome::Reply,
             R"({"status":true,"message":"","data":[{"building_type":"ATTACK","time_skip_fee_divier":"3"}]})",
             RunTable, "", "true||1", false},
        Case{"TableEmpty", "get_building_info", Outcome::Empty, "", RunTable, "", "none", false},
        Case{"TableNull", "get_building_info", Outcome::Null, "", RunTable, "", "none", false},
        Case{"TableMalformed", "get_building_info", Outcome::Malformed, "", RunTable, "", "none", true},
        Case{"ActiveSendsTheCodeAlone", "spend_user_resource", Outcome::Reply, kTotals, RunActive,
             kActiveRequest, "true|Collected|13620,7900,8700,335", false},
        Case{"SkipSendsTheThreeMembers", "spend_user_resource", Outcome::Reply, kTotals, RunSkip,
             kSkipRequest, "true|Collected|13620,7900,8700,335", false},
        Case{"SpendRefusedInTheEnvelope", "spend_user_resource", Outcome::Reply,
             R"({"status":false,"message":"not enough gold","data":null})", RunSkip, kSkipRequest,
             "false|not enough gold|0,0,0,0", false},
        Case{"SpendEmpty", "spend_user_resource", Outcome::Empty, "", RunSkip, kSkipRequest, kFailed, false},
        Case{"SpendNull", "spend_user_resource", Outcome::Null, "", RunSkip, kSkipRequest, kFailed, false},
        Case{"SpendMalformed", "spend_user_resource", Outcome::Malformed, "", RunSkip, kSkipRequest, kFailed,
             true},
        Case{"SpendFailure", "spend_user_resource", Outcome::Unreachable, "", RunActive, kActiveRequest,
             kFailed, false},
        Case{"CollectGoodEscapesTheId", "collect_user_resource", Outcome::Reply, kTotals, RunCollect,
             kCollectRequest, "true|Collected|13620,7900,8700,335", false},
        Case{"CollectNull", "collect_user_resource", Outcome::Null, "", RunCollect, kCollectRequest, kFailed,
             false},
        Case{"CollectMalformed", "collect_user_resource", Outcome::Malformed, "", RunCollect, kCollectRequest,
             kFailed, true},
        Case{"CollectRefusal", "collect_user_resource", Outcome::Refused, "", RunCollect, kCollectRequest,
             kFailed, false}),
    testing_support::CaseName());

TEST_F(CityFunctions, BuildingReplyIsLoggedBeforeItIsRead) {
  // The reply is the JSON word null, so the operation has no value to return, yet its text must be
  // in the log: logging does not depend on a successful read.
  client->ReplyTo("get_user_building_info", "null");
  EXPECT_FALSE(Await(gateway->FetchUserBuilding()).has_value());
  EXPECT_TRUE(LogContains("Fetch User Building: null"));
}

}  // namespace
