/*
 * Wires the hub's buttons, toggles and process-wide events, lays it out by aspect ratio, shows and
 * hides it, and leads the player to the other screens. Start adds the listeners, and OnDestroy
 * takes back those on events that outlive the hub. Show starts a sync chain, and so does regaining
 * focus while the hub is shown. The flag isShow gates that focus sync and the promotion clock in
 * Update. Handlers that replace the hub look up their target panel first, then call Hide and the
 * panel's Show; the others open something while the hub stays shown.
 */
#include "lobby/LobbyMainMenu.h"

#include <stdexcept>
#include <string>

#include "account/Login.h"
#include "account/gifts/OnlineGiftPage.h"
#include "backend/state/GameDataManager.h"
#include "city/LobbyBuilding.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/AccountScreens.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/LayoutRatio.h"
#include "lobby/MemberPack.h"
#include "lobby/inventory/UI_InventoryPage.h"
#include "lobby/UI_HUD.h"
#include "lobby/arena/LobbyArena.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/heroes/LobbyCharacter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace {

using engine::Log;

// An unassigned toggle is skipped, so the navigation handlers need no check of their own.
void SwitchOff(const engine::Ref<ui::Toggle>& toggle) {
  if (toggle) toggle->SetIsOn(false);
}

void PlayButtonSound() {
  SoundsManager::Instance()->PlayButtonSound();
}

// The screens these buttons open are not part of this build's home scene yet (or not of the
// scene the hub stands in): the button only says so and leaves the hub as it is.
void NoPanelFor(const char* handler, const char* screen) {
  Log::Info(std::string(handler) + ": no " + screen + " panel in this scene");
}

// The layout values of one aspect band. LayoutFor fills the fields by position, so reordering them
// here would swap values there without a compile error.
struct LayoutRow {
  float heroScale;
  float buttonsScale;
  float settingScale;
  float settingY;
};

// Tests the bands from the widest down, with inclusive lower bounds: 1920 by 1080 (about 1.78)
// takes the first row, 3:2 (1.5) the third and 4:3 (about 1.33) the last. The 0 that stands for a
// screen with no height also ends in the last row. Testing a lower bound earlier would make the
// rows above it unreachable.
LayoutRow LayoutFor(float aspect) {
  if (aspect >= 1.7f) return {0.7f, 1.0f, 1.0f, 10.0f};
  if (aspect >= 1.6f) return {0.7f, 0.9f, 1.0f, 10.0f};
  if (aspect >= 1.5f) return {0.7f, 0.8f, 0.7f, -10.0f};
  return {0.6f, 0.7f, 0.7f, -10.0f};
}

// Sets the scale instead of multiplying the current one, so laying out again with the same row
// gives the same size.
void ScaleUniformly(const engine::Ref<ui::RectTransform>& rect, float scale) {
  if (rect) rect->gameObject()->transform().SetLocalScale({scale, scale, scale});
}

}  // namespace

