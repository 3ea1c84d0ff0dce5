// The bad-word filter stand-in: whole words only, ASCII letter case ignored, one '*' per
// character, every list checked.
#include <gtest/gtest.h>

#include <string>

#include "platform/services/BadWordFilter.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

// One line of chat as typed in text, and in sent the same line as the filter must return it.
struct FilterCase {
  const char* name;
  const char* text;
  const char* sent;
};
QV_PRINT_CASE(FilterCase, c.name)

class BadWordFilterCases : public testing_support::EngineTest,
                           public ::testing::WithParamInterface<FilterCase> {};

TEST_P(BadWordFilterCases, MasksWholeListedWords) {
  services::BadWordFilter& filter = services::BadWordFilter::Current();
  // Two lists are set, so a match in the second one is covered as well. The adjacent literals join
  // into one word of six characters and seven bytes, because the u with umlaut takes two bytes in
  // UTF-8.
  filter.SetWordLists({{"darn",
                        "gr\xC3\xBC"
                        "mpy"},
                       {"toad"}});
  EXPECT_EQ(filter.ReplaceBadWords(GetParam().text), GetParam().sent);
}

// Digits and non-ASCII letters extend a word, so "darn2" is not "darn"; an apostrophe ends it, so
// "darn's" becomes "****'s". The multi-byte word gets six stars for its seven bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, BadWordFilterCases,
    ::testing::Values(FilterCase{"Word", "darn it", "**** it"},
                      FilterCase{"CaseIgnored", "DaRn IT", "**** IT"},
                      FilterCase{"SecondList", "you toad!", "you ****!"},
                      FilterCase{"InsideAWordStays", "darning toadstool undarn", "darning toadstool undarn"},
                      FilterCase{"DigitsJoinTheWord", "darn2 2darn", "darn2 2darn"},
                      FilterCase{"PunctuationSplits", "darn,darn.darn's", "****,****.****'s"},
                      FilterCase{"MultiByteWordMaskedPerCharacter", "so gr\xC3\xBCmpy", "so ******"},
                      FilterCase{"NonAsciiLetterJoinsTheWord", "darn\xC3\xA9", "darn\xC3\xA9"},
                      FilterCase{"Nothing", "", ""}),
    testing_support::CaseName());

using BadWordFilterDefaults = testing_support::EngineTest;

// Sets no lists, so it depends on those of the cases above not carrying over into this test.
TEST_F(BadWordFilterDefaults, StartWithTheDefaultLists) {
  EXPECT_EQ(services::BadWordFilter::Current().ReplaceBadWords("what a Noob"), "what a ****");
}

}  // namespace
