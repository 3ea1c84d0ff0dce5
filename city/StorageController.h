#pragma once
// StorageController: the warehouse of the city map, in the construct node "WH". It keeps the
// warehouse's record, shows the warehouse-full icon while all three of the gold, iron and
// wood totals are at their caps, and its upgrade countdown. It is always treated as active
// and has nothing to harvest. Taps count only on the object tagged "StorageBuilding".
#include <functional>
#include <memory>

#include "city/IBuilding.h"
#include "city/StorageUserBuildingData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class IBuildingUIManage;
class UI_FullIcon;
class UI_ProgressionCooldown;

class StorageController : public engine::Behaviour, public IBuilding {
 public:
  static constexpr const char* kTapTag = "StorageBuilding";
  static constexpr const char* kNodeName = "WH";

  std::shared_ptr<TaskInfo> UpgradeTaskOnRunning() const override { return upgradeTaskOnRunning_; }
  void UpgradeTaskOnRunning(std::shared_ptr<TaskInfo> task) override { upgradeTaskOnRunning_ = std::move(task); }
  // Takes the store's warehouse record.
  void ActiveBuilding() override;
  // Always false, with no request.
  engine::Task<bool> HarvestBuilding() override;
  void UpgradeBuilding(float dVyre, float dGold, float dIron, float dWood) override;
  engine::Task<bool> CheckEnoughResource() override;
  void RunUpgradeTask(std::shared_ptr<TaskInfo> upgradeTask) override;
  // "BuildingClick" up the hierarchy when the object hit carries the tap tag.
  void PointerClickHandler(const PointerClick& event) override;

  void UpdateStorageBuildingData(std::shared_ptr<StorageUserBuildingData> record);
  void OnUpgradeTaskCompleted(const engine::Guid& taskId);
  void OnUpgradeCompleted(const engine::Guid& taskId) { OnUpgradeTaskCompleted(taskId); }
  // Whether every one of the three totals is at or above its cap.
  bool IsFull() const;
  IBuildingUIManage* Zone() const;

  std::shared_ptr<StorageUserBuildingData> UserBuildingData;
  engine::Ref<UI_FullIcon> UIFullIcon;
  engine::Ref<UI_ProgressionCooldown> UIProgressionCooldown;
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 private:
  std::shared_ptr<TaskInfo> upgradeTaskOnRunning_;
};

}  // namespace QV::Building
