#pragma once
// Text from outside (a player's name, a label the server filled, a typed command, a log
// line) on its way to the terminal. A control character in it would reach the terminal as
// an instruction: ESC starts sequences that retitle the window or clear the screen, CR
// overwrites the line so far, BEL rings. So every line the front end writes passes here,
// and the only control bytes on the terminal are the line breaks the front end makes.
#include <string>
#include <string_view>

namespace app {

// The text with every control character written as an escape: C0 controls (line breaks
// included: a caller that keeps them as breaks splits the text first) and DEL as "\t",
// "\n", "\r" or "\x1b" and so on, and the C1 controls U+0080..U+009F as "\u0085".
// Printable UTF-8 stays as it is; an ill-formed sequence shows as U+FFFD, so no lone byte
// of 0x80..0x9F reaches a terminal that would read it as a C1 control.
std::string EscapeControls(std::string_view text);

}  // namespace app
