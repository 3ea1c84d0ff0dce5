#pragma once
// UI_BuildCityManage: the resource zone's popup registry (the building menu and the upgrade,
// detail, skip and activation popups, set with the scene) and the layer its buildings make
// their icons in. A popup the zone does not hold yet is a log line "no <name> popup in this
// scene" where a building would open it.
#include <utility>
#include <vector>

#include "backend/records/CityEnums.h"
#include "city/IBuildingUIManage.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class BuildingCityManage;

class UI_BuildCityManage : public engine::Behaviour, public IBuildingUIManage {
 public:
  void ShowBuildingMenu(IBuilding& building) override;
  void ShowConfirmActive(IBuilding& building) override;
  void HideConfirmActive() override;
  void RefreshUpgradePopup(IBuilding& building) override;
  bool ShowUpgradePopup(IBuilding& building) override;
  bool ShowSkipFlow(IBuilding& building) override;
  // Redraws the top-bar counters; nothing calls it.
  void ConstructClickHandler(const std::pair<engine::Ref<engine::GameObject>, ResourceType>& slot);

  engine::Ref<BuildingCityManage> buildingCityManage;
  std::vector<engine::Ref<UIBase>> uiBaseInterfaces;
  engine::Ref<engine::GameObject> iconUITransform;

 protected:
  const std::vector<engine::Ref<UIBase>>& UIPanels() const override { return uiBaseInterfaces; }
};

}  // namespace QV::Building
