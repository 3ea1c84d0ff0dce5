/*
 * Pulls the player's city data in through the store and the backend gateway, then pushes it to the
 * UI root and the two zone managers. FirstFrame waits for one full SyncData before it initialises
 * the zones; regained focus and the refresh button start SyncData again, while an action goes
 * through ResyncBuildings. Both resyncs wait under a busy overlay and finish in Redraw, whose
 * building updates read the store afresh instead of taking a reply as an argument. The fetches
 * must therefore be done before Redraw runs.
 */
#include "city/BuildingSceneController.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "backend/BackendConnection.h"
#include "city/BuildingCityManage.h"
#include "city/CityBusyOverlay.h"
#include "city/GameData.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_ElementalZoneManage.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace QV::Building {
namespace {

using engine::Log;

// One slot shared by Instance, Awake, OnDestroy and FirstFrame; being a function-local static, it
// is built on first use.
engine::Ref<BuildingSceneController>& Registered() {
  static engine::Ref<BuildingSceneController> live;
  return live;
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& roots, bool active) {
  for (const engine::Ref<engine::GameObject>& root : roots) {
    if (engine::GameObject* live = root.Get()) live->SetActive(active);
  }
}

}  // namespace

BuildingSceneController* BuildingSceneController::Instance() {
  // A search that finds nothing leaves the slot empty, so the next call searches again.
  if (!Registered())
    Registered() = engine::Ref<BuildingSceneController>(engine::FindObjectOfType<BuildingSceneController>());
  return Registered().Get();
}

void BuildingSceneController::Awake() {
  Registered() = engine::Ref<BuildingSceneController>(this);
}

void BuildingSceneController::OnDestroy() {
  // A newer controller may have taken the slot before this one is destroyed; the comparison keeps
  // its registration in place.
  if (Registered().Get() == this) Registered() = {};
}

void BuildingSceneController::Start() {
  engine::Spawn(FirstFrame(), engine::Ref<BuildingSceneController>(this));
}

engine::Task<void> BuildingSceneController::FirstFrame() {
  // This reference lives in the coroutine's own frame, so it can still be tested after a wait
  // during which the controller was destroyed, when touching a member through this would be
  // invalid.
  const engine::Ref<BuildingSceneController> self(this);
  Registered() = self;
  // Both stamps are taken before the first wait, so the button's interval already runs while the
  // opening fetches are under way.
  PreviousSyncData = engine::LocalDateTime::Now();
  previousSyncNs_ = engine::Time::unscaledTimeNs();
  if (GameData* store = GameData::Instance()) {
    // The scope ends before SyncData puts up its own overlay, so this one's hide cannot take down
    // the later one.
    CityBusyOverlay busy;
    // A failed table leaves it empty: the popups that look rows up then find none.
    co_await store->SyncBuildingInfo(BuildingType::ATTACK, "FL");
  }
  if (!self) co_return;
  co_await SyncData();
  if (!self) co_return;
  // Reached after a failed sync too, because SyncData catches std::exception itself; the zones are
  // then initialised from whatever the store holds.
  if (BuildingCityManage* zone = buildingCityManage.Get()) zone->InitResourceCity();
  if (UI_ElementalZoneManage* zone = elementalZoneManage.Get()) zone->InitElementalCity();
  // The lobby's rigs stay behind the city otherwise.
  if (SkeletonForUIManager::Active()) {
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    rigs->DisableCharacterSkeleton();
    rigs->DisableDragonEnemySkeleton();
    rigs->DisableDemonSkeleton();
    rigs->DisableDragonSkeleton();
  }
}

