/*
 * Checks that JsonHelper reads and writes arrays wrapped in an object under the key "Items", and
 * how it treats empty and malformed text.
 */
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>

#include "frame/JsonHelper.h"

namespace {

struct MailReward {
  std::string item;
  int amount = 0;
  // The described members serve as the JSON keys, and their order here matches the order in the
  // text expected from ToJson.
  BOOST_DESCRIBE_CLASS(MailReward, (), (item, amount), (), ())
};

TEST(JsonHelper, ReadsTheItemsOfAWrapperObject) {
  const auto items = JsonHelper::FromJson<MailReward>(R"({"Items":[{"item":"gold","amount":5},{"item":"vyre"}]})");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].item, "gold");
  EXPECT_EQ(items[0].amount, 5);
  EXPECT_EQ(items[1].amount, 0) << "a missing key keeps the made value";
}

// Empty text and a JSON null count as no items and do not throw, unlike the inputs of the next
// test.
TEST(JsonHelper, EmptyOrMissingItemsGiveAnEmptyArray) {
  for (const char* text : {R"({"Items":[]})", "{}", R"({"Other":1})", "", "null"}) {
    EXPECT_TRUE(JsonHelper::FromJson<MailReward>(text).empty()) << text;
  }
}

TEST(JsonHelper, ABareArrayIsNoObjectAndFails) {
  EXPECT_THROW(JsonHelper::FromJson<MailReward>(R"([{"item":"gold"}])"), json::ReadError);
  EXPECT_THROW(JsonHelper::FromJson<MailReward>("not json"), json::ReadError);
}

TEST(JsonHelper, WritesTheArrayUnderItems) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<MailReward>{{"gold", 5}}), R"({"Items":[{"item":"gold","amount":5}]})");
  // Passing true as the second argument must still give text that FromJson can read back.
  const auto back = JsonHelper::FromJson<MailReward>(JsonHelper::ToJson(std::vector<MailReward>{{"a", 1}}, true));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].item, "a");
}

}  // namespace
