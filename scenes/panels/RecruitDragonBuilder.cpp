/*
 * Builds the dragon recruit screen with a shop tab, a dragons tab and a separate result popup.
 * BuildRecruitDragon creates the screen component first, and the helpers then fill its fields, or
 * those of the popup, with the widgets they make. The screen starts hidden with the shop tab
 * chosen, so the tab borders and the tab contents are set to agree with each other. The two tab
 * buttons are bound here, while the chest, back and popup close buttons are only stored in fields.
 */
#include "scenes/panels/RecruitDragonBuilder.h"

#include <string>

#include "lobby/recruit/DragonRecuitPopup.h"
#include "lobby/recruit/LobbyRecuitDragon.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::UiObject;

// The 200 by 64 size is repeated for the tab borders in BuildRecruitDragon, which lie on these
// buttons; change both together.
constexpr kit::ButtonLook kScreenButton{"button", {200, 64}, "Label"};
// The number of owned-dragon slots created, and so the length of m_dragonItemList.
constexpr int kOwnedSlots = 10;

DragonRecuitPopup* BuildResultPopup(GameObject* parent) {
  GameObject* root = UiObject("DragonRecuitPopup", parent);
  auto* popup = root->AddComponent<DragonRecuitPopup>();
  GameObject* content = UiObject("Content", root);
  popup->m_content = content;
  // The two effects are kept as objects, not images, and stand beside the card instead of inside
  // it, so each can be switched without touching the card.
  popup->m_chargeEffect = kit::AddImage("ChargeEffect", content, "effect_charge", {400, 400})->gameObject();
  popup->m_fireworkEffect =
      kit::AddImage("FireworkEffect", content, "effect_firework", {600, 600})->gameObject();
  GameObject* card = UiObject("Popup", content);
  popup->m_popup = card;
  popup->m_dragonAvatar = kit::AddImage("Avatar", card, "", {240, 240});
  popup->m_dragonElementHeaderText = AddLabel("Header", card, "");
  popup->m_attackText = AddLabel("Attack", card, "");
  popup->m_HPText = AddLabel("HP", card, "");
  popup->m_closeButton = kit::AddButton("CloseButton", card, "CLOSE", kScreenButton);
  // Hides the card and both effects at once, as they all hang below this content; the root with
  // the popup component is not switched off.
  content->SetActive(false);
  return popup;
}

void BuildShownDragon(LobbyRecuitDragon& screen, GameObject* tab) {
  screen.m_background = kit::AddImage("Background", tab, "", {800, 600});
  // An empty object that only marks a place. This relies on UiObject giving its objects a
  // RectTransform.
  screen.m_rect = UiObject("RigAnchor", tab)->GetComponent<ui::RectTransform>();
  screen.m_dragonAvatar = kit::AddImage("Avatar", tab, "", {200, 200});
  // The name, class, figures, rarities and part pictures hang below this one object, so
  // m_dragonStat switches them together, while the background, the anchor and the avatar stay
  // outside it.
  GameObject* stat = UiObject("Stat", tab);
  screen.m_dragonStat = stat;
  screen.m_dragonNameText = AddLabel("Name", stat, "");
  screen.m_dragonClassText = AddLabel("Class", stat, "");
  screen.m_attackText = AddLabel("Attack", stat, "");
  screen.m_HPText = AddLabel("HP", stat, "");
  screen.m_dodgeText = AddLabel("Dodge", stat, "");
  screen.m_critText = AddLabel("Crit", stat, "");
  // The rarity labels follow the stats, not the order of the field numbers: 1 is attack, 2 is HP,
  // 4 is dodge and 5 is crit. No label is made for a 3.
  screen.m_bodypart_1 = AddLabel("AttackRarity", stat, "");
  screen.m_bodypart_2 = AddLabel("HPRarity", stat, "");
  screen.m_bodypart_4 = AddLabel("DodgeRarity", stat, "");
  screen.m_bodypart_5 = AddLabel("CritRarity", stat, "");
  screen.m_horns = kit::AddImage("Horns", stat, "", {64, 64});
  screen.m_chest = kit::AddImage("Chest", stat, "", {64, 64});
  screen.m_claws = kit::AddImage("Claws", stat, "", {64, 64});
  screen.m_tail = kit::AddImage("Tail", stat, "", {64, 64});
  screen.m_elementIcon = kit::AddImage("ElementIcon", stat, "", {48, 48});
  // Pairs each mark's object name with a pointer to the screen field that will hold it, so one
  // loop can build all four. A further mark needs only a row here and a field of the same type.
  const std::pair<const char*, engine::Ref<GameObject> LobbyRecuitDragon::*> marks[] = {
      {"FireMark", &LobbyRecuitDragon::m_fireElementSelectionIcon},
      {"EarthMark", &LobbyRecuitDragon::m_earthElementSelectionIcon},
      {"ThunderMark", &LobbyRecuitDragon::m_thunderElementSelectionicon},
      {"WaterMark", &LobbyRecuitDragon::m_waterElementSelectionIcon},
  };
  for (const auto& [name, field] : marks) {
    GameObject* mark = kit::AddImage(name, tab, "element_mark", {48, 48})->gameObject();
    mark->SetActive(false);
    // Writes through the member pointer: for the FireMark row this sets
    // screen.m_fireElementSelectionIcon.
    screen.*field = mark;
  }
  // Both backgrounds have the 800 by 600 size of the Background image above, so either fits it.
  screen.m_hot = engine::Sprite{"recruit_background_hot", {800, 600}};
  screen.m_cold = engine::Sprite{"recruit_background_cold", {800, 600}};
  // The rarity colours, Common to Mythical.
  screen.m_colorCommon = {0.8f, 0.8f, 0.8f, 1};
  screen.m_colorUncommon = {0.3f, 0.8f, 0.3f, 1};
  screen.m_colorRare = {0.2f, 0.5f, 1, 1};
  screen.m_colorEpic = {0.6f, 0.3f, 0.9f, 1};
  screen.m_colorLegendary = {1, 0.6f, 0.1f, 1};
  screen.m_colorMythical = {1, 0.2f, 0.2f, 1};
}

}  // namespace

