/*
 * Both editors come from one shared routine that works on the plain editor's type, with a flag
 * choosing the defence variant. The routine fills the editor's content, list and grid fields, and
 * the defence builder then reads those fields back to fill its additional ones, so it must run
 * after the shared part.
 */
#include "scenes/panels/FormationSetupBuilder.h"

#include <string_view>

#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/LobbyDefenseTeamSetup.h"
#include "lobby/formation/LobbyFormationSetup.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/DragonListBuilder.h"
#include "scenes/panels/FormationGridBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::UiObject;

constexpr kit::ButtonLook kScreenButton{"button", {200, 64}, "Label"};

// The parts both editors share; answers the SAVE button.
ui::Button* BuildEditor(LobbyFormationSetup& editor, GameObject* panelObject, std::string_view title,
                        bool defence) {
  // The content is a child of the active panel object, so hiding it at the end leaves the editor
  // component itself reachable.
  auto* content = UiObject("Content", panelObject);
  editor.m_content = content;
  kit::AddLabel("Title", content, title);
  editor.m_dragonList = BuildDragonList("DragonList", content);
  // The flag is inverted here: a defence editor passes false and gets a grid with no team tabs.
  UI_TeamFormation* grid = BuildTeamFormation("TeamFormation", content, /*campaignTabs=*/!defence);
  grid->isDefensePVPTeam = defence;
  editor.m_teamFormation = grid;
  ui::Button* save = kit::AddButton("SaveButton", content, "SAVE", kScreenButton);
  // SAVE goes to the grid, not the editor. The choice is fixed when the screen is built, so
  // changing isDefensePVPTeam later would not change which save the button calls.
  kit::OnClick(save, grid,
               defence ? &UI_TeamFormation::SaveDefensseFormation : &UI_TeamFormation::SaveFormation);
  ui::Button* back = kit::AddButton("BackButton", content, "BACK", kScreenButton);
  // Bound through the base type, so both editors use the same Back entry point.
  kit::OnClick(back, &editor, &LobbyFormationSetup::Back);
  content->SetActive(false);
  return save;
}

}  // namespace

GameObject* BuildFormationSetup(GameObject* canvas) {
  auto* panelObject = UiObject("FormationSetup", canvas);
  auto* editor = panelObject->AddComponent<LobbyFormationSetup>();
  // The SAVE button that is returned matters to the defence editor alone, so it is dropped here.
  BuildEditor(*editor, panelObject, "FORMATION", /*defence=*/false);
  return panelObject;
}

GameObject* BuildDefenseTeamSetup(GameObject* canvas) {
  auto* panelObject = UiObject("DefenseTeamSetup", canvas);
  auto* editor = panelObject->AddComponent<LobbyDefenseTeamSetup>();
  ui::Button* save = BuildEditor(*editor, panelObject, "DEFENSE TEAM", /*defence=*/true);
  // These are the RectTransforms of objects BuildEditor has just made, not new ones; moving one
  // moves the list, grid or button itself.
  editor->m_UI_DragonListPanel = editor->m_dragonList->GetComponent<ui::RectTransform>();
  editor->m_UI_Formation = editor->m_teamFormation->GetComponent<ui::RectTransform>();
  editor->m_SaveBtn = save->GetComponent<ui::RectTransform>();
  return panelObject;
}

}  // namespace scenes
