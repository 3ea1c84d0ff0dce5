/*
 * Lowers copies of both texts and searches one in the other.
 */
#include "lobby/recruit/SpriteNameMatch.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter keeps negative char values out of std::tolower, where they are
  // undefined.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

bool SpriteNameContains(std::string_view spriteName, std::string_view text) {
  return Lower(spriteName).find(Lower(text)) != std::string::npos;
}
