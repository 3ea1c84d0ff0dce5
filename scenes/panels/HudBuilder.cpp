/*
 * Puts together the lobby's top bar as one holder with three groups, for stamina, draw tokens and
 * vyre, each an icon with its count. The group objects go into fields of UI_HUD, so each group can
 * be shown or hidden separately.
 */
#include "scenes/panels/HudBuilder.h"

#include "lobby/UI_HUD.h"
#include "lobby/UI_StaminaInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

void AddIcon(GameObject* parent, const char* sprite) {
  kit::AddImage("Icon", parent, sprite, {64, 64});
}

}  // namespace

GameObject* BuildHud(GameObject* canvas) {
  auto* panel = UiObject("UI_HUD", canvas);
  auto* hud = panel->AddComponent<UI_HUD>();
  auto* bar = UiObject("HUD", panel);
  hud->m_HUD = bar->GetComponent<ui::RectTransform>();
  // Both anchors at (0.5, 1) pin the bar to the top centre of its parent, so it stays there
  // whatever the canvas width.
  bar->GetComponent<ui::RectTransform>()->anchorMin = {0.5f, 1};
  bar->GetComponent<ui::RectTransform>()->anchorMax = {0.5f, 1};

  auto* stamina = UiObject("StaminaBar", bar);
  stamina->SetActive(false);  // before its widget exists: no countdown without a hero
  AddIcon(stamina, "icon_stamina");
  hud->m_staminaText = AddLabel("Stamina", stamina, "0");
  AddLabel("Slash", stamina, "/");
  hud->m_totalStaminaText = AddLabel("TotalStamina", stamina, "50");
  auto* cooldown = AddLabel("Cooldown", stamina, "");
  auto* widget = stamina->AddComponent<UI_StaminaInfo>();
  // The widget shares these two labels with UI_HUD, so both components can write the same text.
  // Only the cooldown label belongs to the widget alone.
  widget->staminaText = hud->m_staminaText;
  widget->totalStaminaText = hud->m_totalStaminaText;
  widget->staminaCooldownText = cooldown;
  hud->m_staminaBar = stamina;

  auto* draw = UiObject("DrawToken", bar);
  AddIcon(draw, "icon_draw_token");
  hud->m_tokenText = AddLabel("Tokens", draw, "0");
  hud->m_drawToken = draw;

  auto* vyre = UiObject("VyreToken", bar);
  AddIcon(vyre, "icon_vyre");
  hud->m_tokenVyreText = AddLabel("Vyre", vyre, "0");
  hud->m_vyreToken = vyre;
  return panel;
}

}  // namespace scenes
