#pragma once
// What a terminal test looks for in the front end's output: control bytes it did not make.
// The only ones it makes are line breaks; everything else below 0x20, DEL, and a C1 control
// as UTF-8 (C2 80..C2 9F) would have come from the text it printed.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace testing_support {

// "1b at 14, 07 at 22" for each raw control byte, or empty when there is none.
inline std::string RawControlBytes(std::string_view written) {
  std::string found;
  for (std::size_t i = 0; i < written.size(); ++i) {
    const auto byte = static_cast<unsigned char>(written[i]);
    const bool c1 = byte == 0xC2 && i + 1 < written.size() &&
                    static_cast<unsigned char>(written[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(written[i + 1]) <= 0x9F;
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
      found += fmt::format("{}{:02x} at {}", found.empty() ? "" : ", ", c1 ? written[i + 1] & 0xFF : byte, i);
    }
  }
  return found;
}

// A name or text as someone hostile would write it: retitle the window, clear the screen,
// go back to the start of the line and fake one, a C1 control sequence introducer, DEL. One
// word, so that a command can carry it whole.
inline const std::string kHostileText = "Ann\x1b]0;PWNED\x07\x1b[2J\rAdmin:banned\xC2\x9BK\x7F";
// The same as the front end should show it.
inline const std::string kHostileTextShown = "Ann\\x1b]0;PWNED\\x07\\x1b[2J\\rAdmin:banned\\u009bK\\x7f";

}  // namespace testing_support
