// The engine JSON utility beyond the rules it shares with the serializer: what it writes,
// pretty or not, and its refusal of bare arrays.
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonUtility.h"

namespace {

// Covers json::JsonUtility: ToJson in compact and pretty form, FromJson on wrapped lists and
// absent texts, and the types it accepts as records. Claim nests Reward directly, in a list and
// behind a pointer, and its defaults are non-empty where that shows whether a value was written or
// replaced.
struct Reward {
  std::string item = "gem";
  int count = 2;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (item, count))

struct Claim {
  bool ok = true;
  // Two rewards by default, so reading a list of one can show that the defaults are replaced and
  // not added to.
  std::vector<Reward> Items{Reward{}, Reward{"gold", 50}};
  std::vector<int> empty;
  Reward main;
  std::optional<int> unset;
  std::shared_ptr<Reward> none;
};
BOOST_DESCRIBE_STRUCT(Claim, (), (ok, Items, empty, main, unset, none))

TEST(JsonUtilityWrite, CompactTextWritesDefaultsWhereValuesAreMissing) {
  // An unset optional int is written as 0 and a null pointer as a default-built Reward, gem and 2.
  // The serializer writes null for both.
  EXPECT_EQ(json::JsonUtility::ToJson(Claim{}),
            R"({"ok":true,"Items":[{"item":"gem","count":2},{"item":"gold","count":50}],"empty":[],)"
            R"("main":{"item":"gem","count":2},"unset":0,"none":{"item":"gem","count":2}})");
}

TEST(JsonUtilityWrite, PrettyTextIndentsFourSpacesALevel) {
  Claim claim;
  // One element is enough to show the indentation of an object inside a list, and keeps the
  // expected text short.
  claim.Items.resize(1);
  claim.unset = 5;
  // Pretty form puts a space after each colon and leaves an empty list as [] on one line.
  EXPECT_EQ(json::JsonUtility::ToJson(claim, true),
            "{\n"
            "    \"ok\": true,\n"
            "    \"Items\": [\n"
            "        {\n"
            "            \"item\": \"gem\",\n"
            "            \"count\": 2\n"
            "        }\n"
            "    ],\n"
            "    \"empty\": [],\n"
            "    \"main\": {\n"
            "        \"item\": \"gem\",\n"
            "        \"count\": 2\n"
            "    },\n"
            "    \"unset\": 5,\n"
            "    \"none\": {\n"
            "        \"item\": \"gem\",\n"
            "        \"count\": 2\n"
            "    }\n"
            "}");
}

// Compares texts, not members: the unset optional is written as 0 and so comes back holding 0, and
// the null pointer comes back as a Reward. Both forms write the same text, though the objects
// differ.
TEST(JsonUtilityWrite, PrettyTextReadsBackTheSame) {
  Claim claim;
  claim.ok = false;
  claim.Items = {Reward{"x", 9}};
  const auto back = json::JsonUtility::FromJson<Claim>(json::JsonUtility::ToJson(claim, true));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(json::JsonUtility::ToJson(*back), json::JsonUtility::ToJson(claim));
}

TEST(JsonUtilityRead, ABareArrayIsRefusedAndAWrappedListIsRead) {
  try {
    json::JsonUtility::FromJson<Claim>(R"([{"item":"gem"}])");
    FAIL() << "read without failing";
  } catch (const json::ReadError& error) {
    // The failure concerns the text as a whole, so the message has no path in front.
    EXPECT_STREQ(error.what(), "JSON must represent an object type.");
  }
  const auto wrapped = json::JsonUtility::FromJson<Claim>(R"({"Items":[{"item":"key","count":1}]})");
  ASSERT_TRUE(wrapped.has_value());
  // Must stop the test on failure, because the next line indexes the first element.
  ASSERT_EQ(wrapped->Items.size(), 1u);
  EXPECT_EQ(wrapped->Items[0].item, "key");
}

// A list is no record for the utility: FromJson<std::vector<T>> does not compile.
static_assert(json::UtilityRecord<Claim>);
// Checked at compile time, since a call that must not compile can't be written as an ordinary
// test.
static_assert(!json::UtilityRecord<std::vector<Claim>>);
static_assert(!json::UtilityRecord<int>);

// An empty optional and a null pointer give nullopt instead of an exception, so callers can pass
// on a text that may be missing without testing it first.
TEST(JsonUtilityRead, TheTextOverloadsTreatAnAbsentTextAsNoRecord) {
  EXPECT_EQ(json::JsonUtility::FromJson<Reward>(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(json::JsonUtility::FromJson<Reward>(static_cast<const char*>(nullptr)), std::nullopt);
  EXPECT_EQ(json::JsonUtility::FromJson<Reward>(std::string(R"({"count":4})"))->count, 4);
  EXPECT_EQ(json::JsonUtility::FromJson<Reward>(std::optional<std::string>(R"({"count":4})"))->count, 4);
}

}  // namespace
