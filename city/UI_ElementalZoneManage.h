#pragma once
// UI_ElementalZoneManage: the elemental zone's manager and popup registry. At creation it
// registers every panel active in its container (the zone's popups and the template of its
// countdown icon); it locks or unlocks its five buildings by the hero's level, activates the
// ones the player owns, hands each record to the building of its code and queues the
// buildings' level-up announcements. A record whose code names no building is skipped with a
// log line.
#include <memory>
#include <vector>

#include "city/ElementalUserBuildingData.h"
#include "city/IBuildingUIManage.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class ElementalBuildingController;

class UI_ElementalZoneManage : public engine::Behaviour, public IBuildingUIManage {
 public:
  static constexpr int kUnlockAboveLevel = 4;

  // Once, after the scene's first full sync: the lock by the hero's level, then the owned
  // buildings made active.
  void InitElementalCity();
  // Above level 4 every building is unlocked, otherwise locked; both give the locked look.
  void CheckUnlockBuilding(int userLevel);
  // The first building of the record's code gets it.
  void UpdateElementalBuildingData(const std::shared_ptr<ElementalUserBuildingData>& record);
  // Queues the records flagged as levelled up in the level-up popup and shows it.
  void CheckBuildingLevelUp(const std::vector<std::shared_ptr<ElementalUserBuildingData>>& records);

  void ShowBuildingMenu(IBuilding& building) override;
  void ShowConfirmActive(IBuilding& building) override;
  void HideConfirmActive() override;
  void RefreshUpgradePopup(IBuilding& building) override;
  bool ShowUpgradePopup(IBuilding& building) override;
  bool ShowSkipFlow(IBuilding& building) override;

  engine::Ref<engine::GameObject> uiBaseContainer;
  std::vector<engine::Ref<ElementalBuildingController>> listBuilding;
  engine::Ref<engine::GameObject> iconUITransform;
  std::vector<engine::Ref<UIBase>> uiBasesList;

 protected:
  void Awake() override;
  const std::vector<engine::Ref<UIBase>>& UIPanels() const override { return uiBasesList; }

 private:
  ElementalBuildingController* BuildingOfCode(const std::string& code) const;
};

}  // namespace QV::Building
