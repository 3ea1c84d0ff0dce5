/*
 * Keeps one resource building's state and icons in step with its latest record, and turns player
 * actions into store requests. A redraw stores the record and derives the shown amount, which then
 * decides whether a harvest may be sent. Harvest and upgrade therefore need an earlier redraw,
 * while activation works from the parent node's name alone. The requests are coroutines that
 * answer false when they cannot be sent.
 */
#include "city/BuildingController.h"

#include <algorithm>

#include "city/BuildingIcons.h"
#include "city/BuildingSceneController.h"
#include "city/GameData.h"
#include "city/IBuildingUIManage.h"
#include "city/UI_BuildCityManage.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_CollectIcon.h"
#include "city/UI_ProgressionCooldown.h"
#include "city/UpgradeTaskSteps.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/Log.h"

namespace QV::Building {
namespace {

using engine::Log;

// Any missing link between the UI root and the layer gives null, which CopyIconTemplate answers
// with no icon.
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

}  // namespace

// Read from the parent on each call, so the code follows the node's current name; without a parent
// it is empty.
std::string BuildingController::BuildingCode() const {
  const engine::GameObject* parent = gameObject()->parent();
  return parent != nullptr ? parent->name() : std::string();
}

IBuildingUIManage* BuildingController::Zone() const {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  return root != nullptr ? root->ResourceZone() : nullptr;
}

// Changes only local state and visuals and sends no request. Callers must already know the
// building is owned, from the store's list or an accepted activation.
void BuildingController::ActiveBuilding() {
  Log::Info("Building Activated");
  BuildingState = ::BuildingState::Active;
  SetActive(lockNode, false);
  SetActive(buildingEffect, true);
}

void BuildingController::UpdateBuildingData(std::shared_ptr<ResourceUserBuildingData> record) {
  if (!record) return;
  engine::GameObject* layer = ResourceIconLayer();
  // An empty reference means no copy exists yet. If the template or layer was missing, it stays
  // empty and the next redraw tries again.
  if (!UICollectIcon) {
    UICollectIcon = CopyIconTemplate(SceneTemplate<UI_CollectIcon>(), layer, BuildingCode());
    if (UI_CollectIcon* icon = UICollectIcon.Get()) icon->Hide();
  }
  if (!UIProgressionCooldown) {
    const engine::Vector3 origin{};
    UIProgressionCooldown = CopyIconTemplate(SceneTemplate<UI_ProgressionCooldown>(), layer, BuildingCode(), &origin);
    if (UI_ProgressionCooldown* icon = UIProgressionCooldown.Get()) icon->Hide();
  }
  UserBuildingData = std::move(record);
  // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed. With a cap of 100, an available 120 shows as 100; with a negative cap
  // the result is 0.
  const std::int32_t shown = std::clamp(UserBuildingData->AvailableResource, 0,
                                        std::max(UserBuildingData->ResourceMaxCap, 0));
  buildingResourceInfo.CurrentAmount = static_cast<float>(shown);

  if (UI_CollectIcon* icon = UICollectIcon.Get()) {
    // Visibility and fullness are decided separately: with a cap of 40, an amount of 40 takes Hide
    // and then Full. The cast to IBuilding* fixes the type held by the std::any.
    if (shown >= kHarvestThreshold) {
      icon->ShowWith(std::any(static_cast<IBuilding*>(this)));
    } else {
      icon->Hide();
    }
    if (shown >= UserBuildingData->ResourceMaxCap) {
      icon->Full();
    } else {
      icon->UnFull();
    }
  }
  ShowUpgradeCountdown(UIProgressionCooldown.Get(), *UserBuildingData, localNow(), UI_ProgressionCooldown::FollowedBuilding{gameObject()->transform().position()});
}

engine::Task<bool> BuildingController::HarvestBuilding() {
  Log::Info("Click Harvest Resource");
  GameData* store = GameData::Instance();
  // The amount tested is the clamped one from the last redraw. It is not lowered here, so it
  // changes only when a new record arrives.
  if (store == nullptr || !UserBuildingData || buildingResourceInfo.CurrentAmount < kHarvestThreshold) co_return false;
  co_return co_await store->CollectUserResource(UserBuildingData->UserBuildingId);
}

// The amounts are ignored; this only asks the scene to sync the buildings again.
void BuildingController::UpgradeBuilding(float /*dVyre*/, float /*dGold*/, float /*dIron*/, float /*dWood*/) {
  if (BuildingSceneController* scene = BuildingSceneController::Instance()) scene->AsyncUserBuildingData();
}

// This overload sends a spend request rather than just checking, so each call asks for another
// spend.
engine::Task<bool> BuildingController::CheckEnoughResource() {
  GameData* store = GameData::Instance();
  if (store == nullptr || !UserBuildingData) co_return false;
  co_return co_await store->SpendUserResource(SpendAction::UPGRADE, UserBuildingData->UserBuildingId,
                                              UserBuildingData->BuildingCode);
}

// The remainders are written even when the answer is false, and a missing store or resource counts
// as 0. For a gold building with totals of 500 gold, 300 iron and 200 wood and costs of 100, 350
// and 50, they are 500, -50 and 150, so the answer is false.
bool BuildingController::CheckEnoughResource(int goldCost, int ironCost, int woodCost, float& dGold, float& dIron,
                                             float& dWood) const {
  const GameData* store = GameData::Instance();
  const auto total = [store](ResourceType type) {
    const auto info = store != nullptr ? store->GetResourceInfo(type) : nullptr;
    return info ? info->CurrentAmount : 0.0f;
  };
  const ResourceType own = buildingResourceInfo.ResourceType;
  dGold = total(ResourceType::Gold) - static_cast<float>(own == ResourceType::Gold ? 0 : goldCost);
  dIron = total(ResourceType::Iron) - static_cast<float>(own == ResourceType::Iron ? 0 : ironCost);
  dWood = total(ResourceType::Wood) - static_cast<float>(own == ResourceType::Wood ? 0 : woodCost);
  return dGold >= 0 && dIron >= 0 && dWood >= 0;
}

void BuildingController::RunUpgradeTask(std::shared_ptr<TaskInfo> upgradeTask) {
  KeepAndRunUpgradeTask(*this, std::move(upgradeTask));
}

void BuildingController::OnUpgradeCompleted(const engine::Guid& /*taskId*/) {
  EndUpgrade(*this);
}

void BuildingController::PointerClickHandler(const PointerClick& /*event*/) {
  if (BuildingState == ::BuildingState::Active) {
    gameObject()->SendMessageUpwards("BuildingClick", std::any(static_cast<IBuilding*>(this)));
    return;
  }
  if (IBuildingUIManage* zone = Zone()) zone->ShowConfirmActive(*this);
}

engine::Task<bool> BuildingController::ActivateFromPopup() {
  // The building may be destroyed while the spend is awaited, so this reference is tested before
  // any member is touched again.
  const engine::Ref<BuildingController> self(this);
  GameData* store = GameData::Instance();
  if (store == nullptr) co_return false;
  const bool accepted = co_await store->SpendUserResource(SpendAction::ACTIVE, "", BuildingCode());
  if (!self || !accepted) co_return false;
  // Still inactive here, so the zone only logs it and the menu stays closed.
  gameObject()->SendMessageUpwards("BuildingClick", std::any(static_cast<IBuilding*>(this)));
  if (IBuildingUIManage* zone = Zone()) zone->HideConfirmActive();
  if (BuildingSceneController* scene = BuildingSceneController::Instance()) {
    // The callback can outlive this coroutine, so it captures the reference and not the raw
    // pointer. A true result means the spend was accepted; the building turns active only when the
    // callback runs.
    scene->AsyncUserBuildingData([self] {
      if (BuildingController* live = self.Get()) live->ActiveBuilding();
    });
  }
  co_return true;
}

}  // namespace QV::Building
