/*
 * Passes a building's requests on to the resource zone's popups. The menu and the activation popup
 * are looked up by type on each call and driven from here, while upgrade, refresh and skip go
 * through UI_UpgradePopup's static functions with this zone as the registry.
 */
#include "city/UI_BuildCityManage.h"

#include "city/BuildingController.h"
#include "city/UI_ActiveMenu.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_ConfirmActive.h"
#include "city/UI_UpgradePopup.h"
#include "platform/engine/Log.h"

namespace QV::Building {
namespace {

// The reference is taken by value so that the coroutine keeps its own copy. A building destroyed
// before the task starts gives false.
engine::Task<bool> ActivateIfLive(engine::Ref<BuildingController> target) {
  BuildingController* building = target.Get();
  if (building == nullptr) co_return false;
  co_return co_await building->ActivateFromPopup();
}

}  // namespace

void UI_BuildCityManage::ShowBuildingMenu(IBuilding& building) {
  UI_ActiveMenu* menu = GetUI<UI_ActiveMenu>();
  if (menu == nullptr) {
    engine::Log::Info("ShowBuildingMenu: " + NoPopupLine("UI_ActiveMenu"));
    return;
  }
  // The zone is set before the menu opens because the menu's buttons find their popups through it.
  menu->SetUIBuildingManager(*this);
  menu->ShowWith(std::any(&building));
}

// The button runs the building's own activation, one at a time; the building hides the popup
// once the server accepts it.
void UI_BuildCityManage::ShowConfirmActive(IBuilding& building) {
  UI_ConfirmActive* popup = GetUI<UI_ConfirmActive>();
  if (popup == nullptr) {
    engine::Log::Info("ShowConfirmActive: " + NoPopupLine("UI_ConfirmActive"));
    return;
  }
  // Stays empty for a building that is not a BuildingController; the popup is still shown, with no
  // action behind its button.
  std::function<void()> activate;
  if (auto* resource = dynamic_cast<BuildingController*>(&building)) {
    // The click comes later, when the popup or the building may be gone. References can be tested
    // at that moment; captured raw pointers could not.
    activate = [popupRef = engine::Ref<UI_ConfirmActive>(popup), target = engine::Ref<BuildingController>(resource)] {
      UI_ConfirmActive* live = popupRef.Get();
      if (live == nullptr || !target) return;
      live->RunActivation([target] { return ActivateIfLive(target); });
    };
  }
  popup->Show(building, std::move(activate));
}

void UI_BuildCityManage::HideConfirmActive() {
  if (UI_ConfirmActive* popup = GetUI<UI_ConfirmActive>()) popup->Hide();
}

void UI_BuildCityManage::RefreshUpgradePopup(IBuilding& building) { UI_UpgradePopup::RefreshIn(*this, building); }
bool UI_BuildCityManage::ShowUpgradePopup(IBuilding& building) { return UI_UpgradePopup::OpenIn(*this, building); }
bool UI_BuildCityManage::ShowSkipFlow(IBuilding& building) { return UI_UpgradePopup::OpenSkipIn(*this, building); }

// The slot is ignored, and all the counters are redrawn.
void UI_BuildCityManage::ConstructClickHandler(const std::pair<engine::Ref<engine::GameObject>, ResourceType>& /*slot*/) {
  if (UI_BuildingSceneController* root = UI_BuildingSceneController::Instance()) root->UpdateResourceNode();
}

}  // namespace QV::Building
