/*
 * Turns the warehouse's record into two icons and passes its upgrade and tap events on.
 * UpdateStorageBuildingData is the centre: it replaces the record, makes an icon where none is
 * held, then redraws both from the new caps and times. IsFull and CheckEnoughResource read the
 * same record and answer false until one is set. A tap can load it from the store through
 * ActiveBuilding.
 */
#include "city/StorageController.h"

#include "city/BuildingIcons.h"
#include "city/BuildingSceneController.h"
#include "city/GameData.h"
#include "city/UI_BuildCityManage.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_FullIcon.h"
#include "city/UI_ProgressionCooldown.h"
#include "city/UpgradeTaskSteps.h"
#include "platform/engine/LocalClock.h"

namespace QV::Building {
namespace {

// Null as soon as one link of the chain is missing: the UI root, its resource zone or the zone's
// icon layer.
engine::GameObject* ResourceIconLayer() {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  UI_BuildCityManage* zone = root != nullptr ? root->resourceZoneUIManager.Get() : nullptr;
  return zone != nullptr ? zone->iconUITransform.Get() : nullptr;
}

template <class T>
T* SceneTemplate() {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  return root != nullptr ? root->GetUI<T>() : nullptr;
}

// A resource the store has no entry for counts as 0, so it holds IsFull at false while its cap is
// above 0.
float Total(const GameData& store, ResourceType type) {
  const auto info = store.GetResourceInfo(type);
  return info ? info->CurrentAmount : 0.0f;
}

}  // namespace

IBuildingUIManage* StorageController::Zone() const {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  return root != nullptr ? root->ResourceZone() : nullptr;
}

void StorageController::ActiveBuilding() {
  if (const GameData* store = GameData::Instance()) UserBuildingData = store->GetStorageUserBuildingData();
}

// With caps of 1000 each, totals of 1000, 1200 and 999 are not full; the last one has to reach
// 1000 as well. A total above its cap still counts as reached.
bool StorageController::IsFull() const {
  const GameData* store = GameData::Instance();
  if (store == nullptr || !UserBuildingData) return false;
  // All three, not any one: the warehouse is full only when nothing more fits anywhere.
  return Total(*store, ResourceType::Gold) >= static_cast<float>(UserBuildingData->StoreMaxCapGold) &&
         Total(*store, ResourceType::Iron) >= static_cast<float>(UserBuildingData->StoreMaxCapIron) &&
         Total(*store, ResourceType::Wood) >= static_cast<float>(UserBuildingData->StoreMaxCapWood);
}

// A null record changes nothing: the old record and the icons stay as they were.
void StorageController::UpdateStorageBuildingData(std::shared_ptr<StorageUserBuildingData> record) {
  if (!record) return;
  UserBuildingData = std::move(record);
  engine::GameObject* layer = ResourceIconLayer();
  const engine::Vector3 origin{};
  // The template is copied only while no icon is held, so later records redraw the same one. The
  // copy starts hidden, and the check below decides whether it shows.
  if (!UIFullIcon) {
    UIFullIcon = CopyIconTemplate(SceneTemplate<UI_FullIcon>(), layer, StorageController::kNodeName, &origin);
    if (UI_FullIcon* icon = UIFullIcon.Get()) icon->Hide();
  }
  if (UI_FullIcon* icon = UIFullIcon.Get()) {
    if (IsFull()) {
      icon->ShowWith(std::any(static_cast<IBuilding*>(this)));
    } else {
      icon->Hide();
    }
  }
  if (!UIProgressionCooldown) {
    UIProgressionCooldown = CopyIconTemplate(SceneTemplate<UI_ProgressionCooldown>(), layer, StorageController::kNodeName, &origin);
    if (UI_ProgressionCooldown* icon = UIProgressionCooldown.Get()) icon->Hide();
  }
  // Runs for every new record, so the countdown follows the record's latest upgrade times and the
  // building's present position.
  ShowUpgradeCountdown(UIProgressionCooldown.Get(), *UserBuildingData, localNow(), UI_ProgressionCooldown::FollowedBuilding{gameObject()->transform().position()});
}

engine::Task<bool> StorageController::HarvestBuilding() {
  co_return false;
}

// The four amounts are not used; the scene is asked to fetch the buildings' data again instead.
void StorageController::UpgradeBuilding(float /*dVyre*/, float /*dGold*/, float /*dIron*/, float /*dWood*/) {
  if (BuildingSceneController* scene = BuildingSceneController::Instance()) scene->AsyncUserBuildingData();
}

// More than a check: it awaits an UPGRADE spend for this building in the store, and the answer to
// that spend is the result.
engine::Task<bool> StorageController::CheckEnoughResource() {
  GameData* store = GameData::Instance();
  if (store == nullptr || !UserBuildingData) co_return false;
  co_return co_await store->SpendUserResource(SpendAction::UPGRADE, UserBuildingData->UserBuildingId,
                                              UserBuildingData->BuildingCode);
}

void StorageController::RunUpgradeTask(std::shared_ptr<TaskInfo> upgradeTask) {
  KeepAndRunUpgradeTask(*this, std::move(upgradeTask));
}

void StorageController::OnUpgradeTaskCompleted(const engine::Guid& /*taskId*/) {
  EndUpgrade(*this);
}

// A missing record is loaded before the tag is tested, so a tap on another object can load it too.
void StorageController::PointerClickHandler(const PointerClick& event) {
  if (!UserBuildingData) ActiveBuilding();
  if (event.pointerObject == nullptr || event.pointerObject->tag() != kTapTag) return;
  // std::any gives back only the exact type put in. Without the cast it would hold a
  // StorageController*, and a reader asking for IBuilding* would get nothing.
  gameObject()->SendMessageUpwards("BuildingClick", std::any(static_cast<IBuilding*>(this)));
}

}  // namespace QV::Building
