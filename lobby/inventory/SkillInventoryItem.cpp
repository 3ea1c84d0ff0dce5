/*
 * Fills a skill view from two sources: the class icon comes from the shared icon look-ups, the
 * skill icon from DragonManager's skill asset. Install keeps a copy of the item, from which the
 * name and description are answered until UnInstall.
 */
#include "lobby/inventory/SkillInventoryItem.h"

#include "backend/state/DragonManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/inventory/ItemIcons.h"
#include "platform/engine/Log.h"

namespace QV::Inventory {

void SkillInventoryItem::Install(const InventoryItemServer<SkillMetadataServer>& item,
                                 const SelectHandler& onSelect) {
  item_ = item;
  MetaData = item.data;
  SetSprite(classIcon, ClassIconFor(item.data.DragonClass, item.name));
  SetText(amountText, std::to_string(item.amount));
  // The key is the metadata's Name; the title the view reports is the item's own name, a separate
  // field.
  const DragonSkillInfo* skill = DragonManager::Instance()->DragonSkillAssetReference().GetSkillByType(item.data.Name);
  if (skill == nullptr) engine::Log::Info("Inventory item \"" + item.name + "\": no skill icon for \"" + item.data.Name + "\"");
  // Drawn even when no entry was found, so the icon of an earlier skill is cleared.
  SetSprite(coreImage, skill != nullptr ? skill->SKillIcon : engine::Sprite{});
  AttachSelect(onSelect);
}

void SkillInventoryItem::UnInstall() {
  item_.reset();
  MetaData = {};
  DetachSelect();
}

std::string SkillInventoryItem::GetInventoryItemName() const {
  return item_ ? item_->name : std::string();
}

std::string SkillInventoryItem::GetInventoryItemDescription() const {
  return item_ ? item_->description : std::string();
}

}  // namespace QV::Inventory
