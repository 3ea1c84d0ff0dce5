#pragma once
// EscapeRichText: a text from outside (a player's name or message) made safe to put into a
// rich-text label: every '<' is wrapped in its own <noparse> pair, so no tag it starts
// (colour, size, a typed "</noparse>") takes effect, and a reader sees the text as typed.
#include <string>
#include <string_view>

namespace ui {

std::string EscapeRichText(std::string_view text);

}  // namespace ui
