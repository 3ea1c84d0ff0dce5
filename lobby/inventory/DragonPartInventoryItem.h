#pragma once
// DragonPartInventoryItem: the view of a dragon body part: its sprite (by the item's name),
// the amount, the element and class icons and one rarity mark more than the rarity's number.
// A rarity, element or class the client does not know leaves that mark or icon empty and
// says so in the log; the rest of the view is drawn. The result popup fills one of these
// too, without a select handler.
#include <optional>
#include <string>

#include "lobby/inventory/InventoryItemClient.h"

namespace QV::Inventory {

class DragonPartInventoryItem : public InventoryItemClient {
 public:
  // The rich-text mark appended once per rarity step.
  static constexpr const char* kRarityMark = "<sprite index=0>";

  using InventoryItemClient::Install;
  void Install(const InventoryItemServer<BodyPartMetadataServer>& item, const SelectHandler& onSelect) override;
  void UnInstall() override;

  std::string GetInventoryItemName() const override;
  std::string GetInventoryItemDescription() const override;
  bool HoldsItem() const override { return item_.has_value(); }

  // The body part held, if any.
  const std::optional<InventoryItemServer<BodyPartMetadataServer>>& Item() const { return item_; }

  engine::Ref<ui::Image> classIcon;
  engine::Ref<ui::Text> rarityIcon;  // rich text: the rarity marks
  engine::Ref<ui::Image> elementIcon;
  BodyPartMetadataServer Metadata;

 private:
  std::optional<InventoryItemServer<BodyPartMetadataServer>> item_;
};

}  // namespace QV::Inventory
