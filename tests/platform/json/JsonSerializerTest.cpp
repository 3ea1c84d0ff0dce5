// The general serializer: what it writes, and what it reads beyond the rules both codecs
// share (bare arrays, maps, records built from bases and templates).
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Serializer.h"

namespace {

// Exercises json::Serialize and json::Deserialize on whole records, lists, maps and bare scalars,
// comparing exact text or the values read back. Everything gathers many member types with telling
// defaults, so one written text covers them together. Later records cover keys that differ only in
// case, inherited fields and a class template. Failures are expected as json::ReadError, whose
// message joins the path to the bad value and the reason.
struct Skill {
  std::string name;
  int power = 0;
  bool operator==(const Skill&) const = default;
};
BOOST_DESCRIBE_STRUCT(Skill, (), (name, power))

enum class Side { Left, Right };
// No by-name option is given, so a Side is written as its number: Right is 1.
BOOST_DESCRIBE_ENUM(Side, Left, Right)

struct Everything {
  bool flag = true;
  // Written as a subtraction because 9223372036854775808 alone doesn't fit a signed 64-bit
  // literal, so the minimum can't be spelled as a negated number.
  std::int64_t big = -9223372036854775807 - 1;
  std::uint64_t huge = 18446744073709551615u;
  double ratio = 1.0;
  float scale = 0.1f;
  std::string text = "a\"b\\c\n\x01";
  Side side = Side::Right;
  std::optional<int> unset;
  std::optional<int> set = 4;
  std::vector<int> list{1, 2};
  std::vector<Skill> skills{{"x", 1}};
  Skill skill{"y", 2};
  std::shared_ptr<Skill> none;
  // Given with b first on purpose: std::map sorts its keys, so the text has a before b.
  std::map<std::string, int> counts{{"b", 2}, {"a", 1}};
};
BOOST_DESCRIBE_STRUCT(Everything, (),
                      (flag, big, huge, ratio, scale, text, side, unset, set, list, skills, skill, none, counts))

TEST(JsonSerializerWrite, MembersInDeclarationOrderCompactWithNullForUnsetValues) {
  // Shows the two sides of an optional, null for unset and 4 for set, and an empty shared_ptr
  // written as null too.
  EXPECT_EQ(json::Serialize(Everything{}),
            R"({"flag":true,"big":-9223372036854775808,"huge":18446744073709551615,"ratio":1.0,"scale":0.1,)"
            R"("text":"a\"b\\c\n\u0001","side":1,"unset":null,"set":4,"list":[1,2],"skills":[{"name":"x","power":1}],)"
            R"("skill":{"name":"y","power":2},"none":null,"counts":{"a":1,"b":2}})");
}

