// The wrong_type fault's change of an answer: which member it picks and what it becomes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/CaseNames.h"
#include "tools/devserver/WrongType.h"

namespace devserver_test {
namespace {

// A row gives the answer's text, the member to change and the whole text expected afterwards. An
// empty field name asks for the first member, whatever it is called.
struct WrongTypeCase {
  const char* name;
  const char* json;
  const char* field;
  const char* changed;  // nullptr: no such member, nothing changed
};
QV_PRINT_CASE(WrongTypeCase, c.name)

class WrongTypeChange : public ::testing::TestWithParam<WrongTypeCase> {};

TEST_P(WrongTypeChange, GivesTheFirstMatchingMemberAValueOfAnotherType) {
  const WrongTypeCase& c = GetParam();
  const std::optional<std::string> changed = devserver::WithWrongType(c.json, c.field);
  // The message dereferences `changed`, which is sound because it is evaluated only when the
  // expectation fails, and then there is a value.
  if (c.changed == nullptr) {
    EXPECT_FALSE(changed) << *changed;
  } else {
    ASSERT_TRUE(changed);
    // Compares text with text, so the order of members counts and the expected strings are written
    // without spaces, as the change serializes them.
    EXPECT_EQ(*changed, c.changed);
  }
}

// Text, objects, lists and null become 1, numbers become {} and booleans become their own word as
// text, so the type differs in each case. The search goes down before it goes on: in {"stats":
// {"hp": 3}, "hp": 9} it enters "stats" first and changes the 3, leaving the 9. A member that
// matches is replaced whole, so a "rarity" inside a "rarity" is not reached.
INSTANTIATE_TEST_SUITE_P(
    Table, WrongTypeChange,
    ::testing::Values(
        // What each kind of value becomes.
        WrongTypeCase{"TextBecomesANumber", R"({"name": "Vael", "level": 7})", "name",
                      R"({"name":1,"level":7})"},
        WrongTypeCase{"IntegerBecomesAnObject", R"({"name": "Vael", "level": 7})", "level",
                      R"({"name":"Vael","level":{}})"},
        WrongTypeCase{"FractionBecomesAnObject", R"({"att": 14.5})", "att", R"({"att":{}})"},
        WrongTypeCase{"FalseBecomesText", R"({"seen": false})", "seen", R"({"seen":"false"})"},
        WrongTypeCase{"TrueBecomesText", R"({"seen": true})", "seen", R"({"seen":"true"})"},
        WrongTypeCase{"ObjectBecomesANumber", R"({"data": {"bought": false}})", "data", R"({"data":1})"},
        WrongTypeCase{"ListBecomesANumber", R"({"abilities": []})", "abilities", R"({"abilities":1})"},
        WrongTypeCase{"NullBecomesANumber", R"({"unit": null})", "unit", R"({"unit":1})"},
        // Which member: depth-first in the order of the text.
        WrongTypeCase{"TheFirstRecordOfAList", R"([{"id": "a"}, {"id": "b"}])", "id",
                      R"([{"id":1},{"id":"b"}])"},
        WrongTypeCase{"AMemberBeforeWhatItHolds", R"({"rarity": {"rarity": "Rare"}})", "rarity",
                      R"({"rarity":1})"},
        WrongTypeCase{"ANestedMemberBeforeALaterSibling", R"({"stats": {"hp": 3}, "hp": 9})", "hp",
                      R"({"stats":{"hp":{}},"hp":9})"},
        WrongTypeCase{"NoFieldNamedTakesTheFirstMember", R"([{"ID": "sk-1", "Name": "Bite"}])", "",
                      R"([{"ID":1,"Name":"Bite"}])"},
        // Nothing to change.
        WrongTypeCase{"ANameTheAnswerDoesNotHold", R"({"level": 7})", "stamina", nullptr},
        WrongTypeCase{"AnEmptyList", "[]", "", nullptr}, WrongTypeCase{"AScalar", R"("text")", "", nullptr},
        WrongTypeCase{"TextThatIsNotJson", R"({"broken": )", "broken", nullptr},
        WrongTypeCase{"NoText", "", "", nullptr}),
    testing_support::CaseName());

}  // namespace
}  // namespace devserver_test
