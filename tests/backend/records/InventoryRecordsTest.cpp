// The inventory reply, the item action's request and its envelope.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/InventoryRecords.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using namespace QV::Inventory;
using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

// Neither row lists rewrites, so both replies must be written back exactly as the compacted
// fixtures have them, including the order of keys.
TEST(InventoryRecords, ReplyFixturesRoundTripInWireKeyOrder) {
  const RoundTripCase rows[] = {
      {"get_user_inventory", &records_test::SerializerRoundTrip<ResponseInventoryServer>, {}},
      {"start_user_inventory_actions", &records_test::SerializerRoundTrip<InventoryActionReply>, {}},
  };
  for (const RoundTripCase& row : rows) {
    EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row)) << row.fixture;
  }
}

TEST(InventoryRecords, TypeTravelsByMemberName) {
  struct Case {
    const char* name;
    InventoryType type;
  } cases[] = {
      {"dragon_stone", InventoryType::dragon_stone},
      {"body_parts", InventoryType::body_parts},
      {"skill", InventoryType::skill},
      {"vyre_small_chest", InventoryType::vyre_small_chest},
      {"dragon_bodypart_rare_chest", InventoryType::dragon_bodypart_rare_chest},
      {"dragon_part_common", InventoryType::dragon_part_common},
      {"dragon_part_uncommon", InventoryType::dragon_part_uncommon},
      {"dragon_part_rare", InventoryType::dragon_part_rare},
      {"gold", InventoryType::gold},
      {"vyre", InventoryType::vyre},
  };
  // Each name is checked in three directions: read from JSON into the enumerator, written from the
  // enumerator to JSON, and returned by InventoryTypeName. A member renamed in just one of these
  // places fails here.
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"type":")") + c.name + R"("})";
    const auto item = json::Deserialize<InventoryItemServer<MiscMetadataServer>>(text);
    ASSERT_TRUE(item.has_value()) << c.name;
    EXPECT_EQ(item->type, c.type) << c.name;
    InventoryItemServer<MiscMetadataServer> written;
    written.type = c.type;
    // rfind with start position 0 can match only at the beginning, so a result of 0 means "starts
    // with". For gold the text must open with {"type":"gold", and the closing comma shows that
    // type is the first key with others after it.
    EXPECT_EQ(json::Serialize(written).rfind(std::string(R"({"type":")") + c.name + "\",", 0), 0u) << c.name;
    EXPECT_STREQ(InventoryTypeName(c.type), c.name);
  }
}

// The bad name sits in one item of one list, yet the whole read throws. An unknown type is neither
// skipped nor mapped to some default enumerator.
TEST(InventoryRecords, UnknownTypeNameIsAReadError) {
  EXPECT_THROW(json::Deserialize<ResponseInventoryServer>(R"({"misc":[{"type":"mystery_box"}]})"), json::ReadError);
}

// Empty lists, null lists and absent keys must be indistinguishable after reading: all three
// compare equal to a default-built reply, so callers can loop over the lists without a null check.
TEST(InventoryRecords, EmptyOrNullListsAreValidAndEmpty) {
  for (const char* text : {R"({"misc":[],"body_part":[],"skill":[]})", R"({"misc":null,"body_part":null,"skill":null})",
                           "{}"}) {
    const auto reply = json::Deserialize<ResponseInventoryServer>(text);
    ASSERT_TRUE(reply.has_value()) << text;
    EXPECT_EQ(*reply, ResponseInventoryServer{}) << text;
  }
}

TEST(InventoryRecords, ChestRequestCarriesTheTypeNameAndTheMetadataAsReceived) {
  const auto reply = json::Deserialize<ResponseInventoryServer>(records_test::FixtureText("get_user_inventory"));
  ASSERT_TRUE(reply.has_value());
  // front() on an empty vector is undefined behaviour, so the test has to stop here if the fixture
  // yields no misc item.
  ASSERT_FALSE(reply->misc.empty());
  const SendInventoryAction request = SendInventoryAction::For(reply->misc.front());
  // The outer data is the item's own record with its id; the inner data is the chest's metadata.
  // Its min, max and tags must go back in the order and shape in which they arrived, because the
  // request echoes them.
  EXPECT_EQ(json::Serialize(request),
            R"({"action":"open_chest","type":"vyre_small_chest","data":{"id":"chest-77","data":{"min":1,"max":5,"tags":["vyre"]}}})");
}

// With no action to pick, the request still carries the action key with an empty text. Metadata
// that was never set is written as null, so the payload keeps the same keys as a chest request.
TEST(InventoryRecords, ItemWithoutActionsSendsAnEmptyAction) {
  InventoryItemServer<MiscMetadataServer> gold;
  gold.type = InventoryType::gold;
  gold.data.id = "gold";
  EXPECT_EQ(json::Serialize(SendInventoryAction::For(gold)), R"({"action":"","type":"gold","data":{"id":"gold","data":null}})");
}

TEST(InventoryRecords, ActionReplyHoldsMetadataOfAnyKind) {
  const auto reply = json::Deserialize<InventoryActionReply>(records_test::FixtureText("start_user_inventory_actions"));
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->status);
  // Both entries are indexed below, so the size is asserted first. The first entry carries an
  // object and the second the bare number 3, which a fixed metadata record could not hold.
  ASSERT_EQ(reply->data.size(), 2u);
  EXPECT_TRUE(reply->data[0].data.value().is_object());
  EXPECT_EQ(reply->data[1].data.value(), boost::json::value(3));
}

// A failure is built locally with the error text as its message. The list is written as [] and not
// as null, so it has the shape of a server refusal.
TEST(InventoryRecords, FailedActionIsARefusalWithAnEmptyItemList) {
  const InventoryActionReply failed = InventoryActionReply::Failure("connection reset");
  EXPECT_EQ(json::Serialize(failed), R"({"status":false,"message":"connection reset","data":[]})");
}

}  // namespace
