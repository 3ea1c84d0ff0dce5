/*
 * Compares names by lowering copies of both sides, so the arguments stay unchanged.
 */
#include "frame/assets/NameMatching.h"

#include <algorithm>

namespace asset_names {

namespace {
// Works on plain ASCII ranges, independent of the locale; bytes outside A to Z, such as those of
// UTF-8 letters, pass through unchanged.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

std::string ToLower(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), LowerAscii);
  return lowered;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return ToLower(a) == ToLower(b);
}

bool ContainsIgnoringCase(std::string_view name, std::string_view part) {
  return ToLower(name).find(ToLower(part)) != std::string::npos;
}

std::string NameBeforeParenthesis(std::string_view name) {
  // Without a "(" find gives npos, and substr then takes the whole name.
  return std::string(name.substr(0, name.find('(')));
}

}  // namespace asset_names
