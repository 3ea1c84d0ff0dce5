// The reading rules of both codecs, side by side: one row per rule, the same text given to
// the general serializer and to the engine utility, with what each must make of it.
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

// Its own defaults, 1 and "default", differ from the 2 and "made" that Probe and Holder give it,
// so a record made anew can be told from one that was kept.
struct Inner {
  int a = 1;
  std::string s = "default";
  bool operator==(const Inner&) const = default;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (a, s))

// Every member starts from a value that differs from its type's default, so that "kept the
// made value", "read the default" and "read the text" tell apart.
struct Probe {
  int number = 5;
  // Three results tell apart here: 8 was kept, 0 is the utility's reading of null, and an empty
  // optional is the serializer's.
  std::optional<int> maybe = 8;
  std::string text = "made";
  std::vector<int> list{7};
  Inner inner{2, "made"};
  // Compares whole records, so a row also fails when a read touches a member that its text never
  // named.
  bool operator==(const Probe&) const = default;
};
// The empty parentheses say there are no base classes. A new member has to be listed here as well,
// since Boost.Describe reports just what the list names.
BOOST_DESCRIBE_STRUCT(Probe, (), (number, maybe, text, list, inner))

struct NoRecord {};
struct Fails {
  std::string message;  // the whole message of the ReadError
};
using Changes = std::function<void(Probe&)>;
// What a codec makes of a text: no record, a failure, or the made record with these changes.
using Outcome = std::variant<NoRecord, Fails, Changes>;

// A change that does nothing: the codec must return a record, and it must equal an untouched
// Probe. NoRecord differs, as there the codec returns no record at all.
Outcome Made() {
  return Changes([](Probe&) {});
}

// One row of the table. Both outcomes have the same type, so swapping them still compiles; the
// serializer's comes first.
struct Rule {
  const char* rule;
  // An absent text is not the same as "": the serializer fails on the first and gives no record
  // for the second.
  std::optional<std::string> text;  // nullopt: an absent text
  Outcome serializer;
  Outcome utility;
};

// Runs one codec on one row and holds the result against the expected alternative. It returns void
// because the ASSERT macros leave the function with a plain return.
template <class Read>
void Check(const char* codec, const Rule& rule, const Outcome& expected, Read read) {
  SCOPED_TRACE(std::string(codec) + ": " + rule.rule);
  // Declared outside the try block so that the checks after it can see the result, while the block
  // itself covers nothing but the read.
  std::optional<Probe> got;
  try {
    got = read(rule.text);
  } catch (const json::ReadError& error) {
    // Must come before the std::get below, which would throw std::bad_variant_access if the row
    // expected a record.
    ASSERT_TRUE(std::holds_alternative<Fails>(expected)) << "failed with: " << error.what();
    EXPECT_EQ(error.what(), std::get<Fails>(expected).message);
    return;
  }
  // Reached when the read did not throw, so a row that expects a failure has to fail here.
  ASSERT_FALSE(std::holds_alternative<Fails>(expected)) << "read without failing";
  if (std::holds_alternative<NoRecord>(expected)) {
    EXPECT_FALSE(got.has_value());
    return;
  }
  ASSERT_TRUE(got.has_value());
  Probe want;
  // The row's changes are applied to a fresh Probe, so they list just the differences. For
  // {"number":9} the wanted record has number 9 and still has maybe 8, text "made", list {7} and
  // the made inner record.
  std::get<Changes>(expected)(want);
  EXPECT_EQ(*got, want);
}

