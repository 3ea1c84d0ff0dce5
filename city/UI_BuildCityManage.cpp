#include "city/UI_BuildCityManage.h"

#include "city/UI_BuildingSceneController.h"
#include "city/UI_UpgradePopup.h"
#include "platform/engine/Log.h"

namespace QV::Building {

void UI_BuildCityManage::ShowBuildingMenu(IBuilding& /*building*/) {
  engine::Log::Info("ShowBuildingMenu: " + NoPopupLine("UI_ActiveMenu"));
}

void UI_BuildCityManage::ShowConfirmActive(IBuilding& /*building*/) {
  engine::Log::Info("ShowConfirmActive: " + NoPopupLine("UI_ConfirmActive"));
}

void UI_BuildCityManage::HideConfirmActive() {}

void UI_BuildCityManage::RefreshUpgradePopup(IBuilding& building) { UI_UpgradePopup::RefreshIn(*this, building); }

void UI_BuildCityManage::ConstructClickHandler(const std::pair<engine::Ref<engine::GameObject>, ResourceType>& /*slot*/) {
  if (UI_BuildingSceneController* root = UI_BuildingSceneController::Instance()) root->UpdateResourceNode();
}

}  // namespace QV::Building
