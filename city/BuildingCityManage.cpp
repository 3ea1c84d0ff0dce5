/*
 * Joins the store's records to the scene by comparing each record's building code with the names
 * of the construct nodes. The start-up pass reads the records from the store itself and only
 * activates buildings; later records come in through the two update methods, which pass them on to
 * the component found under a matching node. Clicks take a separate path: a message carries the
 * building in a std::any, and its concrete type and state decide whether the menu opens.
 */
#include "city/BuildingCityManage.h"

#include "backend/state/HeroManager.h"
#include "city/BuildingController.h"
#include "city/ConstructButtonController.h"
#include "city/GameData.h"
#include "city/StorageController.h"
#include "city/UI_BuildCityManage.h"
#include "platform/engine/Log.h"

namespace QV::Building {
namespace {

using engine::Log;

}  // namespace

void BuildingCityManage::InitResourceCity() {
  // Without an active hero manager the level is 0, and the buttons are still called with it. This
  // runs before the store check, so a missing store does not hold back the construct slots.
  const int level = HeroManager::Active() ? HeroManager::Instance()->PlayerHero().Level : 0;
  for (const auto& button : listConstructButton) {
    if (ConstructButtonController* live = button.Get()) live->UnlockConstructButton(level);
  }
  const GameData* store = GameData::Instance();
  if (store == nullptr) return;
  const GameData::ResourceList records = store->ListResourceUserBuildings();
  for (const auto& record : records) {
    if (!record) continue;
    engine::GameObject* node = nullptr;
    for (const auto& candidate : listConstructNode) {
      if (candidate && candidate->name() == record->BuildingCode) {
        node = candidate.Get();
        break;
      }
    }
    if (node == nullptr) {
      Log::Warning("Resource zone: no node for building " + record->BuildingCode);
      continue;
    }
    // A storage component is looked for only when the node holds no resource building, so a node
    // with both activates just the resource building.
    if (auto* building = node->GetComponentInChildren<BuildingController>(true)) {
      building->ActiveBuilding();
    } else if (auto* storage = node->GetComponentInChildren<StorageController>(true)) {
      storage->ActiveBuilding();
    } else {
      Log::Warning("Resource zone: node " + record->BuildingCode + " holds no building");
    }
  }
}

void BuildingCityManage::UpdateResourceBuildingData(const std::shared_ptr<ResourceUserBuildingData>& record) {
  if (!record) return;
  bool found = false;
  // There is no break here: nodes sharing a code all receive the same shared record. A name match
  // alone counts as found, so the warning below concerns missing nodes, not nodes without a
  // building.
  for (const auto& node : listConstructNode) {
    if (!node || node->name() != record->BuildingCode) continue;
    found = true;
    if (auto* building = node->GetComponentInChildren<BuildingController>(true)) building->UpdateBuildingData(record);
  }
  if (!found) Log::Warning("Resource zone: no node for building " + record->BuildingCode);
}

void BuildingCityManage::UpdateStorageBuildingData(const std::shared_ptr<StorageUserBuildingData>& record) {
  if (!record) return;
  for (const auto& node : listConstructNode) {
    // The node is chosen by the fixed name, not by the record's code, and the search ends at the
    // first match even if no storage component is under it.
    if (!node || node->name() != StorageController::kNodeName) continue;
    if (auto* storage = node->GetComponentInChildren<StorageController>(true)) storage->UpdateStorageBuildingData(record);
    return;
  }
}

void BuildingCityManage::OnMessage(std::string_view message, const std::any& value) {
  if (message != "BuildingClick") return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The payload
  // must hold exactly an IBuilding*; a BuildingController* stored as such would not match, which
  // is why senders cast first.
  const auto* controller = std::any_cast<IBuilding*>(&value);
  BuildingClick(controller != nullptr ? *controller : nullptr);
}

void BuildingCityManage::BuildingClick(IBuilding* controller) {
  Log::Info("Message Sent");
  if (controller == nullptr) return;
  UI_BuildCityManage* zone = uiBuildCity.Get();
  if (auto* building = dynamic_cast<BuildingController*>(controller)) {
    if (building->BuildingState == ::BuildingState::UnActive) {
      Log::Info("Active building");
      return;
    }
    if (building->BuildingState == ::BuildingState::Active && zone != nullptr) zone->ShowBuildingMenu(*controller);
    return;
  }
  if (dynamic_cast<StorageController*>(controller) != nullptr && zone != nullptr) zone->ShowBuildingMenu(*controller);
}

}  // namespace QV::Building
