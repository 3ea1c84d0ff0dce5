/*
 * Builds the hero recruit panel: labels for one hero's details, four toggles in a shared group,
 * and the select and back buttons. Each toggle's object also carries a CharacterRecuitItem with
 * its hero record, so a toggle leads to its hero through the object they share. The panel
 * component keeps the toggles in four separate fields, which the loop fills through a table of
 * pointers.
 */
#include "scenes/panels/RecruitPanelBuilder.h"

#include <string>

#include "lobby/CharacterRecuitItem.h"
#include "lobby/LobbyRecuitCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/content/HeroTables.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

// The panel's buttons: a caption only.
constexpr kit::ButtonLook kCaptionButton{"", {}, "Text"};

}  // namespace

GameObject* BuildRecruitPanel(GameObject* canvas) {
  auto* panel = UiObject("LobbyRecuitCharacter", canvas);
  auto* recruit = panel->AddComponent<LobbyRecuitCharacter>();
  auto* content = UiObject("Content", panel);
  recruit->m_content = content;

  recruit->m_icon = kit::AddImage("Icon", content, "", {});
  recruit->m_charactorNameText = AddLabel("Name", content, "");
  recruit->m_RaceText = AddLabel("Race", content, "");
  recruit->m_levelText = AddLabel("Level", content, "");
  recruit->m_attackText = AddLabel("Attack", content, "");
  recruit->m_defenseText = AddLabel("Defense", content, "");
  recruit->m_HealthText = AddLabel("Health", content, "");

  auto* heroes = UiObject("Heroes", content);
  auto* group = heroes->AddComponent<ui::ToggleGroup>();
  // Pointers to the four fields themselves, so that the loop's assignment through slots[i] sets
  // the field: i = 0 fills m_heroToggle1, i = 3 fills m_heroToggle4.
  engine::Ref<ui::Toggle>* slots[] = {&recruit->m_heroToggle1, &recruit->m_heroToggle2,
                                      &recruit->m_heroToggle3, &recruit->m_heroToggle4};
  // The 4 must stay equal to the length of slots, and ToggleHeroes must supply at least that many
  // records, as neither index is checked.
  for (int i = 0; i < 4; ++i) {
    auto* go = UiObject("HeroToggle" + std::to_string(i + 1), heroes);
    auto* item = go->AddComponent<CharacterRecuitItem>();
    // Here content:: names the namespace although a local variable is also called content: a name
    // before :: is looked up only among namespaces and types.
    item->m_heroData = content::ToggleHeroes()[i];
    // Taken from the record just stored, so the item's name and the label below agree with the
    // hero data.
    item->m_heroName = item->m_heroData.Name;
    AddLabel("Label", go, item->m_heroName);
    auto* toggle = go->AddComponent<ui::Toggle>();
    toggle->SetGroup(group);
    *slots[i] = toggle;
  }

  recruit->m_selectHero = kit::AddButton("SelectHero", content, "SELECT", kCaptionButton);
  ui::Button* back = kit::AddButton("Back", content, "BACK", kCaptionButton);
  kit::OnClick(back, recruit, &LobbyRecuitCharacter::OnClickBack);
  recruit->m_backButton = back;
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