void LobbyMainMenu::Start() {
  // Buttons the scene leaves unassigned are skipped, so one hub class can serve scenes with fewer
  // buttons.
  const auto bind = [this](const engine::Ref<ui::Button>& button, void (LobbyMainMenu::*handler)()) {
    if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
  };
  bind(m_recuitCharacterButton, &LobbyMainMenu::OnClickRecuitCharacter);
  bind(m_recuitDragonButton, &LobbyMainMenu::OnClickDragonManager);
  bind(m_heroButton, &LobbyMainMenu::OnClickHeroManager);
  bind(m_showCharStatButton, &LobbyMainMenu::OnShowCharStat);
  bind(m_statgeButton, &LobbyMainMenu::OnClickStage);
  bind(m_battleButton, &LobbyMainMenu::OnOpenArena);
  bind(m_buildingButton, &LobbyMainMenu::OnClickBuilding);
  bind(m_inventoryButton, &LobbyMainMenu::OnClickInventory);
  bind(m_referralButton, &LobbyMainMenu::OnClickRefferal);
  bind(m_shopButton, &LobbyMainMenu::OnOpenShop);
  bind(m_closeButtonPopupMKT, &LobbyMainMenu::OnClosePopupMKT);
  bind(m_buttonForceUpdate, &LobbyMainMenu::OnForceUpdate);
  // The update and no-internet buttons share one handler: it checks the connection first, then
  // opens the store page of the prompt shown last, or offers a retry when offline.
  bind(m_buttonNoInternet, &LobbyMainMenu::OnForceUpdate);
  bind(m_membershipPackButton, &LobbyMainMenu::OnMemberShipPanelOpen);
  bind(m_starterPackButton, &LobbyMainMenu::OnStarterPackPanelOpen);

  SoundsManager::Instance()->PlayBackgroundMusic();

  const auto wireGroup = [this](const engine::Ref<ui::Toggle>& toggle, void (LobbyMainMenu::*handler)(bool)) {
    if (toggle) toggle->onValueChanged.AddListener([this, handler](bool isOn) { (this->*handler)(isOn); });
  };
  wireGroup(m_dragonInventoryHeroToggle, &LobbyMainMenu::OnDagonInventoryHeroToggleClick);
  wireGroup(m_questEventToggle, &LobbyMainMenu::OnQuestEventToggleClick);
  wireGroup(m_friendRankingMartketMailToggle, &LobbyMainMenu::OnFriendRankingMartketMailToggle);

  // These three events are static and outlive the hub, while their callbacks capture the bare this
  // pointer. The ids are kept so that OnDestroy can remove them; a callback left behind would run
  // on a destroyed hub.
  m_androidUpdateListener = GameDataManager::IsAndroidUpdate.AddListener([this] { IsAndroidUpdate(); });
  m_iosUpdateListener = GameDataManager::IsIOSUpdate.AddListener([this] { IsIOSUpdate(); });
  m_linkedSocialListener = Login::onLinkedSocial.AddListener([this] { OnLinkedSocial(); });
  LayOut();
}

// An id is empty when Start never ran or when it has already been removed, so each removal is
// guarded and a second call does nothing. An event added in Start on another static holder needs
// its removal here too.
void LobbyMainMenu::OnDestroy() {
  if (m_androidUpdateListener) GameDataManager::IsAndroidUpdate.RemoveListener(*m_androidUpdateListener);
  if (m_iosUpdateListener) GameDataManager::IsIOSUpdate.RemoveListener(*m_iosUpdateListener);
  if (m_linkedSocialListener) Login::onLinkedSocial.RemoveListener(*m_linkedSocialListener);
  m_androidUpdateListener.reset();
  m_iosUpdateListener.reset();
  m_linkedSocialListener.reset();
  RemoveNotificationListener();
}

void LobbyMainMenu::LayOut() {
  const LayoutRow row = LayoutFor(lobby::MainCameraAspect());
  // Stored, not applied here; HeroScale() hands it out. The button scales below are applied
  // directly.
  heroScale = row.heroScale;
  ScaleUniformly(m_leftButtons, row.buttonsScale);
  ScaleUniformly(m_bottomButtons, row.buttonsScale);
  ScaleUniformly(m_settingBtn, row.settingScale);
  // Just the height changes; the horizontal position set in the scene is kept.
  if (m_settingBtn) m_settingBtn->anchoredPosition.y = row.settingY;
}

// May run again and again, on every return to the hub. Each call starts a new sync chain and a new
// notification fetch, while the socket listener is not added twice to the same socket.
void LobbyMainMenu::Show() {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::enter_lobby);
  // Not awaited; without an owner, so that a chain whose hub goes away still takes the busy
  // overlay down (the chain checks the hub after every step).
  engine::Spawn(SyncData());
  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  // Another screen may have left its models on, so the rigs are switched off before the hub's
  // content appears.
  rigs->DisableCharacterSkeleton();
  rigs->DisableDragonSkeleton();
  rigs->DisableDemonSkeleton();
  isShow = true;
  SoundsManager::Instance()->PlayBackgroundMusic();
  SetActive(m_content, true);
  // Tried at each Show because the socket may not have existed at the last one, or may have been
  // replaced since.
  ListenNotifictionSocket();
  GetListNotification();
  // During a PvP session the HUD is not brought up here, though the rest of the hub is.
  if (!GameDataManager::Instance()->isInPvp) {
    if (UI_HUD* hud = Panel<UI_HUD>()) hud->Show();
  }
}

// Leaves running chains and the socket listener alone: a referral notification that arrives while
// the hub is hidden still sets the flag for Update. The promotion clock pauses, since Update
// counts time just while isShow is true.
void LobbyMainMenu::Hide() {
  isShow = false;
  SetActive(m_content, false);
  SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
}

