/*
 * Checks, one table row at a time, how text is made printable: control characters turn into
 * visible escapes, other characters stay, and broken UTF-8 becomes the replacement character.
 */
#include <gtest/gtest.h>

#include "app/EscapeControls.h"

namespace {

TEST(EscapeControls, ControlCharactersBecomeEscapesAndPrintableTextStays) {
  struct Case {
    const char* what;
    std::string text;
    std::string shown;
  };
  // The row with NUL passes a length of 4, because a string built from the bare literal would end
  // at the NUL and lose the two characters after it.
  const Case cases[] = {
      {"plain text", "Ann the Bold", "Ann the Bold"},
      {"window title sequence", "\x1b]0;PWNED\x07", "\\x1b]0;PWNED\\x07"},
      {"clear screen", "\x1b[2J", "\\x1b[2J"},
      {"carriage return, tab, line break", "a\rb\tc\nd", "a\\rb\\tc\\nd"},
      {"NUL and the last C0", std::string("a\0b\x1f", 4), "a\\x00b\\x1f"},
      {"DEL", "a\x7f", "a\\x7f"},
      {"C1 as UTF-8, first, CSI and last", "\xC2\x80|\xC2\x9B|\xC2\x9F", "\\u0080|\\u009b|\\u009f"},
      {"just past C1 stays", "\xC2\xA0\xC2\xA9", "\xC2\xA0\xC2\xA9"},
      {"printable UTF-8 stays", "H\xC3\xA9ros \xE2\x9A\x94 \xF0\x9F\x90\x89",
       "H\xC3\xA9ros \xE2\x9A\x94 \xF0\x9F\x90\x89"},
      {"a lone C1 byte is a broken character", "a\x9B!", "a\xEF\xBF\xBD!"},
      {"a cut-off sequence is a broken character", "a\xE2\x9A", "a\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::EscapeControls(c.text), c.shown) << c.what;
}

}  // namespace
