#include "platform/ui/Text.h"

#include <string_view>

namespace ui {
namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The index of the '>' closing a tag that opens at text[open], or npos when it opens none.
std::size_t TagEnd(std::string_view text, std::size_t open) {
  std::size_t i = open + 1;
  if (i < text.size() && text[i] == '/') ++i;
  if (i >= text.size() || !IsAsciiLetter(text[i])) return std::string_view::npos;
  for (; i < text.size(); ++i) {
    if (text[i] == '>') return i;
    if (text[i] == '<' || text[i] == '\n') return std::string_view::npos;
  }
  return std::string_view::npos;
}

}  // namespace

std::string Text::PlainText() const {
  if (!supportRichText) return text;
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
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
