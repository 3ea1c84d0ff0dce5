/*
 * Presents a fee for finishing a building's upgrade and carries the skip out. ShowWith stores the
 * building, SetInformation fills the texts from it, and the button starts a coroutine that sends
 * the spend and then completes the building's task. The building and the popup can both change or
 * go while the spend is awaited, so they are held through Refs and looked up again afterwards.
 */
#include "city/UI_SkipPopup.h"

#include <fmt/format.h>

#include <stdexcept>

#include "city/BuildingController.h"
#include "city/CityBusyOverlay.h"
#include "city/ElementalBuildingController.h"
#include "city/GameData.h"
#include "city/IBuildingUIManage.h"
#include "city/StorageController.h"
#include "city/TaskInfo.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace QV::Building {

void UI_SkipPopup::Show() { SetActive(contentNode, true); }
void UI_SkipPopup::Hide() { SetActive(contentNode, false); }
void UI_SkipPopup::Back() { throw std::logic_error("UI_SkipPopup::Back is not implemented"); }
void UI_SkipPopup::Next() { throw std::logic_error("UI_SkipPopup::Next is not implemented"); }

bool UI_SkipPopup::IsShowContent() const {
  // False as well when the content node is on but one of its parents is off.
  const engine::GameObject* content = contentNode.Get();
  return content != nullptr && content->activeInHierarchy();
}

// The Ref holds a Component, so the interface is recovered by a cast on each call; the result is
// null when no building is set.
IBuilding* UI_SkipPopup::ChooseBuilding() const { return dynamic_cast<IBuilding*>(chooseBuilding_.Get()); }
IBuildingUIManage* UI_SkipPopup::UIManage() const { return dynamic_cast<IBuildingUIManage*>(uiManage_.Get()); }

void UI_SkipPopup::ShowWith(const std::any& argument) {
  if (IBuildingUIManage* const* zone = std::any_cast<IBuildingUIManage*>(&argument)) {
    // The registry arrives in a call of its own and does not open the popup.
    uiManage_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(*zone));
    return;
  }
  // The any must hold exactly an IBuilding*; a pointer to a concrete controller would not match
  // and would be ignored.
  IBuilding* const* building = std::any_cast<IBuilding*>(&argument);
  if (building == nullptr || *building == nullptr) return;
  chooseBuilding_ = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(*building));
  Show();
}

void UI_SkipPopup::SetInformation(int skipPrice, bool canBeSkipped) {
  const bool free = skipPrice <= 0;
  SetText(buttonText, free ? "Free skip" : fmt::format("{} <sprite index=0>", skipPrice));
  const GameData* store = GameData::Instance();
  // Reads the building stored by ShowWith, so that call has to come first; without a building the
  // name and picture stay empty.
  IBuilding* building = ChooseBuilding();
  std::string name;
  std::optional<BuildingInfoServer> row;
  engine::Sprite sprite;
  if (auto* resource = dynamic_cast<BuildingController*>(building); resource && resource->UserBuildingData) {
    name = resource->UserBuildingData->BuildingName;
    if (store != nullptr) {
      // Resource buildings and the warehouse are looked up with an empty code, elemental ones with
      // their own code.
      row = store->GetBuildingInfoServer(resource->UserBuildingData->BuildingType, "");
      sprite = store->GetBuildingSprite(resource->BuildingResourceInfo().ResourceType);
    }
  } else if (auto* elemental = dynamic_cast<ElementalBuildingController*>(building); elemental && elemental->UserBuildingData) {
    name = elemental->UserBuildingData->UpgradeAttackName;
    if (store != nullptr) {
      row = store->GetBuildingInfoServer(elemental->UserBuildingData->BuildingType, elemental->UserBuildingData->BuildingCode);
      sprite = store->GetElementBuildingSprite(elemental->BuildingElement);
    }
  } else if (auto* storage = dynamic_cast<StorageController*>(building); storage && storage->UserBuildingData) {
    name = storage->UserBuildingData->BuildingName;
    if (store != nullptr) {
      row = store->GetBuildingInfoServer(storage->UserBuildingData->BuildingType, "");
      sprite = store->GetBuildingSprite(ResourceType::Vyre);
    }
  }
  SetSprite(buildingIcon, sprite);
  if (free) {
    SetText(skipInfoText, "You can skip for free!");
  } else {
    if (!row) engine::Log::Warning("UI_SkipPopup: no building table row for " + name);
    // Without a table row the divider reads 0 in the text; the fee itself comes from the caller
    // and is not affected.
    SetText(skipInfoText, fmt::format("Your skip fee will be {} <sprite index=0> \n(Time remaining(hours)/{}).", skipPrice,
                                      row ? row->time_skip_fee_divier : 0));
  }
  SetText(questionText, "Do you want to finish the upgrading of " + name + "?");
  if (ui::Button* button = skipButton.Get()) button->interactable = canBeSkipped;
}

void UI_SkipPopup::SkipClick() {
  // The flag is up from the start of Skip until the spend is answered or throws.
  if (skipping_) return;
  engine::Spawn(Skip(), engine::Ref<UI_SkipPopup>(this));
}

engine::Task<bool> UI_SkipPopup::CanBeSkipped() {
  GameData* store = GameData::Instance();
  if (store == nullptr) co_return false;
  std::string userBuildingId;
  std::string code;
  IBuilding* building = ChooseBuilding();
  const ClientUserBuildingData* record = nullptr;
  if (auto* resource = dynamic_cast<BuildingController*>(building)) record = resource->UserBuildingData.get();
  if (auto* storage = dynamic_cast<StorageController*>(building)) record = storage->UserBuildingData.get();
  if (auto* elemental = dynamic_cast<ElementalBuildingController*>(building)) record = elemental->UserBuildingData.get();
  if (record != nullptr) {
    // Both ids are copied out of the record, so nothing points into it while the spend is awaited.
    userBuildingId = record->UserBuildingId;
    code = record->BuildingCode;
  }
  co_return co_await store->SpendUserResource(SpendAction::TIMESKIP, userBuildingId, code);
}

engine::Task<void> UI_SkipPopup::Skip() {
  const engine::Ref<UI_SkipPopup> self(this);
  // Copied before the await because another ShowWith may replace chooseBuilding_ before the answer
  // comes.
  const engine::Ref<engine::Component> target = chooseBuilding_;
  skipping_ = true;
  bool accepted = false;
  try {
    // Scoped to the try block, so the overlay object is gone before the popup hides or the
    // exception travels on.
    CityBusyOverlay busy;
    accepted = co_await CanBeSkipped();
  } catch (...) {
    // Without this a failed spend would leave the button dead, as SkipClick returns while the flag
    // is up. The flag is a member, hence the test of self first.
    if (self) skipping_ = false;
    throw;
  }
  if (!self) co_return;
  skipping_ = false;
  if (!accepted) co_return;
  // The building the skip was sent for, even if the popup moved on meanwhile; an upgrade that
  // ended meanwhile has no task left to complete.
  if (auto* building = dynamic_cast<IBuilding*>(target.Get())) {
    if (std::shared_ptr<TaskInfo> task = building->UpgradeTaskOnRunning()) task->IsTaskCompleted(true);
  }
  Hide();
}

}  // namespace QV::Building