engine::Task<void> BuildingSceneController::SyncData() {
  const engine::Ref<BuildingSceneController> self(this);
  try {
    {
      // The inner braces take the overlay down before Redraw starts. Store and gateway are looked
      // up again for each step, so no raw pointer is carried across a wait.
      CityBusyOverlay busy;
      if (GameData* store = GameData::Instance()) co_await store->SyncUserBuildingData();
      if (!self) co_return;
      if (BackendConnection* gateway = BackendConnection::Instance()) co_await gateway->FetchDataDragon();
      if (!self) co_return;
      if (GameData* store = GameData::Instance()) co_await store->SyncUserInfo();
      if (!self) co_return;
    }
    Redraw(/*withCounters=*/true);
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void BuildingSceneController::AsyncUserBuildingData(std::function<void()> callback) {
  engine::Spawn(ResyncBuildings(std::move(callback)), engine::Ref<BuildingSceneController>(this));
}

engine::Task<void> BuildingSceneController::ResyncBuildings(std::function<void()> callback) {
  const engine::Ref<BuildingSceneController> self(this);
  try {
    {
      CityBusyOverlay busy;
      if (GameData* store = GameData::Instance()) co_await store->SyncUserBuildingData();
      if (!self) co_return;
    }
    Redraw(/*withCounters=*/false);
    // Runs after the redraw, so the callback finds the buildings already updated. An exception it
    // throws is caught below and logged like a failed fetch.
    if (callback) callback();
  } catch (const std::exception& e) {
    Log::Error(std::string("AsyncUserBuildingData: ") + e.what());
  }
}

void BuildingSceneController::OnApplicationFocus(bool hasFocus) {
  // Focus bypasses the button's throttle: it neither tests the interval nor moves the stamps.
  if (hasFocus) engine::Spawn(SyncData(), engine::Ref<BuildingSceneController>(this));
}

void BuildingSceneController::AsyncClick() {
  const double intervalNs = static_cast<double>(asyncRefreshTime) * 60.0 * 1e9;
  const std::int64_t nowNs = engine::Time::unscaledTimeNs();
  // With the default 0.5 the interval is 0.5 * 60 * 1e9 = 30,000,000,000 ns: a click after 29 s is
  // dropped, one after 30 s goes through. The unscaled clock is used for this, not the local time,
  // which the user can change.
  if (static_cast<double>(nowNs - previousSyncNs_) < std::ceil(intervalNs)) return;
  // Stamped before the sync starts, so further clicks while it runs are dropped, and a sync that
  // fails still uses up the interval.
  PreviousSyncData = engine::LocalDateTime::Now();
  previousSyncNs_ = nowNs;
  engine::Spawn(SyncData(), engine::Ref<BuildingSceneController>(this));
}

void BuildingSceneController::LoadResourceZone() {
  SetAllActive(elementalZoneRoot, false);
  SetAllActive(resourceZoneRoot, true);
  if (engine::GameObject* nature = m_natureResourceZone.Get()) nature->SetActive(true);
}

void BuildingSceneController::LoadElementalZone() {
  SetAllActive(resourceZoneRoot, false);
  SetAllActive(elementalZoneRoot, true);
}

void BuildingSceneController::Redraw(bool withCounters) {
  // A missing UI root skips only the panels; the buildings below are redrawn all the same.
  if (UI_BuildingSceneController* root = UI_BuildingSceneController::Instance()) {
    if (withCounters) root->UpdateResourceNode();
    root->UpdateWorkerNode();
  }
  UpdateResourceBuildingData();
  UpdateStorageBuildingData();
  UpdateElementalBuildingData();
}

void BuildingSceneController::UpdateResourceBuildingData() {
  GameData* store = GameData::Instance();
  BuildingCityManage* zone = buildingCityManage.Get();
  if (store == nullptr || zone == nullptr) return;
  // A copy: a redraw may start a resync that replaces the store's list.
  const GameData::ResourceList records = store->ListResourceUserBuildings();
  for (const auto& record : records) {
    // The zone pointer was taken before the loop, so its reference is tested again for each record
    // in case an earlier redraw destroyed the zone.
    if (record && buildingCityManage) zone->UpdateResourceBuildingData(record);
  }
}

void BuildingSceneController::UpdateStorageBuildingData() {
  GameData* store = GameData::Instance();
  BuildingCityManage* zone = buildingCityManage.Get();
  if (store == nullptr || zone == nullptr) return;
  // A player with no storage record leaves the zone as it is.
  if (auto record = store->GetStorageUserBuildingData()) zone->UpdateStorageBuildingData(record);
}

void BuildingSceneController::UpdateElementalBuildingData() {
  GameData* store = GameData::Instance();
  UI_ElementalZoneManage* zone = elementalZoneManage.Get();
  if (store == nullptr || zone == nullptr) return;
  const GameData::ElementalList records = store->ListElementalUserBuildings();
  // Gets the whole list before the loop hands any single record to the zone, so it runs ahead of
  // this pass's building updates.
  zone->CheckBuildingLevelUp(records);
  for (const auto& record : records) {
    if (record && elementalZoneManage) zone->UpdateElementalBuildingData(record);
  }
}

}  // namespace QV::Building
