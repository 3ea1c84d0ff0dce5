/*
 * Repairs the text's UTF-8 first and then copies it byte by byte, replacing control characters;
 * the C1 test relies on that repair.
 */
#include "app/EscapeControls.h"

#include <fmt/format.h>

#include "platform/text/Utf8.h"

namespace app {

std::string EscapeControls(std::string_view text) {
  const std::string wellFormed = text::ReplaceIllFormedUtf8(text);
  std::string out;
  out.reserve(wellFormed.size());
  for (std::size_t i = 0; i < wellFormed.size(); ++i) {
    const auto byte = static_cast<unsigned char>(wellFormed[i]);
    // Well-formed, a C1 control is always the two bytes C2 80..C2 9F.
    const bool c1 =
        byte == 0xC2 && i + 1 < wellFormed.size() && static_cast<unsigned char>(wellFormed[i + 1]) <= 0x9F;
    if (c1) {
      out += fmt::format("\\u{:04x}", static_cast<unsigned char>(wellFormed[++i]));
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += wellFormed[i];
    }
  }
  return out;
}

}  // namespace app
