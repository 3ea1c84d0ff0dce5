/*
 * Converts between UTF-8 bytes and code points, replacing what is not valid instead of failing.
 * Decode and Length both step through DecodeOne, so their counts agree. Each step consumes at
 * least one byte, so the loops end on malformed input too.
 */
#include "platform/ui/Utf8.h"

namespace ui::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
  // Continuation bytes have the form 10xxxxxx.
  return (byte & 0xC0U) == 0x80U;
}

// Decodes the sequence starting at text[i]; answers its code point and advances i past it.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;  // below this the sequence is overlong
  if (lead < 0x80U) {
    ++i;
    return lead;
  } else if ((lead & 0xE0U) == 0xC0U) {
    length = 2, value = lead & 0x1FU, smallest = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3, value = lead & 0x0FU, smallest = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4, value = lead & 0x07U, smallest = 0x10000;
  } else {
    // A stray continuation byte, or 0xF8 and above, starts no sequence.
    ++i;
    return kReplacement;
  }
  // The text ends too early. The subtraction cannot wrap, because callers keep i below the size.
  if (text.size() - i < length) {
    ++i;
    return kReplacement;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if (!IsContinuation(next)) {
      // Only the lead is skipped, so the byte that broke the sequence is decoded on its own: 0xC3
      // followed by 'A' gives U+FFFD, then 'A'.
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six bits: 0xE2 0x82 0xAC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6U) | (next & 0x3FU);
  }
  i += length;
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // A complete but forbidden sequence has been consumed whole and gives one replacement: 0xC0 0x80
  // yields 0, below the two-byte minimum of 0x80.
  if (value < smallest || surrogate || value > 0x10FFFF) return kReplacement;
  return value;
}

void EncodeOne(char32_t cp, std::string& out) {
  // Replaced before the length is chosen, so the replacement takes the three-byte branch.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    // For U+00E9 the top bits give 0xC3 and the low six give 0xA9.
    out.push_back(static_cast<char>(0xC0U | (cp >> 6U)));
    out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0U | (cp >> 12U)));
    out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
  } else {
    out.push_back(static_cast<char>(0xF0U | (cp >> 18U)));
    out.push_back(static_cast<char>(0x80U | ((cp >> 12U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
  }
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string out;
  // Enough for any input, as each code point uses at least one byte.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(DecodeOne(text, i));
  return out;
}

std::string Encode(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) EncodeOne(cp, out);
  return out;
}

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) DecodeOne(text, i);
  return count;
}

}  // namespace ui::utf8
