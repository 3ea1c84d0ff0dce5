#pragma once
// UI_DragonList: the elemental zone's leader list: the player's dragons of one element, in the
// hero's order, in two views of the same cards (the list and its expanded view), without
// their info buttons. A picked card tells the zone's upgrade popup its dragon; one mark moves
// between the two views. The upgrade popup's confirmation sends the pick.
#include <any>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class IBuildingUIManage;
class UI_LeaderCardList;
class UI_LeaderDragonCard;

class UI_DragonList : public UIBase {
 public:
  void Show() override;  // not supported: the list needs an element
  // Both views filled for the element and the content shown.
  void Show(::Element element);
  // An IBuildingUIManage* of the elemental zone becomes the registry; an IBuilding* of an
  // elemental building shows the list for its element.
  void ShowWith(const std::any& argument) override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  void OnSelectedDragon(UI_LeaderDragonCard& card);
  // The cards of the first view.
  std::vector<UI_LeaderDragonCard*> DragonRecruitList() const;
  bool IsShowContent() const;
  IBuildingUIManage* UIManage() const;
  UI_LeaderDragonCard* ChooseDragon() const;

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<UI_LeaderCardList> dragonListPanel;
  engine::Ref<UI_LeaderCardList> dragonListPanelExpand;

 private:
  engine::Ref<engine::Component> uiManage_;
  engine::Ref<UI_LeaderDragonCard> chooseDragon_;
};

}  // namespace QV::Building
