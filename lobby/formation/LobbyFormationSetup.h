#pragma once
// LobbyFormationSetup: the stand-alone formation editor the dragon manager's formation button
// opens: the player's dragons as cards beside the formation grid, which loads campaign team 1
// (the arena team while the arena flag is set). Picking a card and tapping a slot places the
// dragon; the scene's save button saves the three campaign teams (UI_TeamFormation::
// SaveFormation). Nothing is saved on the way out: Back hides the placed dragons' rigs, runs
// the back action the opener set (the dragon manager's own Show) and closes the editor.
//
// The cards are new on every showing, so each showing subscribes each new card once.
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class DragonRecuitItem;
class UI_DragonListPanel;
class UI_TeamFormation;

class LobbyFormationSetup : public UIBase {
 public:
  void Show() override;
  void Hide() override {}
  void Back() override;
  void Next() override {}

  void ShowInfomation();
  // A card's click: marked alone, the empty slots highlighted, the grid's pick.
  void OnSelectDragonRecuitItem(DragonRecuitItem& card);
  UI_TeamFormation* GetTeamFormation() const;
  bool IsOpen() const;

  // Scene-set.
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<UI_DragonListPanel> m_dragonList;
  engine::Ref<UI_TeamFormation> m_teamFormation;

  engine::Ref<DragonRecuitItem> m_dragonSelected;
};
