/*
 * Reads a cursor back into a number, accepting it only when from_chars consumes the whole text:
 * "12x", "-1" and values beyond 64 bits are all refused.
 */
#include "tools/devserver/Cursor.h"

#include <charconv>

#include "tools/devserver/Refusal.h"

namespace devserver {

std::uint64_t ParseCursor(const std::string& cursor) {
  std::uint64_t value = 0;
  const char* end = cursor.data() + cursor.size();
  const auto [ptr, ec] = std::from_chars(cursor.data(), end, value);
  if (cursor.empty() || ec != std::errc() || ptr != end) throw Refusal::InvalidArgument("Invalid cursor.");
  return value;
}

}  // namespace devserver