void LobbyMainMenu::Back() {
  throw std::logic_error("LobbyMainMenu::Back is not implemented");
}

void LobbyMainMenu::Next() {
  throw std::logic_error("LobbyMainMenu::Next is not implemented");
}

void LobbyMainMenu::SyncDataFromButton() {
  if (Login* login = Panel<Login>()) login->DisableLoginButton();
  engine::Spawn(SyncData());
}

// Coming back to the app refreshes the hub, since the player's state may have changed on the
// server meanwhile. Losing focus, or regaining it while another screen has replaced the hub,
// starts nothing.
void LobbyMainMenu::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !isShow) return;
  if (Login* login = Panel<Login>()) login->DisableLoginButton();
  engine::Spawn(SyncData());
}

void LobbyMainMenu::Update() {
  // The exchange reads and clears the flag in one atomic step; with a separate read and write, a
  // notification set by the socket's thread in between would be lost. It stands before the isShow
  // test so that the badges light on a hidden hub too, and the scene objects are touched here on
  // the frame update, not on the socket's thread.
  if (m_isHaveNoti->exchange(false)) SetReferralBadges(true);
  if (!isShow) return;
  // The clock is static, so leaving the hub pauses it: 600 s before a fight and 300 s after it add
  // up to the 900 that bring the popup.
  countTimeNs += engine::Time::deltaNs();
  countTime = static_cast<float>(engine::NsToSeconds(countTimeNs));
  if (countTimeNs >= engine::SecondsToNs(kPromotionSeconds)) {
    SetMKTPopup();
    // Starts again from zero, dropping the part of the last frame beyond 900 s. This also happens
    // for a member, for whom SetMKTPopup shows nothing.
    countTimeNs = 0;
    countTime = 0.0f;
  }
}

// ---- navigation ----

void LobbyMainMenu::OnClickRecuitCharacter() {
  PlayButtonSound();
  if (Login* login = Panel<Login>()) {
    login->AccessShop();
  } else {
    NoPanelFor("OnClickRecuitCharacter", "Login");
  }
}

void LobbyMainMenu::OnClickDragonManager() {
  // The panel is looked up before anything changes. Hiding first and then finding no panel would
  // leave the player with an empty lobby; the other handlers that call Hide keep this order too.
  LobbyDragon* dragons = Panel<LobbyDragon>();
  if (dragons == nullptr) {
    NoPanelFor("OnClickDragonManager", "LobbyDragon");
    return;
  }
  SwitchOff(m_dragonInventoryHeroToggle);
  PlayButtonSound();
  Hide();
  dragons->Show();
}

void LobbyMainMenu::OnClickHeroManager() {
  LobbyCharacter* heroes = Panel<LobbyCharacter>();
  if (heroes == nullptr) {
    NoPanelFor("OnClickHeroManager", "LobbyCharacter");
    return;
  }
  SwitchOff(m_dragonInventoryHeroToggle);
  PlayButtonSound();
  Hide();
  // The hero panel keeps the callback and may run it after this hub is gone, so it captures a
  // reference that can be tested instead of this.
  const engine::Ref<LobbyMainMenu> self(this);
  heroes->SetCallback([self] {
    if (!self) return;
    // The hub's object may have been switched off meanwhile, so it is activated before its content
    // is shown.
    self->gameObject()->SetActive(true);
    self->Show();
  });
  heroes->Show();
}

// Opens the same panel as OnClickHeroManager, but neither sets a return callback nor switches the
// group toggle off.
void LobbyMainMenu::OnShowCharStat() {
  LobbyCharacter* heroes = Panel<LobbyCharacter>();
  if (heroes == nullptr) {
    NoPanelFor("OnShowCharStat", "LobbyCharacter");
    return;
  }
  PlayButtonSound();
  Hide();
  heroes->Show();
}

void LobbyMainMenu::OnClickStage() {
  auto* campaign = Panel<LobbyLevelSelect>();
  if (campaign == nullptr) {
    NoPanelFor("OnClickStage", "LobbyLevelSelect");
    return;
  }
  // Logged after the panel check, so a press that opens nothing is not counted as entering the
  // campaign.
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::enter_campaign);
  PlayButtonSound();
  Hide();
  campaign->Show();
  // The selection panel draws the enemies of the fight to come, not those of the last one.
  GameDataManager* data = GameDataManager::Instance();
  // Either record may be null, hence the tests. The enemy lists are emptied, while the records
  // themselves stay in place.
  if (data->arenaStage) data->arenaStage->StageDragonEnemies.clear();
  if (data->StageInfo) data->StageInfo->StageMonsters.clear();
}

