/*
 * Walks the bytes once; multibyte UTF-8 characters pass through intact, since none of their bytes
 * equals '<'.
 */
#include "platform/ui/RichTextEscape.h"

namespace ui {

std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      out += "<noparse><</noparse>";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace ui
