/*
 * Builds the dragon screen: a normal and an expanded dragon list, an info panel with header, stats
 * and two tabs, and the formation and back buttons. A single LobbyDragon component on the outer
 * object is passed by reference through the Build helpers, and each one makes its part of the tree
 * and stores the widgets in that component. Body parts and bonuses are driven by tables of member
 * pointers, so one loop fills many fields. The outer object is returned with its Content hidden.
 */
#include "scenes/panels/DragonManagerBuilder.h"

#include <string>

#include "frame/ui/widgets/UI_ElementIcon.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/skills/SkillConfigPanel.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/DragonListBuilder.h"
#include "scenes/panels/ElementBadgesBuilder.h"
#include "scenes/panels/ScreenKit.h"
#include "scenes/panels/SkillConfigBuilder.h"
#include "scenes/panels/SkillSlotBuilder.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

constexpr kit::ButtonLook kScreenButton{"button", {200, 64}, "Label"};
constexpr kit::ButtonLook kTabButton{"tab_button", {200, 64}, "Label"};
constexpr int kSkillSlots = 3;

// A caption with its value label beside it; answers the value.
ui::Text* AddStat(std::string_view name, GameObject* parent, std::string_view caption) {
  // The caption is fixed and not recorded anywhere; only the value label can be changed through
  // the result.
  auto* row = UiObject(name, parent);
  AddLabel("Caption", row, caption);
  return AddLabel("Value", row, "");
}

// Ties one object name to the three LobbyDragon fields its labels are stored in. The fields are
// pointers to members, so the table can be constant and needs no panel until the loop applies it
// to one.
struct BodyPartRow {
  const char* name;
  engine::Ref<ui::Text> LobbyDragon::*label;
  engine::Ref<ui::Text> LobbyDragon::*rarity;
  engine::Ref<ui::Text> LobbyDragon::*value;
};
// Each entry must name three fields of the same body part, since the compiler accepts any text
// field in any column. Entry order is also the order in which the rows are created.
constexpr BodyPartRow kBodyParts[] = {
    {"Horn", &LobbyDragon::m_horns_text, &LobbyDragon::m_horns_Rare_text, &LobbyDragon::m_horns_value_text},
    {"Chest", &LobbyDragon::m_chest_text, &LobbyDragon::m_chest_Rare_text, &LobbyDragon::m_chest_value_text},
    {"Claw", &LobbyDragon::m_claws_text, &LobbyDragon::m_claws_Rare_text, &LobbyDragon::m_claws_value_text},
    {"Eyes", &LobbyDragon::m_eyes_text, &LobbyDragon::m_eyes_Rare_text, &LobbyDragon::m_eyes_value_text},
    {"Rune", &LobbyDragon::m_rune_text, &LobbyDragon::m_rune_Rare_text, &LobbyDragon::m_rune_value_text},
    {"Tail", &LobbyDragon::m_tail_text, &LobbyDragon::m_tail_Rare_text, &LobbyDragon::m_tail_value_text},
};

// Pairs an object name with the field that receives its label. A new bonus needs a field in
// LobbyDragon and an entry here; the loop in BuildInfoTab picks it up.
constexpr std::pair<const char*, engine::Ref<ui::Text> LobbyDragon::*> kBonuses[] = {
    {"AttackBonus", &LobbyDragon::bonus_atk_text},  {"DefenseBonus", &LobbyDragon::bonus_def_text},
    {"HealthBonus", &LobbyDragon::bonus_hp_text},   {"CriticalBonus", &LobbyDragon::bonus_crit_text},
    {"SpeedBonus", &LobbyDragon::bonus_speed_text}, {"AvoidBonus", &LobbyDragon::bonus_avoid_text},
};

void BuildHeader(LobbyDragon& panel, GameObject* info) {
  // The avatar position is a sibling of the header, not a child, so hiding the header below leaves
  // it active.
  panel.m_avatarPos = UiObject("AvatarPos", info);
  auto* header = UiObject("ClassName", info);
  panel.m_dragonNameText = AddLabel("Name", header, "");
  panel.m_dragonClassText = AddLabel("Class", header, "");
  panel.uI_ElementIcon = AddElementBadges("ElementIcon", header);
  header->SetActive(false);
  panel.m_dragonClassName = header;
}

void BuildStats(LobbyDragon& panel, GameObject* info) {
  auto* area = UiObject("DragonArea", info);
  panel.m_attackText = AddStat("Attack", area, "ATTACK");
  panel.m_HPText = AddStat("HP", area, "HP");
  panel.m_defText = AddStat("Defense", area, "DEFENSE");
  panel.m_dodgeText = AddStat("Dodge", area, "DODGE");
  panel.m_critText = AddStat("Crit", area, "CRITICAL");
  panel.m_speedMP = AddStat("Speed", area, "SPEED");
  panel.m_dragonArea = area;
  // The notice hangs under the info panel rather than the stat area, so either can be shown while
  // the other is hidden.
  ui::Text* notice = AddLabel("Notice", info, "You have no dragons yet.");
  notice->gameObject()->SetActive(false);
  panel.m_noticeText = notice;
}

