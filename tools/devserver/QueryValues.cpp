/*
 * Reads typed values out of the query map; the typed readers all go through QueryText, so an
 * absent key and an empty value look the same to them.
 */
#include "tools/devserver/QueryValues.h"

#include <charconv>

#include "tools/devserver/Refusal.h"

namespace devserver {

std::optional<int> QueryInt(const Query& query, const std::string& key) {
  const std::string text = QueryText(query, key);
  if (text.empty()) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so ptr must have reached the end: "12x"
  // reads 12 but is refused, as is a number too large for int.
  if (ec != std::errc() || ptr != end) throw Refusal::InvalidArgument("Invalid value of \"" + key + "\".");
  return value;
}

int QueryLimit(const Query& query, int absent, int most) {
  const std::optional<int> limit = QueryInt(query, "limit");
  if (!limit) return absent;
  // Out of range is refused, not clamped: with most at 100, a limit of 101 throws.
  if (*limit < 1 || *limit > most)
    throw Refusal::InvalidArgument("Invalid limit: from 1 to " + std::to_string(most) + ".");
  return *limit;
}

bool QueryBool(const Query& query, const std::string& key, bool absent) {
  const std::string text = QueryText(query, key);
  if (text.empty()) return absent;
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw Refusal::InvalidArgument("Invalid value of \"" + key + "\".");
}

std::string QueryText(const Query& query, const std::string& key) {
  auto it = query.find(key);
  return it == query.end() ? std::string() : it->second;
}

}  // namespace devserver
