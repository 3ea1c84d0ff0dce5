// How build versions read and compare: the rule the update prompt and the environment
// switch stand on.
#include <gtest/gtest.h>

#include <string>

#include "backend/functions/VersionNumber.h"

namespace {

struct OrderCase {
  const char* older;
  const char* newer;
};

class VersionOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(VersionOrder, TheFirstIsOlderThanTheSecond) {
  const VersionNumber older = *VersionNumber::Parse(GetParam().older);
  const VersionNumber newer = *VersionNumber::Parse(GetParam().newer);
  EXPECT_LT(older, newer);
  EXPECT_GT(newer, older);
  EXPECT_NE(older, newer);
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionOrder,
                         ::testing::Values(OrderCase{"1.2", "1.2.0"},      // an absent component is the least
                                           OrderCase{"1.2.0", "1.2.0.0"},  //
                                           OrderCase{"1.0.9", "1.0.10"},   // numbers, not texts
                                           OrderCase{"1.0.5", "1.0.6"},    //
                                           OrderCase{"1.9.9.9", "2.0"},    // the left decides first
                                           OrderCase{"0.0", "0.0.0"},      //
                                           OrderCase{"1.2.3.4", "1.2.3.5"},  //
                                           OrderCase{"9.99", "10.0"}));

TEST(VersionNumber, EqualTextsAndLeadingZerosAreTheSameVersion) {
  EXPECT_EQ(*VersionNumber::Parse("1.0.5"), *VersionNumber::Parse("1.0.5"));
  EXPECT_EQ(*VersionNumber::Parse("1.05"), *VersionNumber::Parse("1.5"));
  EXPECT_EQ(VersionNumber::Parse("01.002.0")->ToString(), "1.2.0");
  EXPECT_EQ(VersionNumber::Parse("2147483647.0")->ToString(), "2147483647.0");
}

class InvalidVersionText : public ::testing::TestWithParam<const char*> {};

TEST_P(InvalidVersionText, IsNoVersionNumber) {
  EXPECT_FALSE(VersionNumber::Parse(GetParam()).has_value());
  try {
    VersionNumber::Require(GetParam(), "the iOS version");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string("the iOS version \"") + GetParam() + "\" is not a version number");
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, InvalidVersionText,
                         ::testing::Values("", "1", "1.2.3.4.5", "1..2", ".1.2", "1.2.", "-1.2", "1.-2",
                                           "+1.2", "1.2a", "1.2 ", " 1.2", "1,2", "v1.2", "abc",
                                           "2147483648.0", "1.0-beta"));

}  // namespace
