// The city's wire records, their envelope and the spend and collect payloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/CityRecords.h"
#include "backend/records/RpcResponse.h"
#include "platform/json/RawJson.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using namespace QV::Building;
using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

using BuildingInfoReply = RpcResponse<std::vector<BuildingInfoServer>>;
using UserBuildingReply = RpcResponse<std::vector<UserBuildingFromServer>>;
using ResourceReply = RpcResponse<UserResourceFromServer>;
using LeaderReply = RpcResponse<json::RawJson>;

// Checks the city's replies in both directions and the payloads sent for spending, collecting and
// choosing a leader. Whole fixtures go through a round trip first; smaller inline texts then pin
// how numbers sent as text, missing amounts, building types and upgrade times are read. The
// replies share the RpcResponse envelope, so the tests also fix what a null reply, null data and a
// failure look like. Payloads are compared as exact text, spaces included.
TEST(CityRecords, ReplyFixturesRoundTripInWireKeyOrder) {
  // Numbers the server sends as texts are written back as numbers.
  const RoundTripCase rows[] = {
      {"get_building_info",
       &records_test::SerializerRoundTrip<BuildingInfoReply>,
       {{R"("time_skip_fee_divier":"3")", R"("time_skip_fee_divier":3)"},
        {R"("builder_2_fee_divier":"1.5")", R"("builder_2_fee_divier":1.5)"},
        {R"("time_skip_fee_divier":"4")", R"("time_skip_fee_divier":4)"},
        {R"("builder_2_fee_divier":"2")", R"("builder_2_fee_divier":2.0)"}}},
      {"get_user_building_info",
       &records_test::SerializerRoundTrip<UserBuildingReply>,
       {{R"("available_resource":"120")", R"("available_resource":120)"},
        {R"("available_resource":"45")", R"("available_resource":45)"},
        {R"("available_resource":"0")", R"("available_resource":0)"}}},
      {"spend_user_resource", &records_test::SerializerRoundTrip<ResourceReply>, {}},
      {"collect_user_resource", &records_test::SerializerRoundTrip<ResourceReply>, {}},
      {"choose_dragon_leader", &records_test::SerializerRoundTrip<LeaderReply>, {}},
  };
  // The text pairs in a row are the places where the written reply differs from the fixture. A
  // builder fee of "2" comes back as 2.0 because that field is a float, while a time skip fee of
  // "3" comes back as the integer 3. Rows with no pairs must come back unchanged.
  for (const RoundTripCase& row : rows) {
    EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row)) << row.fixture;
  }
}

TEST(CityRecords, NumbersSentAsTextsAreReadAsNumbers) {
  // The same two fields arrive quoted here and bare in the next text, and both forms must give
  // numbers.
  const auto row =
      json::Deserialize<BuildingInfoServer>(R"({"time_skip_fee_divier":"3","builder_2_fee_divier":"1.5"})");
  ASSERT_TRUE(row.has_value());
  EXPECT_EQ(row->time_skip_fee_divier, 3);
  EXPECT_FLOAT_EQ(row->builder_2_fee_divier, 1.5f);
  const auto plain =
      json::Deserialize<BuildingInfoServer>(R"({"time_skip_fee_divier":6,"builder_2_fee_divier":2.5})");
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->time_skip_fee_divier, 6);
  EXPECT_FLOAT_EQ(plain->builder_2_fee_divier, 2.5f);
  // Text that holds no number raises ReadError instead of turning into 0.
  EXPECT_THROW(json::Deserialize<BuildingInfoServer>(R"({"time_skip_fee_divier":"three"})"), json::ReadError);
}

TEST(CityRecords, AvailableResourceReadsAbsentAndNullAsZero) {
  // An absent key, a null and the text "0" all give 0, so a caller can't tell them apart through
  // AvailableResource().
  struct Case {
    const char* text;
    std::int32_t amount;
  } cases[] = {
      {R"({"building_id":"b"})", 0},
      {R"({"available_resource":null})", 0},
      {R"({"available_resource":"120"})", 120},
      {R"({"available_resource":"0"})", 0},
      {R"({"available_resource":45})", 45},
  };
  for (const Case& c : cases) {
    const auto building = json::Deserialize<UserBuildingFromServer>(c.text);
    ASSERT_TRUE(building.has_value()) << c.text;
    EXPECT_EQ(building->AvailableResource(), c.amount) << c.text;
  }
}

TEST(CityRecords, BuildingTypeMustNameAMember) {
  // RESOURCE_STONE looks like the known resource types but is no member, and an empty name is
  // refused as well. Neither falls back to a default type.
  EXPECT_THROW(json::Deserialize<UserBuildingFromServer>(R"({"building_type":"RESOURCE_STONE"})"),
               json::ReadError);
  EXPECT_THROW(json::Deserialize<BuildingInfoServer>(R"({"building_type":""})"), json::ReadError);
  // One unknown kind fails the whole list of the player's buildings.
  EXPECT_THROW(
      json::Deserialize<UserBuildingReply>(
          R"({"status":true,"message":"","data":[{"building_type":"WAREHOUSE"},{"building_type":"CASTLE"}]})"),
      json::ReadError);
}

