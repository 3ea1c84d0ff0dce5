#include "scenes/panels/HubBuilder.h"

#include "lobby/LobbyMainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace scenes {
namespace {

using engine::GameObject;

GameObject* UiObject(const char* name, GameObject* parent) {
  auto* go = GameObject::Create(name, parent);
  go->AddComponent<ui::RectTransform>();
  return go;
}

ui::Text* AddLabel(const char* name, GameObject* parent, const char* text) {
  auto* label = UiObject(name, parent)->AddComponent<ui::Text>();
  label->text = text;
  return label;
}

ui::Image* AddImage(GameObject* go, const char* sprite, engine::Vector2 size) {
  auto* image = go->AddComponent<ui::Image>();
  image->sprite = {sprite, size};
  return image;
}

ui::Button* AddButton(const char* name, GameObject* parent, const char* label) {
  auto* go = UiObject(name, parent);
  AddImage(go, "button_background", {240, 80});
  AddLabel("Label", go, label);
  return go->AddComponent<ui::Button>();
}

// A badge dot, hidden until a signal shows it.
GameObject* AddBadge(const char* name, GameObject* parent) {
  auto* badge = UiObject(name, parent);
  AddImage(badge, "badge_red_dot", {24, 24});
  badge->SetActive(false);
  return badge;
}

// A menu group: its toggle and the content node the toggle shows while on.
GameObject* AddMenuGroup(const char* name, GameObject* parent, engine::Ref<ui::Toggle>& toggle,
                         engine::Ref<GameObject>& content) {
  auto* group = UiObject(name, parent);
  auto* toggleObject = UiObject("Toggle", group);
  AddImage(toggleObject, "menu_group_toggle", {96, 96});
  toggle = toggleObject->AddComponent<ui::Toggle>();
  auto* contentObject = UiObject("Content", group);
  contentObject->SetActive(false);
  content = contentObject;
  return contentObject;
}

void BuildHeroHeader(LobbyMainMenu& hub, GameObject* content) {
  auto* header = UiObject("HeroHeader", content);
  auto* avatar = UiObject("HeroAvatar", header);
  hub.m_heroAvatar = avatar;
  hub.m_heroImage = AddImage(UiObject("HeroImage", header), "", {128, 128});
  hub.m_classIcon = AddImage(UiObject("ClassIcon", header), "", {48, 48});
  hub.m_heroNameText = AddLabel("HeroName", header, "");
  auto* level = UiObject("LevelArea", header);
  hub.m_levelArea = level;
  AddLabel("LevelTitle", level, "Lv.");
  hub.m_levelValueText = AddLabel("Level", level, "0");
  auto* bar = UiObject("EXPBar", level);
  hub.m_sliderEXP = AddImage(bar, "exp_bar", {300, 24});
  hub.m_sliderEXP->type = ui::Image::Type::Filled;
  hub.m_sliderEXP->SetFillAmount(0);
  hub.m_currentEXPText = AddLabel("CurrentEXP", level, "0");
  AddLabel("Slash", level, "/");
  hub.m_totalEXPText = AddLabel("TotalEXP", level, "0");
  auto* effect = UiObject("Effect", header);
  AddImage(effect, "hero_glow", {256, 256});
  hub.m_effect = effect;
}

void BuildCounters(LobbyMainMenu& hub, GameObject* content) {
  auto* counters = UiObject("Counters", content);
  hub.m_staminaText = AddLabel("Stamina", counters, "0");
  hub.m_totalStaminaText = AddLabel("TotalStamina", counters, "50");
  hub.m_tokenText = AddLabel("Tokens", counters, "0");
  hub.m_tokenVyreText = AddLabel("Vyre", counters, "0");
}

void BuildButtons(LobbyMainMenu& hub, GameObject* content) {
  auto* left = UiObject("LeftButtons", content);
  hub.m_leftButtons = left->GetComponent<ui::RectTransform>();
  hub.m_recuitCharacterButton = AddButton("RecruitHeroButton", left, "GET A HERO");
  hub.m_showCharStatButton = AddButton("HeroStatButton", left, "HERO STATS");
  hub.m_referralButton = AddButton("ReferralButton", left, "REFERRAL");
  hub.m_notificationReferralOutside = AddBadge("ReferralBadge", hub.m_referralButton->gameObject());
  auto* gift = AddButton("OnlineGiftButton", left, "GIFTS");
  hub.onlineGiftNotify = AddBadge("GiftBadge", gift->gameObject());
  hub.onlineGiftTimeText = AddLabel("GiftCountdown", gift->gameObject(), "");
  hub.onlineGiftTimeText->gameObject()->SetActive(false);
  auto* refresh = AddButton("RefreshButton", left, "REFRESH");

  auto* bottom = UiObject("BottomButtons", content);
  hub.m_bottomButtons = bottom->GetComponent<ui::RectTransform>();
  hub.m_statgeButton = AddButton("CampaignButton", bottom, "CAMPAIGN");
  hub.m_battleButton = AddButton("ArenaButton", bottom, "ARENA");
  hub.m_buildingButton = AddButton("CityButton", bottom, "CITY");

  GameObject* heroGroup = AddMenuGroup("DragonInventoryHero", bottom, hub.m_dragonInventoryHeroToggle,
                                       hub.m_dragonInventoryHeroContent);
  hub.m_recuitDragonButton = AddButton("DragonsButton", heroGroup, "DRAGONS");
  hub.m_inventoryButton = AddButton("InventoryButton", heroGroup, "INVENTORY");
  hub.m_heroButton = AddButton("HeroButton", heroGroup, "HERO");

  GameObject* questGroup =
      AddMenuGroup("QuestEvent", bottom, hub.m_questEventToggle, hub.m_questEventContent);
  AddLabel("Soon", questGroup, "Quests and events");
  hub.m_notificationReferral = AddBadge("ReferralBadge", hub.m_questEventToggle->gameObject());

  GameObject* socialGroup =
      AddMenuGroup("FriendRankingMarketMail", bottom, hub.m_friendRankingMartketMailToggle,
                   hub.m_friendRankingMarketMailContent);
  hub.m_shopButton = AddButton("ShopButton", socialGroup, "SHOP");
  auto* mail = AddButton("MailButton", socialGroup, "MAIL");
  hub.m_mailNotify = AddBadge("MailBadge", mail->gameObject());
  hub.m_mailNotifyOutside = AddBadge("MailBadge", hub.m_friendRankingMartketMailToggle->gameObject());

  auto* settings = AddButton("SettingButton", content, "SETTINGS");
  hub.m_settingBtn = settings->GetComponent<ui::RectTransform>();

  const engine::Ref<LobbyMainMenu> panel(&hub);
  refresh->onClick.AddListener([panel] {
    if (panel) panel->SyncDataFromButton();
  });
  gift->onClick.AddListener([panel] {
    if (panel) panel->OnClickOnlineGift();
  });
  mail->onClick.AddListener([panel] {
    if (panel) panel->OpenMail();
  });
  settings->onClick.AddListener([panel] {
    if (panel) panel->OpenSetting();
  });
}

void BuildOffers(LobbyMainMenu& hub, GameObject* content) {
  auto* starter = UiObject("StarterPack", content);
  hub.m_starterPackButton = AddButton("StarterPackButton", starter, "STARTER PACK");
  starter->SetActive(false);
  hub.m_starterPack = starter;
  auto* membership = UiObject("MembershipPack", content);
  hub.m_membershipPackButton = AddButton("MembershipPackButton", membership, "MEMBERSHIP");
  membership->SetActive(false);
  hub.m_membershipPack = membership;

  auto* popup = UiObject("PopupMKT", content);
  hub.m_popupMKT = popup;
  auto* starterOffer = UiObject("StarterPackOffer", popup);  // child 0
  AddLabel("Text", starterOffer, "Get the starter pack!");
  auto* starterLink = AddButton("MoreButton", starterOffer, "MORE");
  auto* membershipOffer = UiObject("MembershipOffer", popup);  // child 1
  AddLabel("Text", membershipOffer, "Become a member!");
  auto* membershipLink = AddButton("MoreButton", membershipOffer, "MORE");
  hub.m_closeButtonPopupMKT = AddButton("CloseButton", popup, "CLOSE");
  popup->SetActive(false);

  const engine::Ref<LobbyMainMenu> panel(&hub);
  starterLink->onClick.AddListener([panel] {
    if (panel) panel->OpenMKTLink("SPMS");
  });
  membershipLink->onClick.AddListener([panel] {
    if (panel) panel->OpenMKTLink("MS");
  });
}

}  // namespace

GameObject* BuildHub(GameObject* canvas) {
  auto* panel = UiObject("LobbyMainMenu", canvas);
  auto* hub = panel->AddComponent<LobbyMainMenu>();
  auto* content = UiObject("Content", panel);
  hub->m_content = content;
  AddImage(content, "lobby_background", {1920, 1080});
  BuildHeroHeader(*hub, content);
  BuildCounters(*hub, content);
  BuildButtons(*hub, content);
  BuildOffers(*hub, content);
  content->SetActive(false);

  // The update prompt stands over everything, apart from the content; nothing hides it.
  auto* update = UiObject("UpdatePopup", panel);
  hub->m_textUpdate = AddLabel("Text", update, "");
  hub->m_buttonForceUpdate = AddButton("UpdateButton", update, "UPDATE");
  hub->m_buttonNoInternet = AddButton("RetryButton", update, "RETRY");
  update->SetActive(false);
  hub->m_updatePopup = update;
  return panel;
}

}  // namespace scenes
