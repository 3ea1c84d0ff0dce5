#pragma once
// The icon and mark look-ups the inventory's views share. Each answers an empty sprite or
// none for a name it does not know, and writes one log line naming the item and the value.
#include <optional>
#include <string>

#include "platform/engine/Sprite.h"

namespace QV::Inventory {

// The body-part element icon of an Element member name.
engine::Sprite ElementIconFor(const std::string& element, const std::string& itemName);
// The body-part class icon of a DragonClass member name.
engine::Sprite ClassIconFor(const std::string& dragonClass, const std::string& itemName);
// How many rarity marks a Rare member name (case ignored) earns: its number plus one.
std::optional<int> RarityMarksFor(const std::string& rarity, const std::string& itemName);

}  // namespace QV::Inventory