// Failure messages are compared whole, so offsets and paths count exactly. The text {"number": has
// 10 characters and breaks off at offset 10; in "{} {}" the second value begins at offset 3. List
// indexes start at zero, so the third item of [1,2,{}] is list[2]. The number 2147483648 is one
// more than the largest int.
const Rule kRules[] = {
    {"the empty text is no record", "", NoRecord{}, NoRecord{}},
    {"a blank text is no record", " \n\t", NoRecord{}, NoRecord{}},
    {"the text null is no record", "null", NoRecord{}, NoRecord{}},
    {"an absent text is an error to the serializer only", std::nullopt,
     Fails{"no text to read (an absent text)"}, NoRecord{}},
    {"a text cut short is malformed", R"({"number":)",
     Fails{"malformed JSON at offset 10: incomplete JSON"}, Fails{"malformed JSON at offset 10: incomplete JSON"}},
    {"a text that is no JSON is malformed", "number=3", Fails{"malformed JSON at offset 0: syntax error"},
     Fails{"malformed JSON at offset 0: syntax error"}},
    {"text after the value is malformed", "{} {}", Fails{"malformed JSON at offset 3: extra data"},
     Fails{"malformed JSON at offset 3: extra data"}},
    {"an empty object keeps every made value", "{}", Made(), Made()},
    {"an exact key is read", R"({"number":9})", Changes([](Probe& p) { p.number = 9; }),
     Changes([](Probe& p) { p.number = 9; })},
    {"a key in another case is read by the serializer only", R"({"NUMBER":9})",
     Changes([](Probe& p) { p.number = 9; }), Made()},
    {"the exact key wins over another case after it", R"({"number":1,"Number":2})",
     Changes([](Probe& p) { p.number = 1; }), Changes([](Probe& p) { p.number = 1; })},
    {"the exact key wins over another case before it", R"({"Number":2,"number":1})",
     Changes([](Probe& p) { p.number = 1; }), Changes([](Probe& p) { p.number = 1; })},
    {"unknown keys are ignored", R"({"zzz":{"deep":[1,2]},"number":2,"other":null})",
     Changes([](Probe& p) { p.number = 2; }), Changes([](Probe& p) { p.number = 2; })},
    {"keys in any order are read", R"({"inner":{"s":"x"},"text":"t","number":3})",
     Changes([](Probe& p) {
       // The text gives these keys in the reverse of the declared order. It has no inner.a, which
       // therefore stays 2.
       p.inner.s = "x";
       p.text = "t";
       p.number = 3;
     }),
     Changes([](Probe& p) {
       p.inner.s = "x";
       p.text = "t";
       p.number = 3;
     })},
    {"null for a number is an error to the serializer, the default to the utility", R"({"number":null})",
     Fails{"number: expected a number, got null"}, Changes([](Probe& p) { p.number = 0; })},
    {"an optional number reads a value", R"({"maybe":4})", Changes([](Probe& p) { p.maybe = 4; }),
     Changes([](Probe& p) { p.maybe = 4; })},
    {"null empties an optional; the utility reads the default", R"({"maybe":null})",
     Changes([](Probe& p) { p.maybe.reset(); }), Changes([](Probe& p) { p.maybe = 0; })},
    {"null for a text is the empty text", R"({"text":null})", Changes([](Probe& p) { p.text.clear(); }),
     Changes([](Probe& p) { p.text.clear(); })},
    {"a list replaces the made one", R"({"list":[1,2]})", Changes([](Probe& p) { p.list = {1, 2}; }),
     Changes([](Probe& p) { p.list = {1, 2}; })},
    {"null for a list is an empty list", R"({"list":null})", Changes([](Probe& p) { p.list.clear(); }),
     Changes([](Probe& p) { p.list.clear(); })},
    {"null for a nested record is a default-made record", R"({"inner":null})",
     Changes([](Probe& p) { p.inner = Inner{}; }), Changes([](Probe& p) { p.inner = Inner{}; })},
    {"a nested record keeps its own made values for missing keys", R"({"inner":{"a":3}})",
     Changes([](Probe& p) { p.inner.a = 3; }), Changes([](Probe& p) { p.inner.a = 3; })},
    {"a nested record matches its keys by the same rules", R"({"inner":{"A":3}})",
     Changes([](Probe& p) { p.inner.a = 3; }), Made()},
    {"a string for a number is an error", R"({"number":"3"})", Fails{"number: expected a number, got a string"},
     Fails{"number: expected a number, got a string"}},
    {"a number for a text is an error", R"({"text":5})", Fails{"text: expected a string, got a number"},
     Fails{"text: expected a string, got a number"}},
    {"an object for a list is an error", R"({"list":{}})", Fails{"list: expected an array, got an object"},
     Fails{"list: expected an array, got an object"}},
    {"a list for a nested record is an error", R"({"inner":[]})", Fails{"inner: expected an object, got an array"},
     Fails{"inner: expected an object, got an array"}},
    {"a failure inside names the whole path", R"({"inner":{"s":"x","a":true}})",
     Fails{"inner.a: expected a number, got a boolean"}, Fails{"inner.a: expected a number, got a boolean"}},
    {"a failure in a list names the index", R"({"list":[1,2,{}]})", Fails{"list[2]: expected a number, got an object"},
     Fails{"list[2]: expected a number, got an object"}},
    {"a bare array for a record is refused", R"([{"number":1}])", Fails{"expected an object, got an array"},
     Fails{"JSON must represent an object type."}},
    {"a bare number for a record is refused", "3", Fails{"expected an object, got a number"},
     Fails{"JSON must represent an object type."}},
    {"an integral float reads as an integer", R"({"number":3.0})", Changes([](Probe& p) { p.number = 3; }),
     Changes([](Probe& p) { p.number = 3; })},
    {"a fraction for an integer is an error", R"({"number":3.5})", Fails{"number: expected an integer, got 3.5"},
     Fails{"number: expected an integer, got 3.5"}},
    {"an integer past the member's range is an error", R"({"number":2147483648})",
     Fails{"number: expected an integer from -2147483648 to 2147483647, got 2147483648"},
     Fails{"number: expected an integer from -2147483648 to 2147483647, got 2147483648"}},
};

