/*
 * Runs one elemental building on the map: its locked or active look, its clicks, and its harvest
 * and upgrade requests. UpdateBuildingData is where store data comes in: it makes the two icons if
 * they are missing, keeps the record and derives the amount on show. HarvestBuilding and
 * CheckEnoughResource later take the building's id from that kept record, so they answer false
 * until one has arrived. Clicks are passed on to the zone manager, and the lock node decides which
 * of its popups is asked for.
 */
#include "city/ElementalBuildingController.h"

#include <algorithm>
#include <stdexcept>

#include "city/BuildingIcons.h"
#include "city/BuildingSceneController.h"
#include "city/GameData.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_CollectIcon.h"
#include "city/UI_ElementalZoneManage.h"
#include "city/UI_ProgressionCooldown.h"
#include "city/UpgradeTaskSteps.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

namespace QV::Building {

using engine::Log;

IBuildingUIManage* ElementalBuildingController::Zone() const {
  return uiManage.Get();
}

// The lock node's own active flag is the state, with no separate field to keep in step; a building
// without the node counts as unlocked.
bool ElementalBuildingController::LockState() const {
  const engine::GameObject* lock = lockNode.Get();
  return lock != nullptr && lock->activeSelf();
}

engine::Vector3 ElementalBuildingController::TimeUpgradePosition() const {
  const engine::GameObject* anchor = timeUpgradeAvatar.Get();
  return anchor != nullptr ? anchor->transform().position() : gameObject()->transform().position();
}

void ElementalBuildingController::ActiveBuilding() {
  SetActive(lockNode, false);
  SetActive(maskNode, false);
  SetActive(buildingEffect, true);
  BuildingState = ::BuildingState::Active;
}

void ElementalBuildingController::ShowLockedLook() {
  SetActive(lockNode, true);
  SetActive(maskNode, true);
  SetActive(buildingEffect, false);
  if (ui::Button* live = button.Get()) {
    // Cleared first so that repeated Lock or Unlock calls leave a single listener and one click is
    // handled once. The listener holds a reference, not a bare this, because the button may
    // outlive the building.
    live->onClick.RemoveAllListeners();
    live->onClick.AddListener([self = engine::Ref<ElementalBuildingController>(this)] {
      if (ElementalBuildingController* building = self.Get()) building->OnBuildingClick();
    });
  }
}

void ElementalBuildingController::Lock() {
  ShowLockedLook();
}

// The lock node stays up, so a click still leads to ShowConfirmActive; it is ActiveBuilding that
// takes the node down.
void ElementalBuildingController::Unlock() {
  ShowLockedLook();
}

void ElementalBuildingController::OnBuildingClick() {
  IBuildingUIManage* zone = Zone();
  if (zone == nullptr) return;
  if (LockState()) {
    zone->ShowConfirmActive(*this);
  } else {
    zone->ShowBuildingMenu(*this);
  }
}

void ElementalBuildingController::PointerClickHandler(const PointerClick& /*event*/) {
  throw std::logic_error("ElementalBuildingController::PointerClickHandler is not implemented");
}

void ElementalBuildingController::UpdateBuildingData(std::shared_ptr<ElementalUserBuildingData> record) {
  if (!record) return;
  UI_ElementalZoneManage* zone = uiManage.Get();
  engine::GameObject* layer = zone != nullptr ? zone->iconUITransform.Get() : nullptr;
  const engine::GameObject* anchor = collectAvatar.Get();
  const engine::Vector3 at = anchor != nullptr ? anchor->transform().position() : gameObject()->transform().position();
  // Both icons are made on the first record and reused by later ones; one that has since been
  // destroyed is made again.
  if (!UICollectIcon) {
    UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
    // Whether a fresh copy starts shown is the template's business.
    UICollectIcon = CopyIconTemplate(root != nullptr ? root->GetUI<UI_CollectIcon>() : nullptr, layer, BuildingCode(), &at);
  }
  if (!UIProgressionCooldown) {
    UIProgressionCooldown =
        CopyIconTemplate(zone != nullptr ? zone->GetUI<UI_ProgressionCooldown>() : nullptr, layer, BuildingCode(), &at);
    if (UI_ProgressionCooldown* icon = UIProgressionCooldown.Get()) icon->Hide();
  }
  // The argument is empty after this move, so everything below reads the kept record.
  UserBuildingData = std::move(record);
  // An available amount of 130 with a cap of 100 shows 100. The inner max keeps the upper bound at
  // 0 or more, since std::clamp needs its bounds in order.
  const float shown = std::clamp(UserBuildingData->AvailableVyre, 0.0f, std::max(UserBuildingData->VyreTokenMaxCap, 0.0f));
  BuildingResourceInfo.CurrentAmount = shown;

  // The icon's payload is cast to IBuilding* on purpose: std::any gives a value back only under
  // the exact type stored, so a reader casting to IBuilding* would fail on a derived pointer.
  if (UI_CollectIcon* icon = UICollectIcon.Get()) {
    // Below the threshold the icon keeps whatever state it had.
    if (shown >= kHarvestThreshold) icon->ShowWith(std::any(static_cast<IBuilding*>(this)));
    if (shown >= UserBuildingData->VyreTokenMaxCap) {
      icon->Full();
    } else {
      icon->UnFull();
    }
  }
  ShowUpgradeCountdown(UIProgressionCooldown.Get(), *UserBuildingData, localNow(), UI_ProgressionCooldown::UpgradeTimerAnchor{TimeUpgradePosition()});
}

engine::Task<bool> ElementalBuildingController::HarvestBuilding() {
  Log::Info("Click Harvest Resource");
  // Comes before the tests, so this building's routines are stopped even when the harvest is then
  // refused.
  StopAllRoutines();
  GameData* store = GameData::Instance();
  // Tests the clamped amount left by the last UpdateBuildingData, not a fresh figure from the
  // server.
  if (store == nullptr || !UserBuildingData || BuildingResourceInfo.CurrentAmount < kHarvestThreshold) co_return false;
  co_return co_await store->CollectUserResource(UserBuildingData->UserBuildingId);
}

// The amounts are ignored; a resync of the buildings brings the new figures from the store
// instead.
void ElementalBuildingController::UpgradeBuilding(float /*dVyre*/, float /*dGold*/, float /*dIron*/,
                                                  float /*dWood*/) {
  if (BuildingSceneController* scene = BuildingSceneController::Instance()) scene->AsyncUserBuildingData();
}

// Sends a spend request for the level-up and returns the store's answer, so calling it is more
// than a comparison of amounts and must not be used as a harmless query.
engine::Task<bool> ElementalBuildingController::CheckEnoughResource() {
  GameData* store = GameData::Instance();
  if (store == nullptr || !UserBuildingData) co_return false;
  co_return co_await store->SpendUserResource(SpendAction::LVLUP, UserBuildingData->UserBuildingId,
                                              UserBuildingData->BuildingCode);
}

void ElementalBuildingController::RunUpgradeTask(std::shared_ptr<TaskInfo> upgradeTask) {
  KeepAndRunUpgradeTask(*this, std::move(upgradeTask));
}

void ElementalBuildingController::OnUpgradeCompleted(const engine::Guid& /*taskId*/) {
  EndUpgrade(*this);
}

}  // namespace QV::Building
