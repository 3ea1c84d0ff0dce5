/*
 * Checks the UTF-8 converter in both directions: well-formed text survives Decode and Encode
 * unchanged, while broken bytes and unencodable code points become U+FFFD instead of failing the
 * call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Utf8.h"

namespace {

TEST(UiUtf8, WellFormedTextRoundTrips) {
  const std::string text = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // 1-, 2-, 3- and 4-byte characters
  const std::u32string decoded = ui::utf8::Decode(text);
  EXPECT_EQ(decoded, (std::u32string{U'a', 0xE9, 0x65E5, 0x1F600}));
  EXPECT_EQ(ui::utf8::Encode(decoded), text);
  EXPECT_EQ(ui::utf8::Length(text), 4U);
}

TEST(UiUtf8, MalformedSequencesDecodeAsReplacementCharacters) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u32string decoded;
  };
  // Replacements are not counted per byte: the four bytes beyond U+10FFFF give one, but the
  // cut-off pair E6 97 gives two.
  const Case cases[] = {
      {"stray continuation", "\x80x", {0xFFFD, U'x'}},
      {"overlong slash", "\xC0\xAF", {0xFFFD}},
      {"encoded surrogate", "\xED\xA0\x80", {0xFFFD}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD}},
      {"truncated at the end", "a\xE6\x97", {U'a', 0xFFFD, 0xFFFD}},
      {"interrupted", "\xE6x", {0xFFFD, U'x'}},
      {"invalid lead", "\xFF", {0xFFFD}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ui::utf8::Decode(c.bytes), c.decoded);
    // Length has to agree with Decode on broken input too.
    EXPECT_EQ(ui::utf8::Length(c.bytes), c.decoded.size());
  }
}

TEST(UiUtf8, CodePointsUtf8CannotCarryEncodeAsReplacement) {
  EXPECT_EQ(ui::utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
