#pragma once
// UI_ActiveMenu: the small menu over an active building: its name and level, DETAILS, UPGRADE
// and SKIP, and the building's own sound. Each zone holds one in its popup registry and opens
// it for a tap; a second tap on the same building closes it, a tap on another moves it there.
// Unless static, it follows its building on screen after every frame. Its buttons hand over
// to the zone's detail popup, upgrade popup and skip flow, then close the menu.
//
// UPGRADE is enabled while the building has a next level (a resource building's or the
// warehouse's upgrade time above 0; an elemental building always), SKIP while the record's
// end of upgrade lies ahead of the device's clock.
#include <any>
#include <functional>

#include "frame/ui/UIBase.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

namespace QV::Building {

class IBuilding;
class IBuildingUIManage;

class UI_ActiveMenu : public UIBase {
 public:
  // Draws the menu for ChooseBuilding and shows it.
  void Show() override;
  // Hides it (closed: the target back at the origin) and stops the building's sound.
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // An IBuilding*: opens the menu over it, or closes it when it is open for that building.
  void ShowWith(const std::any& argument) override;

  void SetUIBuildingManager(IBuildingUIManage& manage);
  // The buttons.
  void ShowDetailPopup();
  void ShowUpgradePopup();
  void ShowHarvestPopup();

  // The building the menu was last shown for; none once gone or the menu disabled.
  IBuilding* ChooseBuilding() const;
  bool IsOpen() const { return _targetPosition != engine::Vector3{}; }

  engine::Ref<ui::Text> buildingName;
  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Button> skipButton;
  engine::Ref<ui::Button> upgradeButton;
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<ui::RectTransform> m_canvasRect;
  bool isStatic = false;
  // The device's local clock, against which a record's end of upgrade is read; tests replace it.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  IBuildingUIManage* Zone() const;
  void PlaceOver(const engine::Vector3& worldPoint);

  engine::Vector3 _targetPosition{};
  engine::Ref<engine::Component> zone_;      // the IBuildingUIManage
  engine::Ref<engine::Component> building_;  // the IBuilding
};

}  // namespace QV::Building
