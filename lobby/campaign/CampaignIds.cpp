/*
 * Builds map button ids and reads ids back. StageNumber chains the other readers: "WC1_M3_ST10"
 * splits into WC1, M3 and ST10, the last part loses its "ST", and "10" becomes 10.
 */
#include "lobby/campaign/CampaignIds.h"

#include <charconv>

namespace lobby::campaign {

std::string MapButtonId(int map) {
  return "MC1_M" + std::to_string(map);
}

// Gives at least one part, so StageNumber can call back(); "A_" gives "A" and an empty part.
std::vector<std::string> SplitId(std::string_view id) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t cut = id.find('_', start);
    parts.emplace_back(id.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
    if (cut == std::string_view::npos) return parts;
    start = cut + 1;
  }
}

std::string WithoutLetters(std::string_view text, std::string_view letters) {
  std::string out(text);
  // Empty letters would match at every position and the loop would never end.
  if (letters.empty()) return out;
  for (std::size_t at = out.find(letters); at != std::string::npos; at = out.find(letters, at)) {
    out.erase(at, letters.size());
  }
  return out;
}

int DecimalOrZero(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used: "12a" stops early and gives 0, as does a number too large for
  // int.
  if (text.empty() || error != std::errc() || stop != end) return 0;
  return value;
}

int StageNumber(std::string_view stageId) {
  return DecimalOrZero(WithoutLetters(SplitId(stageId).back(), "ST"));
}

}  // namespace lobby::campaign
