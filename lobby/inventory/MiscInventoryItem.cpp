/*
 * Draws a miscellaneous item from its type and amount. Install also keeps the item, which the page
 * reads to find an offered chest, and attaches the handler; Draw alone does neither.
 */
#include "lobby/inventory/MiscInventoryItem.h"

#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"

namespace QV::Inventory {

void MiscInventoryItem::Install(const InventoryItemServer<MiscMetadataServer>& item, const SelectHandler& onSelect) {
  item_ = item;
  MetaData = item.data;
  Draw(item.type, item.amount);
  AttachSelect(onSelect);
}

void MiscInventoryItem::UnInstall() {
  // The drawn amount and sprite stay until the next Draw.
  item_.reset();
  MetaData = {};
  DetachSelect();
}

void MiscInventoryItem::Draw(InventoryType type, int amount) {
  SetText(amountText, std::to_string(amount));
  // A type without a sprite draws an empty one, so a reused view does not keep the previous image.
  SetSprite(coreImage, GameDataManager::Instance()->GetInventorySprite(type).value_or(engine::Sprite{}));
}

std::string MiscInventoryItem::GetInventoryItemName() const {
  return item_ ? item_->name : std::string();
}

std::string MiscInventoryItem::GetInventoryItemDescription() const {
  return item_ ? item_->description : std::string();
}

}  // namespace QV::Inventory