LobbyRecuitDragon* BuildRecruitDragon(GameObject* canvas) {
  GameObject* root = UiObject("LobbyRecuitDragon", canvas);
  auto* screen = root->AddComponent<LobbyRecuitDragon>();
  GameObject* content = UiObject("Content", root);
  screen->m_content = content;

  ui::Button* shopTab = kit::AddButton("ShopTabButton", content, "SHOP", kScreenButton);
  kit::OnClick(shopTab, screen, &LobbyRecuitDragon::OnSelectShopToggle);
  ui::Button* dragonTab = kit::AddButton("DragonTabButton", content, "DRAGONS", kScreenButton);
  kit::OnClick(dragonTab, screen, &LobbyRecuitDragon::OnSelectDragonToggle);
  screen->m_shopBorder =
      kit::AddImage("ShopBorder", shopTab->gameObject(), "tab_border", {200, 64})->gameObject();
  screen->m_dragonBorder =
      kit::AddImage("DragonBorder", dragonTab->gameObject(), "tab_border", {200, 64})->gameObject();
  // The dragons tab's border and its content further down both start off, while the shop's pair
  // stays on. Changing the starting tab means changing both pairs.
  screen->m_dragonBorder->SetActive(false);

  GameObject* shop = UiObject("ShopContent", content);
  screen->m_shopContent = shop;
  screen->m_chest1DragonButton = kit::AddButton("ChestButton", shop, "OPEN", kScreenButton);

  GameObject* dragons = UiObject("DragonContent", content);
  screen->m_dragonContent = dragons;
  GameObject* owned = UiObject("Owned", dragons);
  for (int i = 0; i < kOwnedSlots; ++i) {
    // Names count from 1 and the list from 0, so Owned1 is m_dragonItemList[0] and Owned10 is
    // m_dragonItemList[9]. Each slot starts hidden, so unused ones do not show as empty frames.
    GameObject* slot =
        kit::AddImage("Owned" + std::to_string(i + 1), owned, "dragon_slot", {96, 96})->gameObject();
    slot->SetActive(false);
    screen->m_dragonItemList.emplace_back(slot);
  }
  BuildShownDragon(*screen, dragons);
  dragons->SetActive(false);

  screen->m_backButton = kit::AddButton("BackButton", content, "BACK", kScreenButton);
  // The popup hangs below the root, not the content, so hiding the screen's content does not hide
  // the popup with it.
  screen->m_dragonRecuitPopup = BuildResultPopup(root);
  content->SetActive(false);
  return screen;
}

}  // namespace scenes
