#pragma once
// The city's upgrade popups reached on the app's own scene, as the building menu opens them:
// the zone's registry, then the building.
#include <any>

#include "city/BuildingController.h"
#include "city/ElementalBuildingController.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_UpgradePopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace main_road {

// The gold mine's upgrade popup in the resource zone; false when the city or the mine is not up.
inline bool OpenGoldMineUpgrade() {
  auto* root = QV::Building::UI_BuildingSceneController::Instance();
  auto* popup = root != nullptr ? root->GetResourceZoneUI<QV::Building::UI_UpgradePopup>() : nullptr;
  QV::Building::IBuilding* mine = nullptr;
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (engine::GameObject* found = go->Find("BuildingCityManage/GOLD_MINE/Building"))
      mine = found->GetComponent<QV::Building::BuildingController>();
  }
  if (popup == nullptr || mine == nullptr) return false;
  popup->ShowWith(std::any(root->ResourceZone()));
  popup->ShowWith(std::any(mine));
  return true;
}

// The fire temple's upgrade popup in the elemental zone, with its recorded leader.
inline QV::Building::UI_UpgradePopup* OpenFireTempleUpgrade() {
  auto* root = QV::Building::UI_BuildingSceneController::Instance();
  auto* popup = root != nullptr ? root->GetElementalUI<QV::Building::UI_UpgradePopup>() : nullptr;
  QV::Building::IBuilding* temple = nullptr;
  for (engine::GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (engine::GameObject* found = go->Find("ElementalZoneUI/ElementalZone/FIRE_TEMPLE"))
      temple = found->GetComponent<QV::Building::ElementalBuildingController>();
  }
  if (popup == nullptr || temple == nullptr) return nullptr;
  popup->ShowWith(std::any(root->ElementalZone()));
  popup->ShowWith(std::any(temple));
  return popup;
}

}  // namespace main_road
