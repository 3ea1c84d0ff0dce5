// How build versions read and compare: the rule the update prompt and the environment
// switch stand on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/functions/VersionNumber.h"
#include "tests/support/CaseNames.h"

namespace {

// A pair in strictly rising order. Both texts must be valid versions, since the test dereferences
// the parse results unchecked.
struct OrderCase {
  const char* older;
  const char* newer;
};
QV_PRINT_CASE(OrderCase, c.older << " before " << c.newer)

// "1_2_Before_1_2_0".
std::string OrderName(const ::testing::TestParamInfo<OrderCase>& info) {
  // Test names may not contain dots, so they become underscores. The name is made from the pair
  // itself, and names must be unique within a suite, so the same pair cannot be listed twice.
  std::string name = std::string(info.param.older) + "_Before_" + info.param.newer;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

class VersionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VersionOrder, TheFirstIsOlderThanTheSecond) {
  const VersionNumber older = *VersionNumber::Parse(GetParam().older);
  const VersionNumber newer = *VersionNumber::Parse(GetParam().newer);
  // Checks the order from both sides, so a comparison that is right in one direction only is
  // caught.
  EXPECT_LT(older, newer);
  EXPECT_GT(newer, older);
  EXPECT_NE(older, newer);
}

// Components are compared from the left as numbers, and the first difference decides. In "1.0.9"
// and "1.0.10" that is 9 against 10, where a text comparison would put "10" first; in "9.99" and
// "10.0" it is 9 against 10, and the 99 is never reached. When one version runs out, the shorter
// is older: "1.2" is not padded to "1.2.0".
INSTANTIATE_TEST_SUITE_P(Cases, VersionOrder,
                         ::testing::Values(OrderCase{"1.2", "1.2.0"},      // an absent component is the least
                                           OrderCase{"1.2.0", "1.2.0.0"},  //
                                           OrderCase{"1.0.9", "1.0.10"},   // numbers, not texts
                                           OrderCase{"1.0.5", "1.0.6"},    //
                                           OrderCase{"1.9.9.9", "2.0"},    // the left decides first
                                           OrderCase{"0.0", "0.0.0"},      //
                                           OrderCase{"1.2.3.4", "1.2.3.5"},  //
                                           OrderCase{"9.99", "10.0"}),
                         OrderName);

// Leading zeros vanish on reading, so "01.002.0" prints as "1.2.0", but the final zero stays
// because it is a component. 2147483647 is the largest 32-bit int and still reads; the invalid
// texts below include the number after it.
TEST(VersionNumber, EqualTextsAndLeadingZerosAreTheSameVersion) {
  EXPECT_EQ(*VersionNumber::Parse("1.0.5"), *VersionNumber::Parse("1.0.5"));
  EXPECT_EQ(*VersionNumber::Parse("1.05"), *VersionNumber::Parse("1.5"));
  EXPECT_EQ(VersionNumber::Parse("01.002.0")->ToString(), "1.2.0");
  EXPECT_EQ(VersionNumber::Parse("2147483647.0")->ToString(), "2147483647.0");
}

struct InvalidCase {
  const char* name;
  const char* text;
};
QV_PRINT_CASE(InvalidCase, c.name)

class InvalidVersionText : public ::testing::TestWithParam<InvalidCase> {};

// Checks both ways in: Parse reports a bad text by an empty optional, Require by throwing
// std::invalid_argument. ADD_FAILURE marks the test failed if Require returns normally.
TEST_P(InvalidVersionText, IsNoVersionNumber) {
  const char* text = GetParam().text;
  EXPECT_FALSE(VersionNumber::Parse(text).has_value());
  try {
    VersionNumber::Require(text, "the iOS version");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    // The message starts with the caller's label and quotes the text unchanged, as in: the iOS
    // version "1.2a" is not a version number.
    EXPECT_EQ(std::string(e.what()), std::string("the iOS version \"") + text + "\" is not a version number");
  }
}

// Together with the valid texts above, these mark out the format: two to four components, none
// empty, digits only, with no sign, blank, prefix or suffix.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidVersionText,
    ::testing::Values(InvalidCase{"Empty", ""}, InvalidCase{"OneComponent", "1"},
                      InvalidCase{"FiveComponents", "1.2.3.4.5"}, InvalidCase{"EmptyComponent", "1..2"},
                      InvalidCase{"LeadingDot", ".1.2"}, InvalidCase{"TrailingDot", "1.2."},
                      InvalidCase{"NegativeFirst", "-1.2"}, InvalidCase{"NegativeSecond", "1.-2"},
                      InvalidCase{"PlusSign", "+1.2"}, InvalidCase{"LetterAfterADigit", "1.2a"},
                      InvalidCase{"TrailingSpace", "1.2 "}, InvalidCase{"LeadingSpace", " 1.2"},
                      InvalidCase{"Comma", "1,2"}, InvalidCase{"LetterPrefix", "v1.2"},
                      InvalidCase{"Letters", "abc"}, InvalidCase{"BeyondTheIntRange", "2147483648.0"},
                      InvalidCase{"PreReleaseSuffix", "1.0-beta"}),
    testing_support::CaseName());

}  // namespace
