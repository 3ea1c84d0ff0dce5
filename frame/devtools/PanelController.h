#pragma once
// PanelController: the panel switch of a prototype scene: six panels, of which GoToPanel shows
// one and hides the rest. A development tool: nothing in the game calls it.
#include <vector>

#include "frame/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class PanelController : public Singleton<PanelController> {
 public:
  // The panels it switches belong to its scene, so it ends with that scene (as the panel
  // registry does) and a reload of the scene brings a controller that knows the new panels.
  static constexpr bool kSurvivesSceneLoads = false;

  // Each carries a UIBase.
  engine::Ref<engine::GameObject> m_mainMenu, m_recuitCharacter, m_recuitDragon, m_characterStat,
      m_selectLevel, m_mainGame;
  // Whatever the scene lists, and the six above appended on the first frame.
  std::vector<engine::Ref<engine::GameObject>> m_listOfPanels;

  // Hide of the panel on every listed object, in list order.
  void HideAllPanel();
  // All hidden, then the listed panelObject shown; an object that is not listed changes nothing.
  void GoToPanel(engine::GameObject* panelObject);

 protected:
  void Start() override;
};
