#pragma once
// MiscInventoryItem: the view of a miscellaneous item (a chest, dragon stones, gold, vyre):
// the amount and the sprite of the item's type. The result popup draws what a chest gave on
// one of these without an item (Draw).
#include <optional>
#include <string>

#include "lobby/inventory/InventoryItemClient.h"

namespace QV::Inventory {

class MiscInventoryItem : public InventoryItemClient {
 public:
  using InventoryItemClient::Install;
  void Install(const InventoryItemServer<MiscMetadataServer>& item, const SelectHandler& onSelect) override;
  void UnInstall() override;
  // Shows an amount and the sprite of a type; the view keeps no item and no handler.
  void Draw(InventoryType type, int amount);

  std::string GetInventoryItemName() const override;
  std::string GetInventoryItemDescription() const override;
  bool HoldsItem() const override { return item_.has_value(); }

  // The item held, if any: the chest action sends its first action, type and metadata.
  const std::optional<InventoryItemServer<MiscMetadataServer>>& Item() const { return item_; }

  MiscMetadataServer MetaData;

 private:
  std::optional<InventoryItemServer<MiscMetadataServer>> item_;
};

}  // namespace QV::Inventory
