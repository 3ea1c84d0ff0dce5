/*
 * Shows one item gained from a chest on one of three prepared views. InitInfo chooses by the shape
 * of the item's data and then by its type, and switches the other views off. It does not open the
 * popup, so the caller also calls Show.
 */
#include "lobby/inventory/UI_ResultPopup.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/json/Serializer.h"

namespace QV::Inventory {

void UI_ResultPopup::Show() {
  SetActive(contentNode, true);
}

void UI_ResultPopup::Hide() {
  SetActive(contentNode, false);
}

void UI_ResultPopup::Back() {
  throw std::logic_error("UI_ResultPopup::Back is not implemented");
}

void UI_ResultPopup::Next() {
  throw std::logic_error("UI_ResultPopup::Next is not implemented");
}

void UI_ResultPopup::InitInfo(const InventoryItemServer<json::RawJson>& item) {
  // Data that is a JSON object is taken as a body part; anything else is drawn from type and
  // amount alone.
  if (item.data.value().is_object()) {
    SetActive(dragonPartItem, true);
    SetActive(miscItemDragonStone, false);
    SetActive(miscItemGoldVyre, false);
    DragonPartInventoryItem* view = dragonPartItem.Get();
    if (view == nullptr) return;
    // Emptied before the read, so metadata that fails to parse does not leave the previous part
    // held.
    view->UnInstall();
    std::optional<BodyPartMetadataServer> metadata;
    try {
      // The raw JSON is written out and read back as the typed record that Install needs.
      metadata = json::Deserialize<BodyPartMetadataServer>(json::Serialize(item.data));
    } catch (const std::exception& e) {
      engine::Log::Info(std::string("Result popup: the body part does not read: ") + e.what());
    }
    if (!metadata) return;
    view->Install(InventoryItemServer<BodyPartMetadataServer>{item.type, item.name, item.amount, item.description,
                                                             *metadata, item.actions},
                  {});
    return;
  }
  SetActive(dragonPartItem, false);
  // Dragon stones have their own view; every other type, gold and vyre included, uses the second
  // one.
  const bool dragonStone = item.type == InventoryType::dragon_stone;
  SetActive(miscItemDragonStone, dragonStone);
  SetActive(miscItemGoldVyre, !dragonStone);
  if (MiscInventoryItem* view = (dragonStone ? miscItemDragonStone : miscItemGoldVyre).Get()) {
    view->Draw(item.type, item.amount);
  }
}

}  // namespace QV::Inventory
