// Members whose shape the client leaves open (RawJson) come back exactly as they went.
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/json/parse.hpp>

#include <string>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

// Sends JSON of varied shapes through a record with a json::RawJson member and compares the text
// that comes out with the text that went in. The other tests look at the held value directly, at
// its null state and at its lifetime after the source text is gone.
struct Item {
  std::string id;
  json::RawJson metadata;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, metadata))

TEST(JsonRawJson, AnyValueIsKeptAndWrittenBackUnchanged) {
  // The numbers are ones a careless conversion would change: 12345678901234567890 exceeds int64
  // but fits uint64, and 0.30000000000000004 needs 17 digits.
  const char* const values[] = {
      R"({"level":3,"tags":["a","b"],"nested":{"x":null,"y":[1,{"z":true}]},"empty":{}})",
      R"([1,"two",3.5,false,null,[],{}])",
      "12345678901234567890",
      "-9223372036854775808",
      "0.30000000000000004",
      "2.2250738585072014e-308",
      R"("a \"quoted\" text\nwith é and \u0001")",
      "true",
  };
  for (const char* value : values) {
    SCOPED_TRACE(value);
    // Built without blanks and with keys in declaration order, just as the writers lay it out, so
    // whole texts can be compared.
    const std::string text = std::string(R"({"id":"i","metadata":)") + value + "}";
    const auto bySerializer = json::Deserialize<Item>(text);
    ASSERT_TRUE(bySerializer.has_value());
    EXPECT_EQ(json::Serialize(*bySerializer), text);
    const auto byUtility = json::JsonUtility::FromJson<Item>(text);
    ASSERT_TRUE(byUtility.has_value());
    EXPECT_EQ(json::JsonUtility::ToJson(*byUtility), text);
  }
}

TEST(JsonRawJson, TheValueIsOpenToInspection) {
  const auto item = json::Deserialize<Item>(R"({"metadata":{"level":3}})");
  EXPECT_EQ(item->metadata.value().at("level").as_int64(), 3);
  // Compares parsed values, so the RawJson made from a parsed text equals the one read as a
  // member.
  EXPECT_EQ(item->metadata, json::RawJson(boost::json::parse(R"({"level":3})")));
}

// A default member, an explicit null and a missing key all end in the same null state.
TEST(JsonRawJson, AnEmptyOneIsNull) {
  EXPECT_TRUE(Item{}.metadata.IsNull());
  EXPECT_EQ(json::Serialize(Item{}), R"({"id":"","metadata":null})");
  EXPECT_TRUE(json::Deserialize<Item>(R"({"metadata":null})")->metadata.IsNull());
  EXPECT_TRUE(json::Deserialize<Item>(R"({})")->metadata.IsNull());
}

TEST(JsonRawJson, OutlivesTheTextItWasReadFrom) {
  std::optional<Item> item;
  {
    std::string text = R"({"metadata":{"words":["a long enough string to need its own storage"]}})";
    item = json::Deserialize<Item>(text);
    // Overwrites the characters before the string is destroyed, so a value still pointing into the
    // buffer would show blanks below.
    text.assign(text.size(), ' ');
  }
  EXPECT_EQ(json::Serialize(item->metadata), R"({"words":["a long enough string to need its own storage"]})");
}

}  // namespace