void LobbyMainMenu::OnOpenArena() {
  auto* arena = Panel<LobbyArena>();
  if (arena == nullptr) {
    NoPanelFor("OnOpenArena", "LobbyArena");
    return;
  }
  PlayButtonSound();
  Hide();
  arena->Show();
  // As for the campaign: the selection draws the coming opponent, not the last one.
  GameDataManager* data = GameDataManager::Instance();
  if (data->arenaStage) data->arenaStage->StageDragonEnemies.clear();
  if (data->StageInfo) data->StageInfo->StageMonsters.clear();
}

void LobbyMainMenu::OnClickBuilding() {
  PlayButtonSound();
  // The city entry stands over the hub, which stays shown behind it.
  if (auto* entry = Panel<QV::Building::LobbyBuilding>()) {
    entry->Show();
  } else {
    NoPanelFor("OnClickBuilding", "LobbyBuilding");
  }
}

void LobbyMainMenu::OnClickInventory() {
  auto* inventory = Panel<QV::Inventory::UI_InventoryPage>();
  if (inventory == nullptr) {
    NoPanelFor("OnClickInventory", "UI_InventoryPage");
    return;
  }
  SwitchOff(m_dragonInventoryHeroToggle);
  PlayButtonSound();
  Hide();
  inventory->Show();
}

void LobbyMainMenu::OnClickRefferal() {
  // Acknowledging the referral count belongs with opening the referral panel: in a scene
  // without one the badges stay as they are.
  UIBase* referral = AccountScreensSeam::Get().ReferralPanel();
  if (referral == nullptr) {
    NoPanelFor("OnClickRefferal", "Referral");
    return;
  }
  SwitchOff(m_questEventToggle);
  PlayButtonSound();
  // The count seen stored, both badges hidden.
  TurnOffNotiReferral();
  referral->Show();
}

// Mail, settings and the shop notice go through UIHandler while the hub stays shown, so none of
// them calls Hide.
void LobbyMainMenu::OpenMail() {
  SwitchOff(m_friendRankingMartketMailToggle);
  UIHandler::Instance()->ShowMail();
}

void LobbyMainMenu::OpenSetting() {
  UIHandler::Instance()->ShowSetting(0);
}

// Opens no shop panel, just a notice. The address is read at each press, so a changed
// webVersionURL shows up in the next notice.
void LobbyMainMenu::OnOpenShop() {
  SwitchOff(m_friendRankingMartketMailToggle);
  PlayButtonSound();
  UIHandler::Instance()->ShowMessageBox(
      "Notice",
      "The current mobile version does not support this function! \nYou can log in and play the game with "
      "full features on your computer at: " +
          webVersionURL + " \u200B");
}

// Both offer buttons lead to the same MemberPack panel, each to its own part of it, with the hub
// still shown.
void LobbyMainMenu::OnMemberShipPanelOpen() {
  if (MemberPack* pack = Panel<MemberPack>()) {
    pack->ShowMembershipPackPanel();
  } else {
    NoPanelFor("OnMemberShipPanelOpen", "MemberPack");
  }
}

void LobbyMainMenu::OnStarterPackPanelOpen() {
  if (MemberPack* pack = Panel<MemberPack>()) {
    pack->ShowStarterPackPanel();
  } else {
    NoPanelFor("OnStarterPackPanelOpen", "MemberPack");
  }
}

void LobbyMainMenu::OnClickOnlineGift() {
  PlayButtonSound();
  if (auto* page = Panel<QV::OnlineGift::OnlineGiftPage>()) {
    page->Show();
  } else {
    NoPanelFor("OnClickOnlineGift", "OnlineGiftPage");
  }
}

// The group's content follows the toggle's value, as do the two handlers below for their own
// groups.
void LobbyMainMenu::OnDagonInventoryHeroToggleClick(bool isOn) {
  SetActive(m_dragonInventoryHeroContent, isOn);
}

void LobbyMainMenu::OnQuestEventToggleClick(bool isOn) {
  SetActive(m_questEventContent, isOn);
}

void LobbyMainMenu::OnFriendRankingMartketMailToggle(bool isOn) {
  SetActive(m_friendRankingMarketMailContent, isOn);
}
