#pragma once
// UI_SkipPopup: asks whether to finish a running upgrade at once, with its fee in Vyre (or
// that it is free). The upgrade popup's skip action opens it with the building, the zone's
// registry and the fee. Its button sends the time-skip spend; when the server takes it, the
// building's running task is completed (which ends the upgrade and fetches the buildings) and
// the popup hides. A refused skip keeps the popup as it was, with the store's "Notice" box.
// A second press while the spend is unanswered does nothing; the city's busy overlay covers
// the spend.
#include <any>
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class IBuilding;
class IBuildingUIManage;

class UI_SkipPopup : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // An IBuildingUIManage* only becomes the registry; an IBuilding* becomes the building and
  // shows the popup.
  void ShowWith(const std::any& argument) override;
  // The fee (whole Vyre, 0 or less: free), the building's name and picture, the question;
  // the button interactable exactly when the skip may be made.
  void SetInformation(int skipPrice, bool canBeSkipped);
  // The skip button's action.
  void SkipClick();
  // Sends the time-skip spend for the building; whether the server took it.
  engine::Task<bool> CanBeSkipped();
  bool IsShowContent() const;
  bool IsSkipping() const { return skipping_; }

  IBuilding* ChooseBuilding() const;
  IBuildingUIManage* UIManage() const;

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Image> buildingIcon;
  engine::Ref<ui::Text> questionText;
  engine::Ref<ui::Text> buttonText;
  engine::Ref<ui::Button> skipButton;
  engine::Ref<ui::Text> buildingNameText;  // not written by the popup
  engine::Ref<ui::Text> skipInfoText;

 private:
  engine::Task<void> Skip();

  engine::Ref<engine::Component> chooseBuilding_;
  engine::Ref<engine::Component> uiManage_;
  bool skipping_ = false;
};

}  // namespace QV::Building
