#pragma once
// LobbyMainMenu: the hub, the panel every sign-in and every return to the lobby leads to. It
// shows the player's hero and header counters, opens the other screens, and runs the sync
// chain (SyncData) that refreshes the player's state from the server: user info, hero,
// skills, dragons and mail, one after the other, then a redraw.
//
// It also carries the hub's small signals: the referral badges (referral info, the backend's
// notification list and live socket notifications), the mail badges, the online-gift badge
// with its countdown, the starter-pack and membership offer buttons, the promotion popup
// (first redraw of the process, then every 900 s spent on the hub) and the update prompt.
//
// Chains are not serialised: each shows the busy overlay at its start and hides it at its
// end, whatever step failed or raised. A fetch that fails leaves its holders as they were, so
// the redraw keeps what the hub showed; a chain with any failed fetch ends with one "Can't
// connect to the server!" box. Values the server has never sent in this process (no hero
// answer, no user info) are not drawn: the labels stay, and no hero recruitment is offered
// until a hero fetch has answered "no hero".
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/records/StarterPackRecords.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/net/SocketEvent.h"

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace ui

namespace net {
class Socket;
struct Notification;
}  // namespace net

namespace QV::OnlineGift {
class OnlineGiftPage;
}

class LobbyMainMenu : public UIBase {
 public:
  // The promotion popup comes again after this much time on the hub.
  static constexpr float kPromotionSeconds = 900.0f;
  static constexpr const char* kMembershipUserType = "MEMBERSHIP";
  // The address of the game's web version, named by the shop notice (a setting).
  static inline std::string webVersionURL = "https://play.quorvane.example";

  // Process-wide promotion timer: shown time since the last offer, and whether the first
  // redraw of the process has offered it already. Hub instances of later scene loads share it.
  // The shown time adds up whole nanoseconds of scaled frame time; countTime reads it in seconds.
  static inline std::int64_t countTimeNs = 0;
  static inline float countTime = 0.0f;
  static inline int m_showTime = 0;

  void Show() override;
  void Hide() override;
  // Not supported by this panel: both throw std::logic_error.
  void Back() override;
  void Next() override;

  // ---- the sync chain and the redraw ----
  engine::Task<void> SyncData();
  void SyncDataFromButton();
  void SetUpUI();
  void SetupMainMenuUIData();
  void UpdateSliderLevel();
  void RefreshInfomationText();
  void OnLinkedSocial();
  void CheckIAP();
  bool CheckHeroAndDragon() const;
  void PlayAsGuest();

  // ---- navigation ----
  void OnClickRecuitCharacter();
  void OnClickDragonManager();
  void OnClickHeroManager();
  void OnShowCharStat();
  void OnClickStage();
  void OnOpenArena();
  void OnClickBuilding();
  void OnClickInventory();
  void OnClickRefferal();
  void OnOpenShop();
  void OnMemberShipPanelOpen();
  void OnStarterPackPanelOpen();
  void OnClickOnlineGift();
  void OpenMail();
  void OpenSetting();
  void OnDagonInventoryHeroToggleClick(bool isOn);
  void OnQuestEventToggleClick(bool isOn);
  void OnFriendRankingMartketMailToggle(bool isOn);

  // ---- badges, offers, promotion and update prompts ----
  void ListenNotifictionSocket();
  void GetListNotification();
  void GetNotification() { GetListNotification(); }
  void DeleteNotificationIDs();
  void TurnOffNotiReferral();
  void CheckMailStatus();
  void CheckOnlineGiftStatus();
  void CheckOnlineGiftStatus(const QV::OnlineGift::OnlineGiftPage& onlineGiftPage);
  void GetStarterPack();
  void SetUIPack() { GetStarterPack(); }
  void SetMKTPopup();
  void OnClosePopupMKT();
  void IsAndroidUpdate();
  void IsIOSUpdate();
  void OnForceUpdate();
  void OpenShopURL();
  void OpenMKTLink(const std::string& name);

  bool IsShown() const { return isShow; }
  int CountNoti() const { return countNoti; }
  bool HasNotiFlag() const { return m_isHaveNoti->load(); }
  float HeroScale() const { return heroScale; }

  // ---- scene references ----
  engine::Ref<engine::GameObject> m_content;

  engine::Ref<ui::Button> m_recuitCharacterButton;
  engine::Ref<ui::Button> m_recuitDragonButton;
  engine::Ref<ui::Button> m_heroButton;
  engine::Ref<ui::Button> m_statgeButton;
  engine::Ref<ui::Button> m_showCharStatButton;
  engine::Ref<ui::Button> m_shopButton;
  engine::Ref<ui::Button> m_battleButton;
  engine::Ref<ui::Button> m_buildingButton;
  engine::Ref<ui::Button> m_inventoryButton;
  engine::Ref<ui::Button> m_referralButton;

