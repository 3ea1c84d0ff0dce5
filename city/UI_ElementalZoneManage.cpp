/*
 * Connects the zone's buildings with its popups. Awake collects the panels that UIPanels hands
 * out, and the popup methods look their panel up there through GetUI or pass this manager on to
 * UI_UpgradePopup. Records reach their building through BuildingOfCode, which compares the
 * record's code with the name of the building's game object. InitElementalCity applies the level
 * lock to the whole list before it activates the owned buildings.
 */
#include "city/UI_ElementalZoneManage.h"

#include "backend/state/HeroManager.h"
#include "city/ElementalBuildingController.h"
#include "city/GameData.h"
#include "city/UI_ActiveMenu.h"
#include "city/UI_ConfirmActive.h"
#include "city/UI_LevelUp.h"
#include "city/UI_UpgradePopup.h"
#include "platform/engine/Log.h"

namespace QV::Building {

using engine::Log;

void UI_ElementalZoneManage::Awake() {
  const engine::GameObject* container = uiBaseContainer.Get();
  if (container == nullptr || container->childCount() == 0) return;
  // Inactive panels are left out, so a popup has to be active at this moment to be registered.
  for (UIBase* panel : container->GetComponentsInChildren<UIBase>(/*includeInactive=*/false))
    uiBasesList.emplace_back(panel);
}

ElementalBuildingController* UI_ElementalZoneManage::BuildingOfCode(const std::string& code) const {
  for (const auto& building : listBuilding) {
    // Renaming a building's game object breaks its link to the records; with duplicate names the
    // first in the list wins.
    if (building && building->gameObject()->name() == code) return building.Get();
  }
  return nullptr;
}

void UI_ElementalZoneManage::InitElementalCity() {
  // Without an active hero the level counts as 0, which locks every building in the list.
  CheckUnlockBuilding(HeroManager::Active() ? HeroManager::Instance()->PlayerHero().Level : 0);
  const GameData* store = GameData::Instance();
  if (store == nullptr) return;
  const GameData::ElementalList records = store->ListElementalUserBuildings();
  for (const auto& record : records) {
    if (!record) continue;
    if (ElementalBuildingController* building = BuildingOfCode(record->BuildingCode)) {
      building->ActiveBuilding();
    } else {
      Log::Warning("Elemental zone: no building " + record->BuildingCode);
    }
  }
}

void UI_ElementalZoneManage::CheckUnlockBuilding(int userLevel) {
  for (const auto& building : listBuilding) {
    ElementalBuildingController* live = building.Get();
    if (live == nullptr) continue;
    // The bound is exclusive: level 4 still locks, level 5 unlocks.
    if (userLevel > kUnlockAboveLevel) {
      live->Unlock();
    } else {
      live->Lock();
    }
  }
}

void UI_ElementalZoneManage::UpdateElementalBuildingData(const std::shared_ptr<ElementalUserBuildingData>& record) {
  if (!record) return;
  if (ElementalBuildingController* building = BuildingOfCode(record->BuildingCode)) {
    building->UpdateBuildingData(record);
  } else {
    Log::Warning("Elemental zone: no building " + record->BuildingCode);
  }
}

void UI_ElementalZoneManage::CheckBuildingLevelUp(const std::vector<std::shared_ptr<ElementalUserBuildingData>>& records) {
  UI_LevelUp* popup = GetUI<UI_LevelUp>();
  for (const auto& record : records) {
    if (!record || !record->IsLevelUp) continue;
    // Checked inside the loop so that a missing popup is logged only when a record has levelled
    // up, and then once.
    if (popup == nullptr) {
      Log::Info("CheckBuildingLevelUp: " + NoPopupLine("UI_LevelUp"));
      return;
    }
    popup->AddQueue(record);
  }
  // One Show after the loop is enough: with three records queued on an empty queue it presents the
  // first, and each Hide of the popup brings up the next. With nothing queued it does nothing.
  if (popup != nullptr) popup->Show();
}

void UI_ElementalZoneManage::ShowBuildingMenu(IBuilding& building) {
  UI_ActiveMenu* menu = GetUI<UI_ActiveMenu>();
  if (menu == nullptr) {
    Log::Info("ShowBuildingMenu: " + NoPopupLine("UI_ActiveMenu"));
    return;
  }
  menu->SetUIBuildingManager(*this);
  // &building is an IBuilding*, and the any must hold exactly that type for an
  // any_cast<IBuilding*> to find it.
  menu->ShowWith(std::any(&building));
}

// The elemental instance's button sends the activation itself (ClickActiveBuilding).
void UI_ElementalZoneManage::ShowConfirmActive(IBuilding& building) {
  UI_ConfirmActive* popup = GetUI<UI_ConfirmActive>();
  if (popup == nullptr) {
    Log::Info("ShowConfirmActive: " + NoPopupLine("UI_ConfirmActive"));
    return;
  }
  popup->ShowWith(std::any(&building));
}

void UI_ElementalZoneManage::HideConfirmActive() {
  if (UI_ConfirmActive* popup = GetUI<UI_ConfirmActive>()) popup->Hide();
}

void UI_ElementalZoneManage::RefreshUpgradePopup(IBuilding& building) { UI_UpgradePopup::RefreshIn(*this, building); }
bool UI_ElementalZoneManage::ShowUpgradePopup(IBuilding& building) { return UI_UpgradePopup::OpenIn(*this, building); }
bool UI_ElementalZoneManage::ShowSkipFlow(IBuilding& building) { return UI_UpgradePopup::OpenSkipIn(*this, building); }

}  // namespace QV::Building
