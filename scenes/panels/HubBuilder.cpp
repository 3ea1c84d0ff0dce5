/*
 * Assembles the hub's object tree in code and hands the parts the hub must reach later to fields
 * of one LobbyMainMenu component. BuildHub creates the panel and that component first, then passes
 * the component by reference through four helpers, each hanging its own group of objects under the
 * shared content object. Objects that are not stored in a field are either fixed captions and
 * holders or buttons bound on the spot. Visibility is set on holder objects, so a whole group
 * appears or disappears through one switch.
 */
#include "scenes/panels/HubBuilder.h"

#include "lobby/LobbyMainMenu.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddBadge;
using kit::AddButton;
using kit::AddImageTo;
using kit::AddLabel;
using kit::AddMenuGroup;
using kit::UiObject;

// The hub's buttons.
constexpr kit::ButtonLook kHubButton{"button_background", {240, 80}, "Label"};

void BuildHeroHeader(LobbyMainMenu& hub, GameObject* content) {
  auto* header = UiObject("HeroHeader", content);
  auto* avatar = UiObject("HeroAvatar", header);
  hub.m_heroAvatar = avatar;
  hub.m_heroImage = kit::AddImage("HeroImage", header, "", {128, 128});
  hub.m_classIcon = kit::AddImage("ClassIcon", header, "", {48, 48});
  hub.m_heroNameText = AddLabel("HeroName", header, "");
  auto* level = UiObject("LevelArea", header);
  // The level number, the EXP bar and both EXP figures hang under this one object, so switching it
  // hides or shows them together while the name and pictures stay.
  hub.m_levelArea = level;
  AddLabel("LevelTitle", level, "Lv.");
  hub.m_levelValueText = AddLabel("Level", level, "0");
  auto* bar = UiObject("EXPBar", level);
  hub.m_sliderEXP = kit::AddFillBarTo(bar, "exp_bar", {300, 24});
  hub.m_currentEXPText = AddLabel("CurrentEXP", level, "0");
  AddLabel("Slash", level, "/");
  hub.m_totalEXPText = AddLabel("TotalEXP", level, "0");
  // The field takes the object and not the image component, so the glow can be switched on and off
  // as a whole.
  hub.m_effect = kit::AddImage("Effect", header, "hero_glow", {256, 256})->gameObject();
}

// The texts given here are only start values, seen until something writes to the fields; "50" is
// such a placeholder too and sets no limit.
void BuildCounters(LobbyMainMenu& hub, GameObject* content) {
  auto* counters = UiObject("Counters", content);
  hub.m_staminaText = AddLabel("Stamina", counters, "0");
  hub.m_totalStaminaText = AddLabel("TotalStamina", counters, "50");
  hub.m_tokenText = AddLabel("Tokens", counters, "0");
  hub.m_tokenVyreText = AddLabel("Vyre", counters, "0");
}

void BuildButtons(LobbyMainMenu& hub, GameObject* content) {
  auto* left = UiObject("LeftButtons", content);
  // The group is kept by its RectTransform, so one change of position moves the whole column of
  // buttons.
  hub.m_leftButtons = left->GetComponent<ui::RectTransform>();
  hub.m_recuitCharacterButton = AddButton("RecruitHeroButton", left, "GET A HERO", kHubButton);
  hub.m_showCharStatButton = AddButton("HeroStatButton", left, "HERO STATS", kHubButton);
  hub.m_referralButton = AddButton("ReferralButton", left, "REFERRAL", kHubButton);
  // The badge is a child of the button, so the button must exist first and the badge disappears
  // with it. Another badge below has the same object name; only the fields tell the two apart.
  hub.m_notificationReferralOutside = AddBadge("ReferralBadge", hub.m_referralButton->gameObject());
  auto* gift = AddButton("OnlineGiftButton", left, "GIFTS", kHubButton);
  hub.onlineGiftNotify = AddBadge("GiftBadge", gift->gameObject());
  hub.onlineGiftTimeText = AddLabel("GiftCountdown", gift->gameObject(), "");
  hub.onlineGiftTimeText->gameObject()->SetActive(false);
  auto* refresh = AddButton("RefreshButton", left, "REFRESH", kHubButton);

  auto* bottom = UiObject("BottomButtons", content);
  hub.m_bottomButtons = bottom->GetComponent<ui::RectTransform>();
  hub.m_statgeButton = AddButton("CampaignButton", bottom, "CAMPAIGN", kHubButton);
  hub.m_battleButton = AddButton("ArenaButton", bottom, "ARENA", kHubButton);
  hub.m_buildingButton = AddButton("CityButton", bottom, "CITY", kHubButton);

  // AddMenuGroup fills the toggle and content fields passed to it and answers the object the
  // group's buttons go under.
  GameObject* heroGroup = AddMenuGroup("DragonInventoryHero", bottom, hub.m_dragonInventoryHeroToggle,
                                       hub.m_dragonInventoryHeroContent);
  hub.m_recuitDragonButton = AddButton("DragonsButton", heroGroup, "DRAGONS", kHubButton);
  hub.m_inventoryButton = AddButton("InventoryButton", heroGroup, "INVENTORY", kHubButton);
  hub.m_heroButton = AddButton("HeroButton", heroGroup, "HERO", kHubButton);

  GameObject* questGroup =
      AddMenuGroup("QuestEvent", bottom, hub.m_questEventToggle, hub.m_questEventContent);
  AddLabel("Soon", questGroup, "Quests and events");
  // Reads the toggle field that the AddMenuGroup call above has just set, so this line cannot move
  // before it.
  hub.m_notificationReferral = AddBadge("ReferralBadge", hub.m_questEventToggle->gameObject());

  GameObject* socialGroup =
      AddMenuGroup("FriendRankingMarketMail", bottom, hub.m_friendRankingMartketMailToggle,
                   hub.m_friendRankingMarketMailContent);
  hub.m_shopButton = AddButton("ShopButton", socialGroup, "SHOP", kHubButton);
  auto* mail = AddButton("MailButton", socialGroup, "MAIL", kHubButton);
  hub.m_mailNotify = AddBadge("MailBadge", mail->gameObject());
  // The second mail badge hangs on the group's toggle, so it does not depend on the mail button
  // being visible.
  hub.m_mailNotifyOutside = AddBadge("MailBadge", hub.m_friendRankingMartketMailToggle->gameObject());

  // Settings sits directly under the content, so moving the left or bottom group leaves it in
  // place.
  auto* settings = AddButton("SettingButton", content, "SETTINGS", kHubButton);
  hub.m_settingBtn = settings->GetComponent<ui::RectTransform>();

  kit::OnClick(refresh, &hub, &LobbyMainMenu::SyncDataFromButton);
  kit::OnClick(gift, &hub, &LobbyMainMenu::OnClickOnlineGift);
  kit::OnClick(mail, &hub, &LobbyMainMenu::OpenMail);
  kit::OnClick(settings, &hub, &LobbyMainMenu::OpenSetting);
}

