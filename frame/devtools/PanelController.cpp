/*
 * Switches panels by hiding those on the list and then showing the requested one.
 */
#include "frame/devtools/PanelController.h"

#include <algorithm>

#include "frame/ui/UIBase.h"

namespace {

// Answers nullptr both for an object that is gone and for one without a UIBase, so callers can
// skip either.
UIBase* PanelOn(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* live = object.Get();
  return live ? live->GetComponent<UIBase>() : nullptr;
}

}  // namespace

void PanelController::Start() {
  for (const auto& panel :
       {m_mainMenu, m_recuitCharacter, m_recuitDragon, m_characterStat, m_selectLevel, m_mainGame}) {
    m_listOfPanels.push_back(panel);
  }
}

void PanelController::HideAllPanel() {
  for (const auto& object : m_listOfPanels) {
    if (UIBase* panel = PanelOn(object)) panel->Hide();
  }
}

void PanelController::GoToPanel(engine::GameObject* panelObject) {
  const auto listed = [panelObject](const engine::Ref<engine::GameObject>& object) {
    // The null test matters because an empty list entry also gives nullptr and would otherwise
    // match a null argument.
    return panelObject != nullptr && object.Get() == panelObject;
  };
  // Tested before hiding, so that an unlisted object does not leave the scene with no panel shown.
  if (std::none_of(m_listOfPanels.begin(), m_listOfPanels.end(), listed)) return;
  HideAllPanel();
  for (const auto& object : m_listOfPanels) {
    if (!listed(object)) continue;
    if (UIBase* panel = PanelOn(object)) panel->Show();
  }
}
