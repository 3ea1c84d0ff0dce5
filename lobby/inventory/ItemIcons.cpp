/*
 * Turns the class, element and rarity names in an item's metadata into icons or a mark count. The
 * icon look-ups test for an empty sprite, while the rarity look-up catches the enum parser's
 * exception; both misses end in LogUnknown.
 */
#include "lobby/inventory/ItemIcons.h"

#include <stdexcept>

#include "backend/records/PlayerEnums.h"
#include "frame/assets/LoadDragon.h"
#include "platform/engine/Log.h"
#include "platform/json/EnumExtension.h"

namespace QV::Inventory {
namespace {

void LogUnknown(const char* what, const std::string& value, const std::string& itemName) {
  engine::Log::Info("Inventory item \"" + itemName + "\": no " + what + " for \"" + value + "\"");
}

}  // namespace

engine::Sprite ElementIconFor(const std::string& element, const std::string& itemName) {
  engine::Sprite icon = LoadDragon::Instance()->FindDragonPartElementIcon(element);
  // The empty sprite is still returned, so a caller that draws it clears the icon of the item
  // shown before.
  if (icon.empty()) LogUnknown("element icon", element, itemName);
  return icon;
}

engine::Sprite ClassIconFor(const std::string& dragonClass, const std::string& itemName) {
  engine::Sprite icon = LoadDragon::Instance()->FindDragonPartClassIcon(dragonClass);
  if (icon.empty()) LogUnknown("class icon", dragonClass, itemName);
  return icon;
}

std::optional<int> RarityMarksFor(const std::string& rarity, const std::string& itemName) {
  try {
    // A member numbered 0 earns one mark, and one numbered 3 earns four.
    return static_cast<int>(EnumExtension::ParseEnum<Rare>(rarity)) + 1;
  } catch (const std::invalid_argument&) {
    LogUnknown("rarity", rarity, itemName);
    return std::nullopt;
  }
}

}  // namespace QV::Inventory
