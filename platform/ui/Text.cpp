#include "platform/ui/Text.h"

#include <string_view>

namespace ui {
namespace {

bool IsLowerLetter(char c) {
  return c >= 'a' && c <= 'z';
}

// A tag's value: at least one character, none of them ending or opening a tag or the line.
bool IsTagValue(std::string_view value) {
  return !value.empty() && value.find_first_of("<>\n") == std::string_view::npos;
}

// The index of the '>' closing a tag that opens at text[open], or npos when it opens none.
// The tags a label reads are <b>, <i>, <size=...> and <color=...> and their closings; any
// other '<' ("<3", "a < b", "<hello>" in a chat line) is text.
std::size_t TagEnd(std::string_view text, std::size_t open) {
  std::size_t at = open + 1;
  const bool closing = at < text.size() && text[at] == '/';
  if (closing) ++at;
  std::size_t nameEnd = at;
  while (nameEnd < text.size() && IsLowerLetter(text[nameEnd])) ++nameEnd;
  if (nameEnd >= text.size()) return std::string_view::npos;
  const std::string_view name = text.substr(at, nameEnd - at);
  const bool plain = name == "b" || name == "i";
  const bool valued = name == "size" || name == "color";
  if (!plain && !valued) return std::string_view::npos;
  if (closing || plain) return text[nameEnd] == '>' ? nameEnd : std::string_view::npos;
  if (text[nameEnd] != '=') return std::string_view::npos;
  const std::size_t close = text.find('>', nameEnd + 1);
  if (close == std::string_view::npos || !IsTagValue(text.substr(nameEnd + 1, close - nameEnd - 1))) {
    return std::string_view::npos;
  }
  return close;
}

}  // namespace

std::string Text::PlainText() const {
  if (!supportRichText) return text;
  constexpr std::string_view kNoParse = "<noparse>";
  constexpr std::string_view kNoParseEnd = "</noparse>";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (std::string_view(text).substr(i, kNoParse.size()) == kNoParse) {
      // Everything up to the closing tag (or the end) is shown as written.
      const std::size_t from = i + kNoParse.size();
      const std::size_t close = text.find(kNoParseEnd, from);
      out.append(text, from, close == std::string::npos ? std::string::npos : close - from);
      if (close == std::string::npos) break;
      i = close + kNoParseEnd.size();
      continue;
    }
    if (text[i] == '<') {
      const std::size_t end = TagEnd(text, i);
      if (end != std::string_view::npos) {
        i = end + 1;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

}  // namespace ui
