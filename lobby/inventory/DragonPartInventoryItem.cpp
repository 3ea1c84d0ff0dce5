/*
 * Fills one inventory cell from a dragon body part record and clears it again for reuse. Install
 * keeps a copy of the record, which the name and description getters read until UnInstall drops
 * it. UnInstall must come between two Installs, because the rarity marks are appended to the text
 * already there.
 */
#include "lobby/inventory/DragonPartInventoryItem.h"

#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/inventory/ItemIcons.h"
#include "platform/ui/Text.h"

namespace QV::Inventory {

void DragonPartInventoryItem::Install(const InventoryItemServer<BodyPartMetadataServer>& item,
                                      const SelectHandler& onSelect) {
  item_ = item;
  Metadata = item.data;
  const std::optional<engine::Sprite> sprite = GameDataManager::Instance()->GetDragonBodyPartSprite(item.name);
  // With no sprite found, an empty one is set, so the cell does not keep its previous picture.
  SetSprite(coreImage, sprite.value_or(engine::Sprite{}));
  SetText(amountText, std::to_string(item.amount));
  SetSprite(elementIcon, ElementIconFor(item.data.for_dragon_element, item.name));
  SetSprite(classIcon, ClassIconFor(item.data.for_dragon_class, item.name));
  if (ui::Text* marks = rarityIcon.Get()) {
    // An unknown rarity adds no marks.
    const int count = RarityMarksFor(item.data.rarity, item.name).value_or(0);
    for (int i = 0; i < count; ++i) marks->text += kRarityMark;
  }
  if (onSelect) AttachSelect(onSelect);
}

void DragonPartInventoryItem::UnInstall() {
  item_.reset();
  Metadata = {};
  SetText(rarityIcon, "");
  DetachSelect();
}

std::string DragonPartInventoryItem::GetInventoryItemName() const {
  return item_ ? item_->name : std::string();
}

std::string DragonPartInventoryItem::GetInventoryItemDescription() const {
  return item_ ? item_->description : std::string();
}

}  // namespace QV::Inventory
