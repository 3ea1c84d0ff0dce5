#pragma once
// UI_ResultPopup: what opening a chest gave. A body part (an item whose metadata is a JSON
// object) shows on the body-part view; a dragon stone on the dragon-stone view; anything
// else on the gold/vyre view. It stays open until its close control hides it.
#include "backend/records/InventoryRecords.h"
#include "frame/ui/UIBase.h"
#include "lobby/inventory/DragonPartInventoryItem.h"
#include "lobby/inventory/MiscInventoryItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/json/RawJson.h"

namespace QV::Inventory {

class UI_ResultPopup : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  // Not implemented: no caller.
  void Back() override;
  void Next() override;

  void InitInfo(const InventoryItemServer<json::RawJson>& item);

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<DragonPartInventoryItem> dragonPartItem;
  engine::Ref<MiscInventoryItem> miscItemDragonStone;
  engine::Ref<MiscInventoryItem> miscItemGoldVyre;
};

}  // namespace QV::Inventory