// The INFO tab: the body parts and the ability bonuses.
GameObject* BuildInfoTab(LobbyDragon& panel, GameObject* tabs) {
  auto* tab = UiObject("InfoTab", tabs);
  auto* parts = UiObject("BodyParts", tab);
  for (const BodyPartRow& row : kBodyParts) {
    auto* go = UiObject(row.name, parts);
    // The member access on row is resolved before the pointer to member is applied, so this writes
    // to the panel field the entry points at. For the Horn entry the three labels land in
    // m_horns_text, m_horns_Rare_text and m_horns_value_text.
    panel.*row.label = AddLabel("Label", go, "");
    panel.*row.rarity = AddLabel("Rarity", go, "");
    panel.*row.value = AddLabel("Value", go, "");
  }
  panel.m_bodyPartInfoArea = parts;
  auto* bonuses = UiObject("AbilityBonuses", tab);
  for (const auto& [name, field] : kBonuses) {
    ui::Text* text = AddLabel(name, bonuses, "");
    // Each bonus line is hidden by itself, so they can be shown singly while their parent stays
    // on.
    text->gameObject()->SetActive(false);
    panel.*field = text;
  }
  return tab;
}

// The SKILLS tab: the slots, then the embedded skill choice, open with its tab.
GameObject* BuildSkillTab(LobbyDragon& panel, GameObject* tabs) {
  auto* tab = UiObject("SkillTab", tabs);
  auto* slots = UiObject("SkillSlots", tab);
  for (int i = 0; i < kSkillSlots; ++i) {
    // The name counts from 1 but the index passed on counts from 0: SkillSlot1 gets 0 and
    // SkillSlot3 gets 2, matching their places in m_UI_SkillItemPreviews.
    panel.m_UI_SkillItemPreviews.emplace_back(AddSkillSlot("SkillSlot" + std::to_string(i + 1), slots, i));
  }
  SkillConfigPanel* skills = BuildSkillConfigPanelOn(UiObject("SkillConfigPanel", tab));
  // With this content switched on, hiding or showing the tab is enough to hide or show the skill
  // choice. The builder must have set content, as it is used here unchecked.
  skills->content->SetActive(true);
  // The tab closes with the screen, not by a button of its own.
  if (GameObject* close = skills->content->Find("CloseButton")) close->SetActive(false);
  panel.tabSkill = skills;
  return tab;
}

void BuildTabs(LobbyDragon& panel, GameObject* info) {
  auto* buttons = UiObject("TabButtons", info);
  auto* tabs = UiObject("Tabs", info);
  const std::pair<const char*, const char*> kTabs[] = {{"InfoTabButton", "INFO"},
                                                       {"SkillTabButton", "SKILLS"}};
  // The index is bound into the click, so the first button calls OpenTab with 0 and the second
  // with 1. Buttons, tabs and kSkillTab must therefore agree on order, and a third tab needs a
  // kTabs entry, a higher loop bound and an entry in the list below.
  for (int i = 0; i < 2; ++i) {
    ui::Button* button = kit::AddButton(kTabs[i].first, buttons, kTabs[i].second, kTabButton);
    kit::OnClick(button, &panel, &LobbyDragon::OpenTab, i);
    panel.tabButtons.emplace_back(button);
  }
  // A braced list is evaluated from left to right, so the info tab is created first and takes
  // index 0. The skill tab is then hidden, which leaves the info tab as the one open at the start.
  panel.tabs = {BuildInfoTab(panel, tabs), BuildSkillTab(panel, tabs)};
  panel.tabs[LobbyDragon::kSkillTab]->SetActive(false);
}

void BuildLists(LobbyDragon& panel, GameObject* content) {
  panel.m_DragonListPanel = BuildDragonList("DragonList", content);
  UI_DragonListPanel* expanded = BuildDragonList("DragonListExpand", content);
  // Only the expanded list starts hidden; the normal one keeps its state and is not touched by the
  // toggle below.
  expanded->gameObject()->SetActive(false);
  panel.m_DragonListPanelExpand = expanded;
  ui::Button* expand = kit::AddButton("ExpandButton", content, "EXPAND", kScreenButton);
  // The handler receives the expanded list as its target and flips that object's own active flag,
  // so the first click shows it and the next hides it. The button sits under Content, not under
  // the list, and so remains available while the list is hidden.
  kit::OnClick(expand, expanded, [](UI_DragonListPanel& list) {
    list.gameObject()->SetActive(!list.gameObject()->activeSelf());
  });
}

}  // namespace

GameObject* BuildDragonManager(GameObject* canvas) {
  auto* panelObject = UiObject("LobbyDragon", canvas);
  auto* panel = panelObject->AddComponent<LobbyDragon>();
  auto* content = UiObject("Content", panelObject);
  panel->m_Content = content;
  AddLabel("Title", content, "DRAGONS");

  BuildLists(*panel, content);
  auto* info = UiObject("InfoPanel", content);
  // The info panel must exist before the header, stats and tabs, which are all built under it.
  panel->m_infoPanelContent = info->GetComponent<ui::RectTransform>();
  BuildHeader(*panel, info);
  BuildStats(*panel, info);
  BuildTabs(*panel, info);

  ui::Button* formation = kit::AddButton("FormationButton", content, "FORMATION", kScreenButton);
  kit::OnClick(formation, panel, &LobbyDragon::OnShowFormation);
  ui::Button* back = kit::AddButton("BackButton", content, "BACK", kScreenButton);
  kit::OnClick(back, panel, &LobbyDragon::Back);
  // Only Content is switched off. The outer object with the LobbyDragon component stays active, so
  // opening the screen means activating m_Content.
  content->SetActive(false);
  return panelObject;
}

}  // namespace scenes
