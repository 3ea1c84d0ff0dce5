#pragma once
// Writing scalars as JSON text. Doubles and floats take their shortest form that reads back
// to the same value, and an integral one keeps a ".0" (1.0 is written "1.0"); NaN and the
// infinities, which JSON numbers cannot hold, are written as the strings "NaN", "Infinity"
// and "-Infinity", which the readers accept for floating point members.
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace json::detail {

template <std::integral N>
void AppendInteger(std::string& out, N value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, result.ptr);
}

void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);

// A JSON string: quotes, backslashes and control characters escaped, UTF-8 kept as it is.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace json::detail
