/*
 * Searches sprite lists from front to back, so among several matches the earliest in the list
 * wins.
 */
#include "frame/assets/SpriteLookup.h"

#include "frame/assets/NameMatching.h"

namespace sprite_lookup {

engine::Sprite FindNamed(const std::vector<engine::Sprite>& sprites, std::string_view name) {
  for (const engine::Sprite& sprite : sprites) {
    if (asset_names::EqualsIgnoringCase(sprite.name, name)) return sprite;
  }
  return {};
}

engine::Sprite FindAvatar(const std::vector<engine::Sprite>& sprites, std::string_view name) {
  // An exact match that is itself an empty sprite counts as no match, and the search goes on by
  // containment.
  if (engine::Sprite exact = FindNamed(sprites, name); !exact.empty()) return exact;
  for (const engine::Sprite& sprite : sprites) {
    if (asset_names::ContainsIgnoringCase(sprite.name, name)) return sprite;
  }
  return {};
}

}  // namespace sprite_lookup
