#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace {

// U+FFFD as UTF-8.
const std::string R = "\xEF\xBF\xBD";

TEST(Utf8, WellFormedTextRoundTrips) {
  const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80" + R;  // 1-, 2-, 3- and 4-byte characters
  const std::u32string decoded = text::Utf8ToCodePoints(text);
  EXPECT_EQ(decoded, (std::u32string{U'a', 0xE9, 0x65E5, 0x1F600, 0xFFFD}));
  EXPECT_EQ(text::CodePointsToUtf8(decoded), text);
  EXPECT_EQ(text::CountCodePoints(text), 5U);
  EXPECT_EQ(text::ReplaceIllFormedUtf8(text), text);
}

// Each maximal subpart of an ill-formed sequence is one replacement character: the bytes of
// a sequence that fitted until it broke go together, a byte that can start nothing goes alone.
TEST(Utf8, EachMaximalIllFormedSubpartIsOneReplacementCharacter) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string cleaned;
  };
  const Case cases[] = {
      {"3-byte sequence cut short at the end", "\xE2\x82", R},
      {"3-byte sequence interrupted", "\xE2\x82x", R + "x"},
      {"4-byte sequence cut short at the end", "a\xF0\x9F\x98", "a" + R},
      {"4-byte sequence interrupted", "\xF0\x9F\x98x", R + "x"},
      {"overlong NUL (C0 starts nothing)", "\xC0\x80", R + R},
      {"overlong slash", "\xC0\xAF", R + R},
      {"overlong 3-byte form", "\xE0\x80\xAF", R + R + R},
      {"overlong 4-byte form", "\xF0\x80\x80", R + R + R},
      {"encoded surrogate", "\xED\xA0\x80", R + R + R},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
      {"lead that exists in no sequence", "\xF5\x80", R + R},
      {"invalid byte",
       "a\xFF"
       "b",
       "a" + R + "b"},
      {"stray continuation", "\x80x", R + "x"},
      {"two continuations after a full character", "\xC3\xA9\x80\xBF", "\xC3\xA9" + R + R},
      {"the standard's mixed example",
       "a\xF1\x80\x80\xE1\x80\xC2"
       "b\x80"
       "c\x80\xBF"
       "d",
       "a" + R + R + R + "b" + R + "c" + R + R + "d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(text::ReplaceIllFormedUtf8(c.bytes), c.cleaned);
    // Decoding follows the same rule, so the code points are the cleaned text's.
    const std::u32string decoded = text::Utf8ToCodePoints(c.bytes);
    EXPECT_EQ(text::CodePointsToUtf8(decoded), c.cleaned);
    EXPECT_EQ(text::CountCodePoints(c.bytes), decoded.size());
    EXPECT_EQ(text::ReplaceIllFormedUtf8(c.cleaned), c.cleaned) << "cleaning twice changes nothing";
  }
}

TEST(Utf8, CodePointsUtf8CannotCarryAreWrittenAsReplacement) {
  EXPECT_EQ(text::CodePointsToUtf8(std::u32string{0xD800, 0x110000}), R + R);
}

}  // namespace