  engine::Ref<ui::Button> m_closeButtonPopupMKT;
  engine::Ref<ui::Button> m_buttonForceUpdate;
  engine::Ref<ui::Button> m_buttonNoInternet;
  engine::Ref<ui::Button> m_membershipPackButton;
  engine::Ref<ui::Button> m_starterPackButton;

  engine::Ref<engine::GameObject> m_heroAvatar;
  engine::Ref<engine::GameObject> m_levelArea;
  engine::Ref<engine::GameObject> m_effect;
  engine::Ref<ui::Image> m_heroImage;
  engine::Ref<ui::Image> m_classIcon;
  engine::Ref<ui::Text> m_heroNameText;
  engine::Ref<ui::Text> m_levelValueText;
  engine::Ref<ui::Text> m_currentEXPText;
  engine::Ref<ui::Text> m_totalEXPText;
  engine::Ref<ui::Image> m_sliderEXP;

  engine::Ref<ui::Text> m_staminaText;
  engine::Ref<ui::Text> m_totalStaminaText;
  engine::Ref<ui::Text> m_tokenText;
  engine::Ref<ui::Text> m_tokenVyreText;

  engine::Ref<ui::RectTransform> m_settingBtn;
  engine::Ref<ui::RectTransform> m_leftButtons;
  engine::Ref<ui::RectTransform> m_bottomButtons;

  engine::Ref<ui::Toggle> m_dragonInventoryHeroToggle;
  engine::Ref<ui::Toggle> m_questEventToggle;
  engine::Ref<ui::Toggle> m_friendRankingMartketMailToggle;
  engine::Ref<engine::GameObject> m_dragonInventoryHeroContent;
  engine::Ref<engine::GameObject> m_questEventContent;
  engine::Ref<engine::GameObject> m_friendRankingMarketMailContent;

  engine::Ref<engine::GameObject> m_mailNotify;
  engine::Ref<engine::GameObject> m_mailNotifyOutside;
  engine::Ref<engine::GameObject> onlineGiftNotify;
  engine::Ref<ui::Text> onlineGiftTimeText;
  engine::Ref<engine::GameObject> m_notificationReferral;
  engine::Ref<engine::GameObject> m_notificationReferralOutside;

  engine::Ref<engine::GameObject> m_popupMKT;  // child 0: starter-pack offer, child 1: membership offer
  engine::Ref<engine::GameObject> m_starterPack;
  engine::Ref<engine::GameObject> m_membershipPack;
  engine::Ref<engine::GameObject> m_updatePopup;
  engine::Ref<ui::Text> m_textUpdate;

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnDestroy() override;

 private:
  // Which store page the update button opens: the one of the prompt shown last.
  enum class UpdatePrompt { None, PlayStore, AppStore };

  void LayOut();
  void SetReferralBadges(bool shown);
  void SetMailBadges(bool shown);
  void ShowUpdatePrompt(UpdatePrompt prompt, const std::string& text);
  // Offered starter pack bought, read from the held status, or the last one this hub saw
  // when the holder keeps none.
  bool IsStarterPackBought();
  bool IsMember() const;
  // The gift fetch's callback: the badge from the page, then the countdown to the next gift.
  void OnOnlineGiftFetched(const QV::OnlineGift::OnlineGiftPage& onlineGiftPage);
  engine::Routine GiftCountdown(int remaining);
  engine::Task<void> RunPlayAsGuest();
  engine::Task<void> RunGetListNotification();
  engine::Task<void> RunGetStarterPack();
  engine::Task<void> RunDeleteNotificationIDs();
  void RemoveNotificationListener();

  bool isShow = false;
  float heroScale = 1.0f;
  // Set by the socket's thread, read and cleared by the frame update; shared with the
  // listener so that a notification raised after the hub is gone touches nothing of it.
  std::shared_ptr<std::atomic<bool>> m_isHaveNoti = std::make_shared<std::atomic<bool>>(false);
  int countNoti = 0;
  UpdatePrompt m_updatePrompt = UpdatePrompt::None;
  std::optional<StarterPack> m_lastStarterPack;

  std::optional<engine::ListenerId> m_androidUpdateListener;
  std::optional<engine::ListenerId> m_iosUpdateListener;
  std::optional<engine::ListenerId> m_linkedSocialListener;
  // The socket the notification listener was added to, and its handler there.
  std::weak_ptr<net::Socket> m_listenedSocket;
  std::optional<net::HandlerId> m_notificationHandler;
};
