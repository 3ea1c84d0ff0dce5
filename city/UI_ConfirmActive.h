#pragma once
// UI_ConfirmActive: the popup shown for a tap on a building that is not active yet. For a
// resource building it lists the activation costs in gold, iron and wood and its button runs
// the action the zone hands over (the building's own activation); for an elemental building it
// shows the title, the description with the rule "Unlock at level 5" and the Vyre cost, and
// its button sends the activation itself. Each zone holds its own instance. The city camera is
// frozen while it shows.
//
// A press while an activation runs does nothing. The elemental activation keeps the building
// it started for, so hiding the popup meanwhile (which clears ChooseBuilding) does not lose
// it. A refused activation keeps the popup open; the store's "Notice" box tells why.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "backend/records/CityEnums.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class ElementalBuildingController;
class IBuilding;
class UI_ResourceCostItem;

class UI_ConfirmActive : public UIBase {
 public:
  static constexpr int kUnlockAboveLevel = 4;

  void Show() override;
  // Hides the content, frees the camera and clears ChooseBuilding.
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // An IBuilding* that is an elemental building; anything else is ignored.
  void ShowWith(const std::any& argument) override;
  // A resource building: the given action (when there is one) becomes the button's only one.
  void Show(IBuilding& building, std::function<void()> buttonCallback);
  // The elemental button: starts the activation and returns at once.
  void ClickActiveBuilding();
  // Runs one activation at a time: a call while one runs does nothing.
  void RunActivation(std::function<engine::Task<bool>()> activation);
  bool Activating() const { return activating_; }

  // type 1, 2, 3 with "GF1", "IM1", "LM1" for a gold, iron or wood building; 0 and "" otherwise.
  static void GetBuildingTypeAndCode(const IBuilding& building, int& type, std::string& code);

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Text> title;
  engine::Ref<ui::Image> buildingIcon;
  engine::Ref<ui::Text> description;
  engine::Ref<ui::Button> button;
  std::vector<engine::Ref<UI_ResourceCostItem>> resourceCostItems;  // gold, iron, wood
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<ElementalBuildingController> ChooseBuilding;

 private:
  engine::Task<bool> ActivateElemental(engine::Ref<ElementalBuildingController> building);
  engine::Task<bool> RunGuarded(std::function<engine::Task<bool>()> activation);

  bool activating_ = false;
};

}  // namespace QV::Building
