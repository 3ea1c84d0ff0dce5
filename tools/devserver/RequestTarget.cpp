/*
 * Cuts a target at its first '?' and decodes the query's keys and values, while the path comes
 * back still encoded for PathSegments to split and decode. Both functions cut first and decode
 * second, so an escaped separator stays data within its piece. One malformed escape makes the
 * whole result nullopt.
 */
#include "tools/devserver/RequestTarget.h"

namespace devserver {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> PercentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '+' is copied like other characters, not turned into a space.
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // Both hex digits must exist: for "%4", i is 0 and 2 >= 2, so it is refused.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return out;
}

std::optional<std::pair<std::string, std::map<std::string, std::string>>> SplitTarget(std::string_view target) {
  const std::size_t mark = target.find('?');
  std::pair<std::string, std::map<std::string, std::string>> split;
  split.first = std::string(target.substr(0, mark));
  if (mark == std::string_view::npos) return split;
  std::string_view rest = target.substr(mark + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    auto key = PercentDecode(pair.substr(0, eq));
    // "x" gives an empty value, and "a=b=c" gives a the value "b=c", as only the first '=' splits.
    auto value = PercentDecode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
    if (!key || !value) return std::nullopt;
    // A repeated key keeps its last value.
    split.second[*key] = *value;
  }
  return split;
}

std::optional<std::vector<std::string>> PathSegments(std::string_view path) {
  std::vector<std::string> segments;
  while (!path.empty()) {
    if (path.front() == '/') {
      path.remove_prefix(1);
      continue;
    }
    const std::size_t slash = path.find('/');
    auto segment = PercentDecode(path.substr(0, slash));
    if (!segment) return std::nullopt;
    segments.push_back(std::move(*segment));
    // The slash is left in front for the next pass to drop, so "/a//b/" gives just "a" and "b".
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
  }
  return segments;
}

}  // namespace devserver