TEST(JsonCodecRules, EachCodecReadsEachTextAsItsRulesSay) {
  // A failed ASSERT inside Check ends that call alone, so the other codec and the remaining rows
  // still run.
  for (const Rule& rule : kRules) {
    Check("serializer", rule, rule.serializer,
          [](const std::optional<std::string>& text) { return json::Deserialize<Probe>(text); });
    Check("utility", rule, rule.utility,
          [](const std::optional<std::string>& text) { return json::JsonUtility::FromJson<Probe>(text); });
  }
}

// Records that may be missing: held by pointer or optional, and a plain one.
struct Holder {
  // Starts out null, as the optional below starts out empty, whereas the plain record is there
  // from the beginning with its made values.
  std::shared_ptr<Inner> shared;
  std::optional<Inner> optional;
  Inner plain{2, "made"};
};
BOOST_DESCRIBE_STRUCT(Holder, (), (shared, optional, plain))

struct NestedExpectation {
  const char* rule;
  std::string text;
  // Held by value although Holder has a pointer, so that the comparison is of contents and not of
  // addresses.
  std::optional<Inner> shared;  // nullopt: no record held
  std::optional<Inner> optional;
  Inner plain;
};

// A record held by pointer or optional has to be made anew when the text gives one, so its missing
// keys take Inner's defaults: {"a":3} becomes 3 and "default". The plain record already exists, so
// {"a":4} becomes 4 and "made".
TEST(JsonCodecRules, SerializerKeepsNestedRecordsMissingOrNull) {
  const NestedExpectation rows[] = {
      {"absent keys keep the made values", "{}", std::nullopt, std::nullopt, Inner{2, "made"}},
      {"null empties a pointer and an optional, and default-makes a plain record",
       R"({"shared":null,"optional":null,"plain":null})", std::nullopt, std::nullopt, Inner{}},
      {"given records are read", R"({"shared":{"a":3},"optional":{"s":"o"},"plain":{"a":4}})", Inner{3, "default"},
       Inner{1, "o"}, Inner{4, "made"}},
  };
  for (const NestedExpectation& row : rows) {
    SCOPED_TRACE(row.rule);
    const std::optional<Holder> got = json::Deserialize<Holder>(row.text);
    ASSERT_TRUE(got.has_value());
    // Turns the pointer into an optional without following a null one. Two empty optionals are
    // equal, and an empty one never equals a filled one.
    EXPECT_EQ(got->shared ? std::optional<Inner>(*got->shared) : std::nullopt, row.shared);
    EXPECT_EQ(got->optional, row.optional);
    EXPECT_EQ(got->plain, row.plain);
  }
}

// The same three texts as for the serializer, but a pointer or optional comes back filled even
// when its key is absent or null. The plain record follows the serializer's rules: kept when
// absent, default-made when null.
TEST(JsonCodecRules, UtilityAlwaysHasNestedRecords) {
  const NestedExpectation rows[] = {
      {"absent records are made", "{}", Inner{}, Inner{}, Inner{2, "made"}},
      {"null records are default-made", R"({"shared":null,"optional":null,"plain":null})", Inner{}, Inner{}, Inner{}},
      {"given records are read", R"({"shared":{"a":3},"optional":{"s":"o"},"plain":{"a":4}})", Inner{3, "default"},
       Inner{1, "o"}, Inner{4, "made"}},
  };
  for (const NestedExpectation& row : rows) {
    SCOPED_TRACE(row.rule);
    const std::optional<Holder> got = json::JsonUtility::FromJson<Holder>(row.text);
    ASSERT_TRUE(got.has_value());
    // Has to stop the test here, because the next line follows the pointer.
    ASSERT_NE(got->shared, nullptr);
    // Compares a record with an optional one; an empty optional would count as unequal.
    EXPECT_EQ(*got->shared, row.shared);
    EXPECT_EQ(got->optional, row.optional);
    EXPECT_EQ(got->plain, row.plain);
  }
}

// A record that holds its own type must not be made without end.
struct Chain {
  // A default of 0 sets the links that the utility makes apart from the one the text gives, which
  // has depth 1.
  int depth = 0;
  std::shared_ptr<Chain> next;
};
BOOST_DESCRIBE_STRUCT(Chain, (), (depth, next))

TEST(JsonCodecRules, UtilityMakesSelfHoldingRecordsToALimitedDepth) {
  // The text supplies the outer record and one link. That link has no "next" key, so whatever
  // hangs below it was made by the utility.
  const std::optional<Chain> got = json::JsonUtility::FromJson<Chain>(R"({"next":{"depth":1}})");
  ASSERT_TRUE(got.has_value());
  ASSERT_NE(got->next, nullptr);
  EXPECT_EQ(got->next->depth, 1);
  int made = 0;
  // Starts at the link from the text and counts the ones below it until a null pointer ends the
  // chain. With two made links the loop body runs twice and made is 2.
  for (const Chain* link = got->next.get(); link->next != nullptr; link = link->next.get()) ++made;
  EXPECT_GT(made, 0);
  // Bounds the depth without fixing it: at least one link must be made, and 10 are the most
  // allowed.
  EXPECT_LE(made, 10);
}

}  // namespace
