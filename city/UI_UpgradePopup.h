#pragma once
// UI_UpgradePopup: the popup in which the player reviews and starts the upgrade of one city
// building (a level-up for an elemental building): its level, what the next level brings, the
// time and costs, the countdown of a running upgrade with its skip button, and for an
// elemental building its leader dragon. Each zone's registry holds its own instance; openers
// call ShowWith twice, first with the zone's registry (IBuildingUIManage*), then with the
// building (IBuilding*).
//
// While exactly one worker team is busy the upgrade button asks first, through the scene's
// UI_ConfirmWorker2, for the worker-2 fee (the upgrade time over the building table's
// "builder_2_fee_divier" hours, whole Vyre rounded down, in integers); a divider of 0 or
// below is a log line and the plain upgrade stays bound.
//
// The actions capture the building they act on when they start: a second press while the
// request runs does nothing, a refused spend changes no button, and an answer that arrives
// after the popup was closed or moved to another building redraws nothing. The city's busy
// overlay covers each request and comes down on every path.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

struct DragonInfo;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class BuildingController;
class ElementalBuildingController;
class IBuilding;
class IBuildingUIManage;
class StorageController;
class UI_ConfirmWorker2;
class UI_ProgressItem;
class UI_ResourceCostItem;
struct ClientUserBuildingData;

class UI_UpgradePopup : public UIBase {
 public:
  static constexpr std::int32_t kMaxAttackBonus = 20;

  // The content shown, the upgrade button bound to UpgradeClick alone, the leader button
  // shown and its confirm control hidden.
  void Show() override;
  // The content and the zone's leader list hidden; no building, no registry.
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // Show(), then an IBuildingUIManage* becomes the registry; an IBuilding* becomes the
  // building and fills the content by its kind (an elemental one has its leader resolved
  // first). Anything else shows the popup and changes nothing more.
  void ShowWith(const std::any& argument) override;
  bool IsShowContent() const;

  // The upgrade button interactable exactly when enable; the skip button shown when not.
  void IsUpgradeButtonEnable(bool enable);
  void SetBuildingData(BuildingController& building);
  void SetStorageData(StorageController& building);
  void SetElementalBuildingData(ElementalBuildingController& building);

  // ---- actions ----
  // Starts the upgrade spend for the building shown; nothing while one is unanswered.
  void UpgradeClick();
  // Opens the zone's skip popup for the running upgrade with its fee.
  void OnSkipClick();
  // Opens the zone's leader list for the building's element.
  void ChangeDragonLeaderClick();
  void HideDragonList();
  // A card of the leader list was picked: shown here, sent only by the confirmation.
  void OnDragonClicked(const std::shared_ptr<DragonInfo>& dragon);
  // Sends the picked leader; nothing while one is unanswered.
  void OnConfirmChooseDragonClick();
  // ChooseDragon = the player's first dragon of that id; none when there is none.
  void UpdateDragon(const std::string& dragonId);

  // After an upgrade ended: the zone's popup, when it shows its content, shown again for the
  // building from its fresh record.
  static void RefreshIn(IBuildingUIManage& zone, IBuilding& building);
  // The building menu's UPGRADE: the zone's popup for the building; false (logged) when the
  // zone holds none.
  static bool OpenIn(IBuildingUIManage& zone, IBuilding& building);
  // The menu's SKIP: the popup for the building and its skip; whether a skip popup came up.
  static bool OpenSkipIn(IBuildingUIManage& zone, IBuilding& building);

  IBuilding* ChooseBuilding() const;
  IBuildingUIManage* UIManage() const;
  bool IsUpgrading() const { return upgrading_; }
  bool IsConfirmingLeader() const { return confirmingLeader_; }

  engine::Ref<engine::GameObject> contentNode;
  std::vector<engine::Ref<UI_ProgressItem>> progressItems;         // rows 0, 1, 2
  std::vector<engine::Ref<UI_ResourceCostItem>> resourceCostItems;  // lines 0 to 3
  engine::Ref<ui::Text> titleText;
  engine::Ref<ui::Image> buildingIcon;
  engine::Ref<ui::Text> upgradeTime;
  engine::Ref<ui::Button> upgradeButton;
  engine::Ref<ui::Button> skipButton;  // its first child text shows the countdown
  engine::Ref<ui::Text> skillLevel;
  engine::Ref<ui::Text> skillNameText;
  engine::Ref<engine::GameObject> resourceCostZone;
  engine::Ref<ui::Button> buttonDragonList;
  engine::Ref<engine::GameObject> buttonConfirmChooseDragon;
  std::vector<engine::Ref<engine::GameObject>> bonusAtt;
  engine::Ref<engine::GameObject> oldFrame;
  std::shared_ptr<DragonInfo> ChooseDragon;
  // The device's local clock against which the server's end of upgrade is read; tests
  // replace it.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 protected:
  // The button rule: interactable upgrade and no skip while the building has no unfinished
  // task; otherwise the skip countdown while a second or more is left.
  void Update() override;

 private:
  engine::Task<void> Upgrade();
  engine::Task<void> ConfirmLeader();
  // Whole seconds to the record's end of upgrade; 0 without one.
  std::int64_t RemainingSeconds(const ClientUserBuildingData& record) const;
  void RestoreRunningUpgrade(IBuilding& building, const ClientUserBuildingData& record);
  void BindWorker2(const ClientUserBuildingData& record, bool withCode);
  void ResolveLeader(ElementalBuildingController& building);
  void ShowSkipCountdown(std::int64_t seconds);
  void ShowBonusMarks(bool shown);
  bool Holds(const engine::Component* building) const;

  engine::Ref<engine::Component> chooseBuilding_;
  engine::Ref<engine::Component> uiManage_;
  int worker2Fee_ = 0;  // whole Vyre, kept for the worker-2 action
  engine::Ref<UI_ConfirmWorker2> worker2Popup_;
  bool upgrading_ = false;
  bool confirmingLeader_ = false;
};

}  // namespace QV::Building
