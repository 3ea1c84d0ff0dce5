/*
 * Builds the scrolling dragon list with its two scroll buttons, and the dragon card that the list
 * uses as its template. BuildCardOn puts every card part on an object it is given, so the list's
 * template and the fixed cards placed on other screens come out the same. The list controller
 * receives the scroll view, the card container and the template through its fields.
 */
#include "scenes/panels/DragonListBuilder.h"

#include <string>

#include "frame/ui/widgets/UI_ElementIcon.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/panels/ElementBadgesBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddImage;
using kit::UiObject;

constexpr int kStars = 6;

// A dragon card's parts on root.
DragonRecuitItem* BuildCardOn(GameObject* root) {
  // The root must already have a RectTransform, because the result is used without a null check.
  root->GetComponent<ui::RectTransform>()->sizeDelta = {220, 280};
  kit::AddImageTo(root, "dragon_card_background", {220, 280});
  root->AddComponent<ui::Button>();
  auto* card = root->AddComponent<DragonRecuitItem>();
  card->m_avatar = AddImage("Avatar", root, "", {180, 180});
  card->oldFrame = AddImage("Frame", root, "dragon_card_frame", {220, 280})->gameObject();
  auto* bonus = UiObject("Bonus", root);
  // The array counts from 0 and the names from 1, so bonusIcon[0] is BonusIcon1. The array must
  // hold at least three entries. These icons are left switched on here, unlike the stars.
  for (int i = 0; i < 3; ++i) {
    card->bonusIcon[static_cast<std::size_t>(i)] =
        AddImage("BonusIcon" + std::to_string(i + 1), bonus, "dragon_card_bonus", {40, 40})->gameObject();
  }
  auto* stars = UiObject("Stars", root);
  // All six stars are made and hidden one by one, so a rating is shown by switching on as many as
  // it needs; for a rating of 4 those are m_star[0] to m_star[3].
  for (int i = 0; i < kStars; ++i) {
    GameObject* star = AddImage("Star" + std::to_string(i + 1), stars, "icon_star", {24, 24})->gameObject();
    star->SetActive(false);
    card->m_star.emplace_back(star);
  }
  card->uI_Element = AddElementBadges("ElementIcon", root);
  GameObject* check = AddImage("CheckBox", root, "icon_check", {48, 48})->gameObject();
  check->SetActive(false);
  card->m_checkBox = check;
  ui::Button* info = kit::AddButton("InfoButton", root, "i", {"button_info", {48, 48}, "Label"});
  kit::OnClick(info, card, &DragonRecuitItem::ShowPreviewInfo);
  card->m_infoButton = info;
  return card;
}

DragonRecuitItem* BuildCardTemplate() {
  auto* root = GameObject::CreateTemplate("DragonCard");
  // CreateTemplate is given no parent, and the rectangle is added by hand before BuildCardOn reads
  // it. Objects from UiObject are used without this step.
  root->AddComponent<ui::RectTransform>();
  return BuildCardOn(root);
}

}  // namespace

DragonRecuitItem* BuildDragonCard(std::string_view name, GameObject* parent) {
  return BuildCardOn(UiObject(name, parent));
}

// Shares its name with the city's leader list builder in the same namespace; the extra name
// argument is what tells the two overloads apart.
UI_DragonListPanel* BuildDragonList(std::string_view name, GameObject* parent) {
  auto* go = UiObject(name, parent);
  auto* list = go->AddComponent<UI_DragonListPanel>();
  auto* view = UiObject("ScrollView", go);
  auto* scroll = view->AddComponent<ui::ScrollRect>();
  scroll->horizontal = false;
  auto* cards = UiObject("Cards", view);
  // The scroll view's content and the list's m_listDragonView are the same rectangle, so cards
  // added to the list are what the view scrolls. Changing one without the other would separate
  // them.
  scroll->content = cards->GetComponent<ui::RectTransform>();
  list->scrollRect = scroll;
  list->m_listDragonView = cards->GetComponent<ui::RectTransform>();
  // Every call builds a fresh template, so two lists on one screen can have their templates
  // changed independently.
  list->cardTemplate = BuildCardTemplate();

  ui::Button* up = kit::AddButton("ScrollUpButton", go, "UP", {"button_arrow_up", {64, 64}, "Label"});
  kit::OnClick(up, list, &UI_DragonListPanel::ScrollUp);
  ui::Button* down = kit::AddButton("ScrollDownButton", go, "DOWN", {"button_arrow_down", {64, 64}, "Label"});
  kit::OnClick(down, list, &UI_DragonListPanel::ScrollDown);
  return list;
}

}  // namespace scenes
