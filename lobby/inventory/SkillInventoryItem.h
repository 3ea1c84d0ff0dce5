#pragma once
// SkillInventoryItem: the view of a skill: the class icon, the amount and the skill's icon
// from the skill asset entry of the skill's name. A name with no entry shows no icon.
#include <optional>
#include <string>

#include "lobby/inventory/InventoryItemClient.h"

namespace QV::Inventory {

class SkillInventoryItem : public InventoryItemClient {
 public:
  using InventoryItemClient::Install;
  void Install(const InventoryItemServer<SkillMetadataServer>& item, const SelectHandler& onSelect) override;
  void UnInstall() override;

  std::string GetInventoryItemName() const override;
  std::string GetInventoryItemDescription() const override;
  bool HoldsItem() const override { return item_.has_value(); }

  engine::Ref<ui::Image> classIcon;
  engine::Ref<ui::Image> rarityIcon;  // scene art; not drawn from the item
  SkillMetadataServer MetaData;

 private:
  std::optional<InventoryItemServer<SkillMetadataServer>> item_;
};

}  // namespace QV::Inventory
