// The per-field options (a wire key of its own, lenient numbers, enums by name) and enum
// members' wire names, which both codecs honour alike.
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

namespace {

// Runs a table of small JSON texts through two codecs, json::Deserialize and
// json::JsonUtility::FromJson, and expects the same value or the same error text from both. Fields
// of Unit pair an option with its absence (level against plain, race against origin), so a rule
// can be checked on both sides. Separate tests cover where the codecs part ways, an unset optional
// when writing and a key in another case when reading, and how the options shape written text.
enum class Race { Human, DarkElf, Orc };
BOOST_DESCRIBE_ENUM(Race, Human, DarkElf, Orc)
QV_JSON_ENUM_WIRE_NAMES(Race, {Race::DarkElf, "Dark Elf"})

// Without a fixed underlying type only the declared members are valid values.
enum Mood { Calm, Angry };
// Calm is 0 and Angry is 1. Converting a number outside an unfixed enum's value range is undefined
// behaviour, so a 2 has to be refused before it becomes a Mood, whereas Race, a scoped enum with
// int beneath it, can hold 9.
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

struct Unit {
  // The trailing underscore is needed because class is a C++ keyword; the wire key drops it
  // through the rename below.
  std::string class_;
  int level = 1;             // lenient
  float rate = 0;            // lenient
  std::optional<int> bonus;  // lenient
  int plain = 0;
  Race race = Race::Human;  // by name
  // Same type as race but without the option, so it travels as a number: DarkElf is 1 and Orc is
  // 2.
  Race origin = Race::Human;
  std::vector<Race> allies;  // by name
  Mood mood = Calm;
};
// The order of this list is the order of the keys in the written text, which the exact comparisons
// in OptionsShapeWhatIsWritten rely on. A new member has to be listed here for the codecs to see
// it.
BOOST_DESCRIBE_STRUCT(Unit, (), (class_, level, rate, bonus, plain, race, origin, allies, mood))
QV_JSON_FIELDS(Unit, QV_JSON_RENAME(class_, "class"), QV_JSON_LENIENT(level), QV_JSON_LENIENT(rate),
               QV_JSON_LENIENT(bonus), QV_JSON_ENUM_BY_NAME(race), QV_JSON_ENUM_BY_NAME(allies))

struct OptionCase {
  const char* rule;
  std::string text;
  std::function<bool(const Unit&)> holds;  // empty when `error` is set
  // Null means the text must read; otherwise this is the complete what() text, path first, as in
  // "allies[1]: unknown enum member".
  const char* error = nullptr;
};

// Each case sets either holds or error. A case that must fail passes {} for holds, an empty
// function that would throw std::bad_function_call if called, so the check on error has to come
// before the call.
TEST(JsonFieldOptions, BothCodecsReadEachOptionAlike) {
  const OptionCase cases[] = {
      {"a renamed field reads its wire key", R"({"class":"Mage"})", [](const Unit& u) { return u.class_ == "Mage"; }},
      {"a renamed field ignores its C++ name", R"({"class_":"Mage"})", [](const Unit& u) { return u.class_.empty(); }},
      {"a lenient integer reads a string holding it", R"({"level":"3"})", [](const Unit& u) { return u.level == 3; }},
      {"a lenient integer allows blanks and a sign", R"({"level":" -3 "})", [](const Unit& u) { return u.level == -3; }},
      {"a lenient integer still reads a number", R"({"level":120})", [](const Unit& u) { return u.level == 120; }},
      {"a lenient float reads a string holding a fraction", R"({"rate":"1.5"})",
       [](const Unit& u) { return u.rate == 1.5f; }},
      {"a lenient optional reads a string holding a number", R"({"bonus":"7"})",
       [](const Unit& u) { return u.bonus == 7; }},
      {"a lenient integer refuses a fraction", R"({"level":"1.5"})", {}, "level: expected a number, got \"1.5\""},
      {"a lenient integer refuses words", R"({"level":"three"})", {}, "level: expected a number, got \"three\""},
      {"a lenient integer refuses the empty text", R"({"level":""})", {}, "level: expected a number, got an empty string"},
      {"a lenient integer refuses a text past its range", R"({"level":"99999999999"})", {},
       "level: expected an integer from -2147483648 to 2147483647, got \"99999999999\""},
      {"a field without the option refuses a string holding a number", R"({"plain":"3"})", {},
       "plain: expected a number, got a string"},
      {"an enum by name reads its member's name", R"({"race":"Orc"})", [](const Unit& u) { return u.race == Race::Orc; }},
      {"an enum by name ignores case", R"({"race":"oRC"})", [](const Unit& u) { return u.race == Race::Orc; }},
      {"an enum by name reads a member's wire name", R"({"race":"dark elf"})",
       [](const Unit& u) { return u.race == Race::DarkElf; }},
      {"an enum by name also reads the member's number", R"({"race":2})", [](const Unit& u) { return u.race == Race::Orc; }},
      {"an enum by name refuses an unknown name", R"({"race":"Elf"})", {}, "race: unknown enum member \"Elf\""},
      {"a member with a wire name is not read under its C++ name", R"({"race":"DarkElf"})", {},
       "race: unknown enum member \"DarkElf\""},
      {"an enum by name refuses other kinds", R"({"race":true})", {}, "race: expected a member name, got a boolean"},
      {"a list of enums by name reads names", R"({"allies":["orc","Dark Elf"]})",
       [](const Unit& u) { return u.allies == std::vector<Race>{Race::Orc, Race::DarkElf}; }},
      {"a failing element of a list of enums names its index", R"({"allies":["Orc","Ent"]})", {},
       "allies[1]: unknown enum member \"Ent\""},
      {"an enum without the option reads its number", R"({"origin":1})",
       [](const Unit& u) { return u.origin == Race::DarkElf; }},
      {"an enum without the option refuses a name", R"({"origin":"Orc"})", {}, "origin: expected a number, got a string"},
      {"an enum of fixed type reads any value of that type", R"({"origin":9})",
       [](const Unit& u) { return static_cast<int>(u.origin) == 9; }},
      {"an enum without a fixed type reads its members", R"({"mood":1})", [](const Unit& u) { return u.mood == Angry; }},
      {"an enum without a fixed type refuses other values", R"({"mood":2})", {},
       "mood: expected a member of the enum, got 2"},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // Codec 0 is the serializer and 1 the utility; the second trace adds that name to a failure
    // message, since both share one rule text.
    for (int codec = 0; codec < 2; ++codec) {
      SCOPED_TRACE(codec == 0 ? "serializer" : "utility");
      try {
        const std::optional<Unit> unit =
            codec == 0 ? json::Deserialize<Unit>(c.text) : json::JsonUtility::FromJson<Unit>(c.text);
        // An ASSERT returns from the whole test, so a case that reads when it should fail stops
        // here, before the empty holds is reached, and later cases don't run.
        ASSERT_EQ(c.error, nullptr) << "read without failing";
        ASSERT_TRUE(unit.has_value());
        EXPECT_TRUE(c.holds(*unit));
      } catch (const json::ReadError& error) {
        // Guards the comparison below: a case that should have read has no expected text, and the
        // message then shows what was thrown instead.
        ASSERT_NE(c.error, nullptr) << "failed with: " << error.what();
        // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(error.what(), c.error);
      }
    }
  }
}

// Differs from the lenient level in the table, where "" is an error: an optional has an empty
// state to take, a plain int has none.
TEST(JsonFieldOptions, ALenientOptionalReadsTheEmptyTextAsNoValue) {
  EXPECT_EQ(json::Deserialize<Unit>(R"({"bonus":""})")->bonus, std::nullopt);
}

TEST(JsonFieldOptions, TheSerializerMatchesARenamedKeyInAnotherCase) {
  EXPECT_EQ(json::Deserialize<Unit>(R"({"CLASS":"Rogue"})")->class_, "Rogue");
  // The utility matches keys by exact case, so "CLASS" is passed over as an unknown key and class_
  // keeps its default, without an error.
  EXPECT_EQ(json::JsonUtility::FromJson<Unit>(R"({"CLASS":"Rogue"})")->class_, "");
}

// Lenience affects reading only: level is still written as the bare number 3, not as a string. The
// by-name option does affect writing, so race gives "Dark Elf" while origin, of the same type,
// gives 2.
TEST(JsonFieldOptions, OptionsShapeWhatIsWritten) {
  Unit unit;
  unit.class_ = "Mage";
  unit.level = 3;
  unit.race = Race::DarkElf;
  unit.origin = Race::Orc;
  unit.allies = {Race::Human, Race::DarkElf};
  unit.mood = Angry;
  EXPECT_EQ(json::Serialize(unit),
            R"({"class":"Mage","level":3,"rate":0.0,"bonus":null,"plain":0,"race":"Dark Elf","origin":2,)"
            R"("allies":["Human","Dark Elf"],"mood":1})");
  // The two expected texts differ in one place: bonus is unset, which the serializer writes as
  // null and the utility as the default value 0.
  EXPECT_EQ(json::JsonUtility::ToJson(unit),
            R"({"class":"Mage","level":3,"rate":0.0,"bonus":0,"plain":0,"race":"Dark Elf","origin":2,)"
            R"("allies":["Human","Dark Elf"],"mood":1})");
}

// Race has members 0 to 2, so 7 has no name to write. The cast is well defined because a scoped
// enum has int as its fixed type.
TEST(JsonFieldOptions, AnEnumValueOutsideItsMembersIsWrittenAsItsNumber) {
  Unit unit;
  unit.race = static_cast<Race>(7);
  // Looks for the fragment alone, so the test doesn't depend on the other fields; the unquoted 7
  // shows that a number was written, not a string.
  EXPECT_NE(json::Serialize(unit).find(R"("race":7)"), std::string::npos);
}

}  // namespace