TEST(CityRecords, BuildingTypesTravelByName) {
  const char* names[] = {"ATTACK", "RESOURCE_GOLD", "RESOURCE_IRON", "RESOURCE_WOOD", "WAREHOUSE"};
  // The names stand in the order of the enum's values, so the index doubles as the expected value:
  // RESOURCE_IRON must read as 2. Reordering the enum or adding a member before the end breaks
  // this.
  for (int value = 0; value < 5; ++value) {
    const std::string text = std::string(R"({"building_type":")") + names[value] + R"("})";
    const auto row = json::Deserialize<BuildingInfoServer>(text);
    ASSERT_TRUE(row.has_value()) << names[value];
    EXPECT_EQ(static_cast<int>(row->building_type), value) << names[value];
    // The written record carries its other keys too, so only the key and its quoted name are
    // searched for.
    EXPECT_NE(json::Serialize(*row).find(std::string("\"building_type\":\"") + names[value] + "\""),
              std::string::npos);
  }
}

TEST(CityRecords, EmptyNextUpgradeTimeMeansNoUpgradeRuns) {
  const auto reply =
      json::Deserialize<UserBuildingReply>(records_test::FixtureText("get_user_building_info"));
  ASSERT_TRUE(reply.has_value());
  // One building of each kind, some idle and some upgrading.
  ASSERT_EQ(reply->data.size(), 5u);
  // Both arrays run parallel to the fixture's buildings, and the size check above keeps the index
  // within them. Reordering the fixture means reordering both.
  const BuildingType kinds[] = {BuildingType::RESOURCE_GOLD, BuildingType::ATTACK,
                                BuildingType::RESOURCE_IRON, BuildingType::RESOURCE_WOOD,
                                BuildingType::WAREHOUSE};
  const char* upgradeEnds[] = {"", "2026-12-26T11:30:00Z", "", "2026-12-26T10:45:00Z", ""};
  for (std::size_t i = 0; i < reply->data.size(); ++i) {
    const auto& building = reply->data[i];
    SCOPED_TRACE(building.user_building_id);
    EXPECT_EQ(building.building_type, kinds[i]);
    // An empty text stands for an idle building, for which the flag must be false and the end time
    // absent. Otherwise the flag must be true and the end must equal the same text parsed by
    // ParseWireDateTime.
    if (std::string(upgradeEnds[i]).empty()) {
      EXPECT_FALSE(building.IsUpgradeRunning());
      EXPECT_FALSE(building.UpgradeEnd().has_value());
    } else {
      EXPECT_TRUE(building.IsUpgradeRunning());
      EXPECT_EQ(building.UpgradeEnd(), ParseWireDateTime(upgradeEnds[i]));
    }
  }
  // Index 1 is the ATTACK building, which has a leader; index 4 is the warehouse.
  EXPECT_EQ(reply->data[1].user_dragon_id, "d-1004");
  EXPECT_EQ(reply->data[4].AvailableResource(), 0) << "a warehouse digs nothing";
}

TEST(CityRecords, NullRepliesAreNoEnvelope) {
  // A reply of null and an empty reply both give no envelope at all. An object whose data is null
  // does give one, holding an empty list, so the optional tells a missing reply from a reply
  // without buildings.
  EXPECT_FALSE(json::Deserialize<UserBuildingReply>("null").has_value());
  EXPECT_FALSE(json::Deserialize<ResourceReply>("").has_value());
  const auto noData =
      json::Deserialize<UserBuildingReply>(R"({"status":false,"message":"no city","data":null})");
  ASSERT_TRUE(noData.has_value());
  EXPECT_TRUE(noData->data.empty());
}

TEST(CityRecords, SpendPayloads) {
  // ACTIVE differs from the other actions in two ways: it leaves out user_building_id even when
  // one is passed, and it has a space after the first colon and after the comma. The others write
  // the keys without spaces, and a missing building code becomes null rather than a dropped key.
  // The escaping row shows that a quote inside a code can't end the JSON string early.
  struct Case {
    const char* name;
    std::string payload;
    const char* expected;
  } cases[] = {
      {"ACTIVE drops the user building id", SpendPayload(SpendAction::ACTIVE, "ub-101", "GOLD_MINE"),
       R"({"action": "ACTIVE", "building_code":"GOLD_MINE"})"},
      {"ACTIVE escapes the code", SpendPayload(SpendAction::ACTIVE, std::nullopt, "A\"B"),
       R"({"action": "ACTIVE", "building_code":"A\"B"})"},
      {"UPGRADE", SpendPayload(SpendAction::UPGRADE, "ub-101", "GOLD_MINE"),
       R"({"action":"UPGRADE","user_building_id":"ub-101","building_code":"GOLD_MINE"})"},
      {"UPGRADE without a code", SpendPayload(SpendAction::UPGRADE, "ub-101", std::nullopt),
       R"({"action":"UPGRADE","user_building_id":"ub-101","building_code":null})"},
      {"LVLUP", SpendPayload(SpendAction::LVLUP, "ub-102", "FIRE_TEMPLE"),
       R"({"action":"LVLUP","user_building_id":"ub-102","building_code":"FIRE_TEMPLE"})"},
      {"TIMESKIP", SpendPayload(SpendAction::TIMESKIP, "ub-102", "FIRE_TEMPLE"),
       R"({"action":"TIMESKIP","user_building_id":"ub-102","building_code":"FIRE_TEMPLE"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.payload, c.expected) << c.name;
}

TEST(CityRecords, CollectAndLeaderPayloads) {
  // The two payloads name the building by the same key, user_building_id. The leader payload puts
  // the dragon first, following the member order of the record.
  EXPECT_EQ(CollectPayload("ub-101"), R"({"user_building_id":"ub-101"})");
  EXPECT_EQ(json::Serialize(ChooseDragonLeaderSend{"d-001", "ub-102"}),
            R"({"user_dragon_id":"d-001","user_building_id":"ub-102"})");
}

TEST(CityRecords, FailedLeaderCallIsARefusalWithNoData) {
  // Raw JSON that was never set is written as null, so a failure still carries all three envelope
  // keys.
  EXPECT_EQ(json::Serialize(LeaderReply::Failure("")), R"({"status":false,"message":"","data":null})");
}

}  // namespace
