/*
 * Builds the object tree of the team selection and hands its parts to a SelectDragon component
 * through that component's fields. The dragon list and the formation grid come from their own
 * builders; the title, counters and anchor are made here. The panel does the work at run time, so
 * a part without its field set would be out of its reach.
 */
#include "scenes/panels/SelectDragonBuilder.h"

#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/DragonListBuilder.h"
#include "scenes/panels/FormationGridBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

constexpr kit::ButtonLook kCloseButton{"button_close", {64, 64}, "Label"};

GameObject* BuildEnemyAvatarTemplate() {
  // A separate template root, not a child of the panel. Avatar has to stay the first child, where
  // the picture is looked for; its sprite is empty because it depends on the enemy.
  auto* root = GameObject::CreateTemplate("EnemyAvatar");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {120, 120};
  kit::AddImageTo(root, "enemy_avatar_frame", {120, 120});
  kit::AddImage("Avatar", root, "", {100, 100});
  return root;
}

// A caption with its counter beside it; answers the counter.
ui::Text* AddCounter(std::string_view name, GameObject* parent, std::string_view icon) {
  auto* row = UiObject(name, parent);
  kit::AddImage("Icon", row, icon, {48, 48});
  // Shows zero until the panel writes the real amount.
  return AddLabel("Value", row, "0");
}

}  // namespace

SelectDragon* BuildSelectDragon(std::string_view name, GameObject* parent) {
  auto* go = UiObject(name, parent);
  auto* panel = go->AddComponent<SelectDragon>();
  auto* content = UiObject("Content", go);
  panel->m_content = content;
  AddLabel("Title", content, "SELECT DRAGONS");
  // No click is bound here, since a second binding would run Back twice.
  panel->m_closeButton = kit::AddButton("CloseButton", content, "X", kCloseButton);
  panel->m_dragonList = BuildDragonList("DragonList", content);
  panel->m_teamFormation = BuildTeamFormation("TeamFormation", content, /*campaignTabs=*/true);
  auto* enemies = UiObject("EnemyList", content);
  panel->m_enemyList = enemies;
  panel->m_enemyAvaItem = BuildEnemyAvatarTemplate();
  auto* counters = UiObject("Counters", content);
  panel->staminaText = AddCounter("Stamina", counters, "icon_stamina");
  panel->tokenText = AddCounter("Tokens", counters, "icon_draw_token");
  panel->tokenVyreText = AddCounter("VyreTokens", counters, "icon_vyre_token");
  panel->m_rect = UiObject("RigAnchor", content);
  // Hides the content alone: the object carrying SelectDragon stays active.
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
