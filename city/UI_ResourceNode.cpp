/*
 * Redraws a resource counter from the shared game data. UpdateResourceInfo uses the type in the
 * record it holds to pick the cap and fetch the current record, then UpdateUI turns both into
 * colour and text. SetResourceInfo swaps the record alone and keeps the last cap.
 */
#include "city/UI_ResourceNode.h"

#include <utility>

#include "city/GameData.h"
#include "city/StorageUserBuildingData.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

constexpr engine::Color kFullColor{1, 0, 0, 1};

// The counters write their amounts in the en-US form whatever the device's culture is.
const engine::Culture& EnUs() {
  // Built on the first call and shared by later ones.
  static const engine::Culture culture(
      engine::Culture::Patterns{"en-US", "M/d/yyyy HH:mm:ss", "HH:mm", ",", "."});
  return culture;
}

}  // namespace

void UI_ResourceNode::UpdateResourceInfo() {
  const GameData* store = GameData::Instance();
  // The held record supplies the type to look up, so without one there is nothing to ask the store
  // for.
  if (store == nullptr || !ResourceInfo) return;
  const auto& storage = store->GetStorageUserBuildingData();
  switch (ResourceInfo->ResourceType) {
    case ResourceType::Vyre:
      ResourceCapacity = kNoCap;
      break;
    case ResourceType::Gold:
      ResourceCapacity = storage->StoreMaxCapGold;
      break;
    case ResourceType::Iron:
      ResourceCapacity = storage->StoreMaxCapIron;
      break;
    case ResourceType::Wood:
      ResourceCapacity = storage->StoreMaxCapWood;
      break;
    default:
      return;  // names no resource: not even a redraw
  }
  ResourceInfo = store->GetResourceInfo(ResourceInfo->ResourceType);
  UpdateUI();
}

void UI_ResourceNode::UpdateUI() {
  ui::Text* text = resourceText.Get();
  if (text == nullptr || !ResourceInfo) return;
  const float amount = ResourceInfo->CurrentAmount;
  // The sign test keeps kNoCap from counting as a cap that any amount reaches. With a cap of 5000,
  // 5000 is red and 4999 is white; a cap of 0 is a real cap and is red at 0.
  const bool full = ResourceCapacity >= 0 && amount >= static_cast<float>(ResourceCapacity);
  text->color = full ? kFullColor : engine::Color::white();
  text->text = EnUs().FormatNumber(amount);
}

void UI_ResourceNode::SetResourceInfo(std::shared_ptr<QV::Building::ResourceInfo> info) {
  ResourceInfo = std::move(info);
  UpdateUI();
}

}  // namespace QV::Building