void BuildOffers(LobbyMainMenu& hub, GameObject* content) {
  auto* starter = UiObject("StarterPack", content);
  hub.m_starterPackButton = AddButton("StarterPackButton", starter, "STARTER PACK", kHubButton);
  // The holder is hidden, not the button inside it, so showing the offer takes one switch on the
  // holder.
  starter->SetActive(false);
  hub.m_starterPack = starter;
  auto* membership = UiObject("MembershipPack", content);
  hub.m_membershipPackButton = AddButton("MembershipPackButton", membership, "MEMBERSHIP", kHubButton);
  membership->SetActive(false);
  hub.m_membershipPack = membership;

  auto* popup = UiObject("PopupMKT", content);
  hub.m_popupMKT = popup;
  // The two offers must stay the popup's first two children in this order. The close button is
  // added after them and takes index 2, which keeps the offers at 0 and 1.
  auto* starterOffer = UiObject("StarterPackOffer", popup);  // child 0
  AddLabel("Text", starterOffer, "Get the starter pack!");
  auto* starterLink = AddButton("MoreButton", starterOffer, "MORE", kHubButton);
  auto* membershipOffer = UiObject("MembershipOffer", popup);  // child 1
  AddLabel("Text", membershipOffer, "Become a member!");
  auto* membershipLink = AddButton("MoreButton", membershipOffer, "MORE", kHubButton);
  hub.m_closeButtonPopupMKT = AddButton("CloseButton", popup, "CLOSE", kHubButton);
  popup->SetActive(false);

  // Both links share one handler; the string bound here is what tells it which offer was clicked.
  kit::OnClick(starterLink, &hub, &LobbyMainMenu::OpenMKTLink, "SPMS");
  kit::OnClick(membershipLink, &hub, &LobbyMainMenu::OpenMKTLink, "MS");
}

}  // namespace

GameObject* BuildHub(GameObject* canvas) {
  auto* panel = UiObject("LobbyMainMenu", canvas);
  // The component needs its fields filled before its first frame, when it wires its buttons; this
  // function sets them all in one go before it returns.
  auto* hub = panel->AddComponent<LobbyMainMenu>();
  auto* content = UiObject("Content", panel);
  hub->m_content = content;
  AddImageTo(content, "lobby_background", {1920, 1080});
  BuildHeroHeader(*hub, content);
  BuildCounters(*hub, content);
  BuildButtons(*hub, content);
  BuildOffers(*hub, content);
  content->SetActive(false);

  // The update prompt stands over everything, apart from the content; nothing hides it.
  auto* update = UiObject("UpdatePopup", panel);
  hub->m_textUpdate = AddLabel("Text", update, "");
  // Both buttons share one prompt and one text, and neither gets a click here.
  hub->m_buttonForceUpdate = AddButton("UpdateButton", update, "UPDATE", kHubButton);
  hub->m_buttonNoInternet = AddButton("RetryButton", update, "RETRY", kHubButton);
  update->SetActive(false);
  hub->m_updatePopup = update;
  return panel;
}

}  // namespace scenes
