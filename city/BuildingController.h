#pragma once
// BuildingController: a resource building of the city map (a gold foundry, an iron mine or a
// lumber mill). It keeps the latest record of its building from the store, draws its harvest
// icon (shown from 50 units, red at the cap) and its upgrade countdown, routes a tap to the
// building menu (active) or the activation popup (not yet active), and sends the activation,
// harvest and upgrade through the store. Every amount, cap and time comes from the server.
//
// The building is a direct child of the construct node named by its building code; its
// "BuildingClick" message goes up the hierarchy to the resource zone, which opens the menu.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/records/CityEnums.h"
#include "city/IBuilding.h"
#include "city/ResourceInfo.h"
#include "city/ResourceUserBuildingData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace QV::Building {

class IBuildingUIManage;
class UI_CollectIcon;
class UI_ProgressionCooldown;

class BuildingController : public engine::Behaviour, public IBuilding {
 public:
  // The least shown amount that may be harvested.
  static constexpr std::int32_t kHarvestThreshold = 50;

  std::shared_ptr<TaskInfo> UpgradeTaskOnRunning() const override { return upgradeTaskOnRunning_; }
  void UpgradeTaskOnRunning(std::shared_ptr<TaskInfo> task) override { upgradeTaskOnRunning_ = std::move(task); }
  // Turns the building active: the lock hidden, the effect shown.
  void ActiveBuilding() override;
  // A collect when the shown amount reaches the threshold; false without a request below it.
  engine::Task<bool> HarvestBuilding() override;
  void UpgradeBuilding(float dVyre, float dGold, float dIron, float dWood) override;
  // The upgrade spend; the server checks and deducts the cost.
  engine::Task<bool> CheckEnoughResource() override;
  void RunUpgradeTask(std::shared_ptr<TaskInfo> upgradeTask) override;
  // Active: "BuildingClick" up the hierarchy. Not active: the zone's activation popup.
  void PointerClickHandler(const PointerClick& event) override;

  // The activation the activation popup's button runs: an ACTIVE spend; when accepted, the
  // popup hidden and the buildings resynced, after which the building turns active.
  engine::Task<bool> ActivateFromPopup();
  // Redraw from a fresh record (the zone calls it after every sync).
  void UpdateBuildingData(std::shared_ptr<ResourceUserBuildingData> record);
  void OnUpgradeCompleted(const engine::Guid& taskId);
  // What would be left of each total after paying these costs (the building's own resource
  // costs nothing); whether none goes below 0. Nothing calls it.
  bool CheckEnoughResource(int goldCost, int ironCost, int woodCost, float& dGold, float& dIron, float& dWood) const;

  // The name of the construct node the building stands in.
  std::string BuildingCode() const;
  const ResourceInfo& BuildingResourceInfo() const { return buildingResourceInfo; }
  // The resource zone's popup registry.
  IBuildingUIManage* Zone() const;

  engine::Ref<engine::SpriteRenderer> buildingRenderer;
  ResourceInfo buildingResourceInfo{ResourceType::Gold, 0};  // the type produced, the amount shown
  engine::Ref<engine::GameObject> lockNode;
  engine::Ref<engine::GameObject> buildingEffect;
  ::BuildingState BuildingState = ::BuildingState::UnActive;
  std::shared_ptr<ResourceUserBuildingData> UserBuildingData;
  engine::Ref<UI_CollectIcon> UICollectIcon;
  engine::Ref<UI_ProgressionCooldown> UIProgressionCooldown;
  // The device's local clock, against which the server's end of upgrade is read; tests
  // replace it.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 private:
  std::shared_ptr<TaskInfo> upgradeTaskOnRunning_;
};

}  // namespace QV::Building
