/*
 * Builds the hero screen: a stats column, four hero toggles, an avatar anchor and a dragon list,
 * all under one hidden content. The builder stores each part in the panel's fields and leaves the
 * values blank for the panel to fill. Each toggle object also carries its hero's data, so a toggle
 * leads to its hero through the component beside it.
 */
#include "scenes/panels/HeroDetailsBuilder.h"

#include <string>

#include "lobby/CharacterRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/heroes/LobbyCharacter.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/content/HeroTables.h"
#include "scenes/panels/DragonListBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

constexpr kit::ButtonLook kScreenButton{"button", {200, 64}, "Label"};

// A caption with its value label beside it; answers the value.
ui::Text* AddStat(std::string_view name, GameObject* parent, std::string_view caption) {
  // Caption and value share a row object named after the stat, so the children can be called
  // "Caption" and "Value" in each row without clashing.
  auto* row = UiObject(name, parent);
  AddLabel("Caption", row, caption);
  return AddLabel("Value", row, "");
}

// The name and experience texts are plain labels without a caption, while the other values go
// through AddStat. All of them sit under m_statContent, so hiding that object hides the whole
// column.
void BuildStats(LobbyCharacter& panel, GameObject* content) {
  auto* stats = UiObject("Stats", content);
  panel.m_statContent = stats;
  panel.m_charactorNameText = AddLabel("Name", stats, "");
  panel.m_levelText = AddStat("Level", stats, "LEVEL");
  panel.m_RaceText = AddStat("Race", stats, "RACE");
  panel.m_ExpprogressBar = kit::AddFillBarTo(UiObject("ExpBar", stats), "exp_bar", {400, 24});
  panel.m_ExpText = AddLabel("Exp", stats, "");
  panel.m_attackText = AddStat("Attack", stats, "ATTACK");
  panel.m_defenseText = AddStat("Defense", stats, "DEFENSE");
  panel.m_HealthText = AddStat("Health", stats, "HEALTH");
  panel.m_abilitiesText = AddStat("Abilities", stats, "ABILITIES");
}

void BuildToggles(LobbyCharacter& panel, GameObject* content) {
  auto* heroes = UiObject("Heroes", content);
  auto* group = heroes->AddComponent<ui::ToggleGroup>();
  // Pointers to the panel's four separate fields let the loop fill them by index; the array's
  // length and the loop's bound must stay equal.
  engine::Ref<ui::Toggle>* slots[] = {&panel.m_heroToggle1, &panel.m_heroToggle2, &panel.m_heroToggle3,
                                      &panel.m_heroToggle4};
  for (int i = 0; i < 4; ++i) {
    auto* go = UiObject("HeroToggle" + std::to_string(i + 1), heroes);
    auto* item = go->AddComponent<CharacterRecuitItem>();
    // ToggleHeroes must hold at least four entries, as the index is not checked. HeroToggle1 gets
    // entry 0 and lands in m_heroToggle1.
    item->m_heroData = content::ToggleHeroes()[i];
    // Read from the data set one line above, so the order matters: swapped, the name and the label
    // would be taken from a default record.
    item->m_heroName = item->m_heroData.Name;
    AddLabel("Label", go, item->m_heroName);
    auto* toggle = go->AddComponent<ui::Toggle>();
    // Each toggle joins the same group, which is what ties them together as one choice; the group
    // must therefore be made before the loop.
    toggle->SetGroup(group);
    *slots[i] = toggle;
  }
}

}  // namespace

GameObject* BuildHeroDetails(GameObject* canvas) {
  auto* panelObject = UiObject("LobbyCharacter", canvas);
  auto* panel = panelObject->AddComponent<LobbyCharacter>();
  auto* content = UiObject("Content", panelObject);
  panel->m_content = content;
  AddLabel("Title", content, "HERO");
  // An empty object whose RectTransform marks where the avatar goes; it draws nothing by itself.
  panel->m_avatar = UiObject("AvatarPos", content)->GetComponent<ui::RectTransform>();
  panel->m_icon = kit::AddImage("Icon", content, "", {128, 128});
  BuildStats(*panel, content);
  BuildToggles(*panel, content);
  // Stored without a click handler, unlike BACK, which is bound to the panel just below.
  panel->m_selectHero = kit::AddButton("SelectHero", content, "SELECT", kScreenButton);
  ui::Button* back = kit::AddButton("BackButton", content, "BACK", kScreenButton);
  kit::OnClick(back, panel, &LobbyCharacter::Back);
  panel->m_DragonListPanel = BuildDragonList("DefenseDragons", content);
  content->SetActive(false);
  return panelObject;
}

}  // namespace scenes
