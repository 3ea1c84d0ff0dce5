/*
 * Reads a map's number out of its id text, with 1 standing in when no current map is set.
 */
#include "backend/records/ChapterData.h"

#include <charconv>

int ChapterData::GetMapByName(std::string_view mapID) {
  const std::size_t cut = mapID.rfind('_');
  const std::string_view last = cut == std::string_view::npos ? mapID : mapID.substr(cut + 1);
  std::string digits;
  for (char c : last) {
    if (c != 'M') digits.push_back(c);
  }
  int number = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, number);
  // Rejects partial reads such as "3X", where parsing stops early, and numbers too large for int.
  if (digits.empty() || ec != std::errc() || ptr != end) return 0;
  return number;
}

int ChapterData::GetCurrentMap() const {
  if (chapter_history.current_map.empty()) return 1;
  return GetMapByName(chapter_history.current_map);
}
