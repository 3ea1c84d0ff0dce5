#include "platform/json/detail/NumberText.h"

#include <cmath>

namespace json::detail {
namespace {

// Marks an integral value as a floating point one, as the usual .NET writers do.
void KeepFraction(std::string& out, std::size_t start) {
  const std::string_view written(out.data() + start, out.size() - start);
  if (written.find_first_of(".e") == std::string_view::npos) out.append(".0");
}

template <class F>
void AppendFloating(std::string& out, F value) {
  if (std::isnan(value)) {
    out.append("\"NaN\"");
  } else if (std::isinf(value)) {
    out.append(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
  } else {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const std::size_t start = out.size();
    out.append(digits, result.ptr);
    KeepFraction(out, start);
  }
}

constexpr char kHex[] = "0123456789abcdef";

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

}  // namespace

void AppendDouble(std::string& out, double value) { AppendFloating(out, value); }

void AppendFloat(std::string& out, float value) { AppendFloating(out, value); }

void AppendQuoted(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!NeedsEscape(c)) continue;
    out.append(text.data() + plainFrom, i - plainFrom);
    plainFrom = i + 1;
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      case '\b':
        out.append("\\b");
        break;
      case '\f':
        out.append("\\f");
        break;
      default: {
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        out.append(escape, sizeof escape);
      }
    }
  }
  out.append(text.data() + plainFrom, text.size() - plainFrom);
  out.push_back('"');
}

}  // namespace json::detail
