#pragma once
// ElementalBuildingController: one of the five elemental buildings of the elemental zone (a
// UI layer), one per element. It keeps the latest record of its building, draws its harvest
// icon (shown from 1.0 Vyre, never hidden by a redraw) and its upgrade countdown at its
// anchors, and routes a click of its button to the activation popup (locked look) or the
// building menu. Its code is the name of its own object.
#include <functional>
#include <memory>
#include <string>

#include "backend/records/PlayerEnums.h"
#include "city/ElementalUserBuildingData.h"
#include "backend/records/CityEnums.h"
#include "city/IBuilding.h"
#include "city/ResourceInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

struct DragonInfo;
namespace ui {
class Button;
}

namespace QV::Building {

class IBuildingUIManage;
class UI_CollectIcon;
class UI_ElementalZoneManage;
class UI_ProgressionCooldown;

class ElementalBuildingController : public engine::Behaviour, public IBuilding {
 public:
  static constexpr float kHarvestThreshold = 1.0f;  // Vyre

  std::shared_ptr<TaskInfo> UpgradeTaskOnRunning() const override { return upgradeTaskOnRunning_; }
  void UpgradeTaskOnRunning(std::shared_ptr<TaskInfo> task) override { upgradeTaskOnRunning_ = std::move(task); }
  // The active look: lock and mask hidden, the effect shown.
  void ActiveBuilding() override;
  // Stops the building's timed routines (a running upgrade's poll too: that task then ends
  // only by a skip or a fresh task), then a collect when the shown Vyre reaches the threshold.
  engine::Task<bool> HarvestBuilding() override;
  void UpgradeBuilding(float dVyre, float dGold, float dIron, float dWood) override;
  // The level-up spend.
  engine::Task<bool> CheckEnoughResource() override;
  void RunUpgradeTask(std::shared_ptr<TaskInfo> upgradeTask) override;
  // Not supported: elemental taps arrive as clicks of the building's button.
  void PointerClickHandler(const PointerClick& event) override;

  void UpdateBuildingData(std::shared_ptr<ElementalUserBuildingData> record);
  // Both give the locked look and bind the button to OnBuildingClick; the player level
  // matters only to the activation popup.
  void Lock();
  void Unlock();
  void OnBuildingClick();
  void OnUpgradeCompleted(const engine::Guid& taskId);

  std::string BuildingCode() const { return gameObject()->name(); }
  bool LockState() const;
  engine::Vector3 TimeUpgradePosition() const;
  IBuildingUIManage* Zone() const;

  engine::Ref<ui::Button> button;
  engine::Ref<engine::GameObject> lockNode;
  engine::Ref<engine::GameObject> maskNode;
  engine::Ref<engine::GameObject> buildingEffect;
  engine::Ref<engine::GameObject> collectAvatar;
  engine::Ref<engine::GameObject> timeUpgradeAvatar;
  engine::Ref<UI_ElementalZoneManage> uiManage;
  ResourceInfo BuildingResourceInfo{ResourceType::Vyre, 0};  // the Vyre shown
  ::BuildingState BuildingState = ::BuildingState::UnActive;
  ::Element BuildingElement = ::Element::Fire;
  std::shared_ptr<ElementalUserBuildingData> UserBuildingData;
  engine::Ref<UI_CollectIcon> UICollectIcon;
  engine::Ref<UI_ProgressionCooldown> UIProgressionCooldown;
  std::shared_ptr<DragonInfo> ChooseDragon;  // the leader picked for a level-up
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 private:
  void ShowLockedLook();

  std::shared_ptr<TaskInfo> upgradeTaskOnRunning_;
};

}  // namespace QV::Building
