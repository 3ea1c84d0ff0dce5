/*
 * Normalises typed account text: one function decodes UTF-8 to drop whitespace code points, the
 * other lowers ASCII capitals byte by byte.
 */
#include "account/EmailText.h"

#include <string>

#include "platform/text/Utf8.h"

namespace account {

namespace {

// The characters the Unicode standard counts as white space.
bool IsWhitespace(char32_t c) {
  if (c == U' ' || (c >= U'\t' && c <= U'\r')) return true;
  switch (c) {
    case U'\u0085':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
      return true;
    default:
      // U+200B, the zero-width space, lies just past this range and is kept.
      return c >= U'\u2000' && c <= U'\u200A';
  }
}

}  // namespace

std::string RemoveWhitespace(std::string_view typed) {
  std::u32string kept;
  for (char32_t c : text::Utf8ToCodePoints(typed)) {
    if (!IsWhitespace(c)) kept.push_back(c);
  }
  return text::CodePointsToUtf8(kept);
}

std::string LowerCase(std::string_view typed) {
  std::string lowered(typed);
  for (char& c : lowered) {
    // Bytes of multi-byte UTF-8 characters fall outside A to Z, so accented letters pass through
    // unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

}  // namespace account
