#pragma once
// LobbyDefenseTeamSetup: the arena's defence-team editor, a formation editor whose grid edits
// the arena defence team (its grid is marked isDefensePVPTeam, and the arena flag is set while
// the arena is open); its save button saves that team and fetches the opponents again. Opened
// without a back action, so Back only closes it. On its first frame it lays itself out by the
// main camera's aspect ratio.
#include "lobby/formation/LobbyFormationSetup.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}

class LobbyDefenseTeamSetup : public LobbyFormationSetup {
 public:
  // The layout by aspect ratio (16:10 counts as wide): the list's size, and the grid's and
  // the save button's x on narrower screens.
  static constexpr float kWideAspect = 1.6f;
  static constexpr float kMiddleAspect = 1.5f;

  // Scene-set layout handles.
  engine::Ref<ui::RectTransform> m_UI_DragonListPanel;
  engine::Ref<ui::RectTransform> m_UI_Formation;
  engine::Ref<ui::RectTransform> m_SaveBtn;

 protected:
  void Start() override;
};
