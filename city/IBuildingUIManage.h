#pragma once
// IBuildingUIManage: a city zone's popup registry. The building menu and the buildings find
// the zone's popups (upgrade, detail, skip, activation, ...) through it, by type.
#include <string>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class IBuilding;

class IBuildingUIManage {
 public:
  virtual ~IBuildingUIManage() = default;

  // The zone's popup of type T; none when the zone holds none or it was destroyed.
  template <class T>
  T* GetUI() const {
    for (const engine::Ref<UIBase>& entry : UIPanels()) {
      if (auto* panel = dynamic_cast<T*>(entry.Get())) return panel;
    }
    return nullptr;
  }

  // The zone's popups a building opens; a zone without the popup only logs so.
  // The building menu for this building.
  virtual void ShowBuildingMenu(IBuilding& building) = 0;
  // The activation popup for this building, whose button runs the building's activation.
  virtual void ShowConfirmActive(IBuilding& building) = 0;
  virtual void HideConfirmActive() = 0;
  // After an upgrade ends: the upgrade popup shown again for this building, when it is up.
  virtual void RefreshUpgradePopup(IBuilding& building) = 0;

  // The building menu's hand-overs to the upgrade popup and the skip flow; whether a popup
  // opened. A zone without them logs "<caller>: no UI_UpgradePopup popup in this scene".
  // The upgrade popup shown for this building (the menu's upgrade button).
  virtual bool ShowUpgradePopup(IBuilding& building);
  // The skip flow for this building (the menu's skip button): the upgrade popup's skip action.
  virtual bool ShowSkipFlow(IBuilding& building);

  // The log line of a zone that has no popup of that name yet.
  static std::string NoPopupLine(const std::string& popup) { return "no " + popup + " popup in this scene"; }

 protected:
  IBuildingUIManage() = default;
  IBuildingUIManage(const IBuildingUIManage&) = default;
  IBuildingUIManage& operator=(const IBuildingUIManage&) = default;

  // The zone's registry, in the order GetUI searches it.
  virtual const std::vector<engine::Ref<UIBase>>& UIPanels() const = 0;
};

}  // namespace QV::Building