// Everything has no operator==, so equality is judged by writing the copy again and comparing
// texts. The members that are null by default are filled first, to take them through their other
// state.
TEST(JsonSerializerWrite, WhatItWritesReadsBackTheSame) {
  Everything e;
  e.none = std::make_shared<Skill>(Skill{"z", 3});
  e.unset = -1;
  const std::string text = json::Serialize(e);
  const std::optional<Everything> back = json::Deserialize<Everything>(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(json::Serialize(*back), text);
  ASSERT_NE(back->none, nullptr);
  // Compares the pointed-to skills; the pointers differ, since reading creates a new object.
  EXPECT_EQ(*back->none, (Skill{"z", 3}));
}

TEST(JsonSerializerWrite, TopLevelValuesOfAnySupportedType) {
  EXPECT_EQ(json::Serialize(std::vector<Skill>{{"a", 1}, {"b", 2}}), R"([{"name":"a","power":1},{"name":"b","power":2}])");
  EXPECT_EQ(json::Serialize(std::vector<int>{}), "[]");
  EXPECT_EQ(json::Serialize(std::optional<Skill>{}), "null");
  EXPECT_EQ(json::Serialize(std::string("x")), R"("x")");
  // std::vector<bool> hands out proxy objects instead of bool references, so it is worth a check
  // apart from other lists.
  EXPECT_EQ(json::Serialize(std::vector<bool>{true, false}), "[true,false]");
}

TEST(JsonSerializerRead, BareArraysAreRead) {
  const auto skills = json::Deserialize<std::vector<Skill>>(R"([{"name":"a","power":1},{"power":2}])");
  ASSERT_TRUE(skills.has_value());
  // The second element has no "name" and keeps the member's default, the empty string.
  EXPECT_EQ(*skills, (std::vector<Skill>{{"a", 1}, {"", 2}}));
  EXPECT_EQ(json::Deserialize<std::vector<int>>("[]"), std::vector<int>{});
  // A top-level null gives no value at all, which callers can tell from the empty list read from
  // "[]".
  EXPECT_EQ(json::Deserialize<std::vector<int>>("null"), std::nullopt);
}

TEST(JsonSerializerRead, FailureInABareArrayNamesTheIndexFirst) {
  try {
    json::Deserialize<std::vector<Skill>>(R"([{"power":1},{"power":"x"}])");
    FAIL() << "read without failing";
  } catch (const json::ReadError& error) {
    EXPECT_STREQ(error.what(), "[1].power: expected a number, got a string");
    // what() is the path and the reason joined by ": "; both parts can also be had separately.
    EXPECT_EQ(error.path(), "[1].power");
    EXPECT_EQ(error.reason(), "expected a number, got a string");
  }
}

TEST(JsonSerializerRead, MapsReadEveryKeyAndNameTheFailingOne) {
  using Counts = std::map<std::string, int>;
  EXPECT_EQ(json::Deserialize<Counts>(R"({"b":2,"a":1})"), (Counts{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(json::Deserialize<Counts>("{}"), Counts{});
  try {
    // The empty object under "ok" reads as a default Skill, so the failure comes from "bad", and
    // its key takes the place an index has in a list.
    json::Deserialize<std::map<std::string, Skill>>(R"({"ok":{},"bad":{"power":[]}})");
    FAIL() << "read without failing";
  } catch (const json::ReadError& error) {
    EXPECT_STREQ(error.what(), "bad.power: expected a number, got an array");
  }
}

TEST(JsonSerializerRead, TheTextOverloadsAgree) {
  const std::string text = R"({"name":"a"})";
  EXPECT_EQ(json::Deserialize<Skill>(text)->name, "a");
  EXPECT_EQ(json::Deserialize<Skill>(text.c_str())->name, "a");
  EXPECT_EQ(json::Deserialize<Skill>(std::string_view(text))->name, "a");
  EXPECT_EQ(json::Deserialize<Skill>(std::optional<std::string>(text))->name, "a");
  // An empty text yields nullopt, but an absent one, whether an empty optional or a null pointer,
  // throws. The utility differs here and returns nullopt for an absent text.
  EXPECT_EQ(json::Deserialize<Skill>(std::optional<std::string>("")), std::nullopt);
  EXPECT_THROW(json::Deserialize<Skill>(std::optional<std::string>()), json::ReadError);
  EXPECT_THROW(json::Deserialize<Skill>(static_cast<const char*>(nullptr)), json::ReadError);
}

// Fields that differ only in case: the exact one takes its key, others the first declared.
struct CaseTwins {
  int name = 0;
  int Name = 0;
};
BOOST_DESCRIBE_STRUCT(CaseTwins, (), (name, Name))

TEST(JsonSerializerRead, ExactKeyPicksAmongFieldsThatDifferOnlyInCase) {
  // The keys arrive in the reverse of declaration order, so a reader that took the first match
  // ignoring case would put 1 into name.
  const auto exact = json::Deserialize<CaseTwins>(R"({"Name":1,"name":2})");
  EXPECT_EQ(exact->Name, 1);
  EXPECT_EQ(exact->name, 2);
  // "NAME" matches neither field exactly and falls to name, the first declared; Name keeps its
  // default.
  const auto loose = json::Deserialize<CaseTwins>(R"({"NAME":3})");
  EXPECT_EQ(loose->name, 3);
  EXPECT_EQ(loose->Name, 0);
}

struct Base {
  std::string id = "base";
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(Base, (), (id, level))
QV_JSON_FIELDS(Base, QV_JSON_RENAME(id, "base_id"))

struct Derived : Base {
  int extra = 0;
};
// The second argument names the bases; through it the codec reaches id and level, which Derived
// doesn't list itself. Base's rename still applies, so id travels as "base_id".
BOOST_DESCRIBE_STRUCT(Derived, (Base), (extra))
QV_JSON_FIELDS(Derived, QV_JSON_LENIENT(extra))

TEST(JsonSerializerRecords, DerivedRecordsCarryTheirBasesFieldsFirstWithTheBasesOptions) {
  Derived d;
  d.id = "d";
  d.level = 2;
  d.extra = 3;
  EXPECT_EQ(json::Serialize(d), R"({"base_id":"d","level":2,"extra":3})");
  // Keys may come in any order when read. The string "4" is accepted for extra because Derived
  // marks it lenient.
  const auto back = json::Deserialize<Derived>(R"({"extra":"4","base_id":"e","level":5})");
  EXPECT_EQ(back->id, "e");
  EXPECT_EQ(back->level, 5);
  EXPECT_EQ(back->extra, 4);
}

// A reply envelope over any payload, described inside the class as templates must be.
template <class T>
struct Envelope {
  bool status = false;
  std::string message;
  T data{};
  // The four lists are the bases, then the public, protected and private members.
  BOOST_DESCRIBE_CLASS(Envelope, (), (status, message, data), (), ())
};

TEST(JsonSerializerRecords, TemplateRecordsDescribedInTheClassWork) {
  const auto reply = json::Deserialize<Envelope<std::vector<Skill>>>(
      R"({"status":true,"message":"ok","data":[{"name":"a","power":1}]})");
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->status);
  EXPECT_EQ(reply->data, (std::vector<Skill>{{"a", 1}}));
  EXPECT_EQ(json::Serialize(Envelope<int>{true, "m", 3}), R"({"status":true,"message":"m","data":3})");
}

TEST(JsonSerializerRead, TopLevelScalarsAndNull) {
  EXPECT_EQ(json::Deserialize<int>("5"), 5);
  EXPECT_EQ(json::Deserialize<int>("null"), std::nullopt);
  EXPECT_EQ(json::Deserialize<std::string>(R"("x")"), "x");
  // Lenience is an option of a described field, so a bare int has none and a quoted number is
  // refused.
  EXPECT_THROW(json::Deserialize<int>(R"("5")"), json::ReadError);
}

// Every failure is a ReadError, whatever part of the reader finds it.
TEST(JsonSerializerRead, EveryFailureIsAReadError) {
  // The brackets balance, so this text is refused for a reason other than broken syntax.
  const std::string tooDeep = std::string(200, '[') + std::string(200, ']');
  const char* const texts[] = {
      "{\"name\":\"\xff\"}",  // not UTF-8
      "{\"name\":\"a",        // unterminated string
      "{'name':1}",           // not JSON quotes
      "[1,]",                 // trailing comma
      "{\"power\":1 /* c */}", // comments
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    EXPECT_THROW(json::Deserialize<Skill>(text), json::ReadError);
  }
  EXPECT_THROW(json::Deserialize<std::vector<int>>(tooDeep), json::ReadError);
}

}  // namespace
