// LobbyMainMenu: the badges, the offer buttons, the promotion popup, the update prompt and
// the web links.
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "account/gifts/GiftClock.h"
#include "account/gifts/OnlineGiftPage.h"
#include "backend/BackendConnection.h"
#include "backend/records/HeroInfo.h"
#include "backend/records/LastestVersion.h"
#include "backend/records/MailRecords.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/ReferralRecords.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "frame/GameConfig.h"
#include "frame/sound/SoundsManager.h"
#include "frame/startup/InternetConnectivityCheck.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/MainMenuManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SecondTicker.h"
#include "platform/net/Socket.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Text.h"

namespace {

using engine::Log;

// Tolerates a missing parent as well as a missing child, so a popup built without one of its
// offers still works.
void SetChildShown(const engine::Ref<engine::GameObject>& parent, int index, bool shown) {
  if (!parent) return;
  if (engine::GameObject* child = parent->GetChild(index)) child->SetActive(shown);
}

// The one test of what counts as a referral notification. The live socket handler and the fetched
// list both use it, so a code added here lights the badges by either path.
bool IsReferralCode(int code) {
  return code == 1 || code == 2;
}

std::string DescribeNotification(const net::Notification& notification) {
  return "Subject Notification : " + notification.Subject +
         " / Content Notification : " + notification.Content + " Code = " + std::to_string(notification.Code);
}

// Rethrows the stored exception to reach its message, which lets the coroutines log after their
// catch block has ended. The pointer must not be null, since std::rethrow_exception has no defined
// behaviour for it; callers test it first.
std::string DescribeError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

// ---- referral badges ----

void LobbyMainMenu::SetReferralBadges(bool shown) {
  SetActive(m_notificationReferral, shown);
  SetActive(m_notificationReferralOutside, shown);
}

void LobbyMainMenu::ListenNotifictionSocket() {
  std::shared_ptr<net::Socket> socket = BackendConnection::Instance()->Socket;
  // Not an error: the next Show tries again.
  if (!socket) {
    Log::Info("ListenNotifictionSocket: no socket yet");
    return;
  }
  // The same live socket with a handler means there is nothing to do. A replaced or expired socket
  // fails the comparison, so the old handler is removed and a new one added to the current socket.
  if (m_notificationHandler && m_listenedSocket.lock() == socket) return;  // once per hub
  RemoveNotificationListener();
  // Runs on the socket's thread, possibly after this hub is gone: it holds the flag, not the hub.
  m_notificationHandler =
      socket->ReceivedNotification.Add([flag = m_isHaveNoti](const net::Notification& notification) {
        if (!IsReferralCode(notification.Code)) return;
        Log::Info(DescribeNotification(notification));
        flag->store(true);
      });
  // Kept as a weak pointer, so the hub does not hold a replaced socket alive.
  m_listenedSocket = socket;
}

// If the socket is already gone, there is nothing left to remove the handler from and only the two
// members are cleared. Repeated calls do nothing, which lets both OnDestroy and
// ListenNotifictionSocket call it freely.
void LobbyMainMenu::RemoveNotificationListener() {
  if (std::shared_ptr<net::Socket> socket = m_listenedSocket.lock(); socket && m_notificationHandler) {
    socket->ReceivedNotification.Remove(*m_notificationHandler);
  }
  m_notificationHandler.reset();
  m_listenedSocket.reset();
}

void LobbyMainMenu::GetListNotification() {
  // The hub is passed as the owner, which ties the chain to it; the body therefore uses members
  // after an await without testing a reference. GetStarterPack does the opposite and has to test
  // one.
  engine::Spawn(RunGetListNotification(), engine::Ref<LobbyMainMenu>(this));
}

// Lights the referral badges from two sources: first the referral record (a pending reward or a
// claimable discount), then the count of referral notifications against the count already seen. It
// turns the badges on but never off; that is left to TurnOffNotiReferral.
engine::Task<void> LobbyMainMenu::RunGetListNotification() {
  BackendConnection* gateway = BackendConnection::Instance();
  co_await gateway->GetUserReferral();
  const std::shared_ptr<ReferralUser> referral = GameDataManager::Instance()->referralUser;
  // A player who has invited nobody ends here: the notification list is not fetched, and countNoti
  // keeps its value.
  if (!referral || referral->invited_user.empty()) co_return;
  const bool rewardPending = std::any_of(referral->invited_user.begin(), referral->invited_user.end(),
                                         [](const ReferralDetail& invited) { return invited.reward > 0; });
  if (rewardPending) SetReferralBadges(true);
  if (referral->discount.claimable > 0) SetReferralBadges(true);

  countNoti = 0;
  if (!gateway->Client) {
    Log::Info("GetListNotification: no backend client yet");
    co_return;
  }
  std::exception_ptr error;
  net::NotificationList list;
  try {
    list = co_await gateway->Client->ListNotificationsAsync(gateway->Session, 100, "");
  } catch (...) {
    error = std::current_exception();
  }
  // A failed fetch is logged and goes no further; badges already lit by the referral record stay
  // lit.
  if (error) {
    Log::Info("GetListNotification: " + DescribeError(error));
    co_return;
  }
  for (const net::Notification& notification : list.Notifications) {
    if (!IsReferralCode(notification.Code)) continue;
    Log::Info(DescribeNotification(notification));
    ++countNoti;
  }
  const int seen = GameConfig::GetReferralCodeNoti();
  Log::Info("Count Noti = " + std::to_string(countNoti));
  Log::Info("GameConfig.GetReferralCodeNoti = " + std::to_string(seen));
  // With 3 seen and 5 counted the badges light; with 5 and 5 this test leaves them as they are.
  if (seen < countNoti) SetReferralBadges(true);
}

void LobbyMainMenu::DeleteNotificationIDs() {
  engine::Spawn(RunDeleteNotificationIDs(), engine::Ref<LobbyMainMenu>(this));
}

engine::Task<void> LobbyMainMenu::RunDeleteNotificationIDs() {
  BackendConnection* gateway = BackendConnection::Instance();
  if (!gateway->Client) co_return;
  std::vector<std::string> ids;
  ids.emplace_back("1");
  ids.emplace_back("2");
  std::exception_ptr error;
  try {
    co_await gateway->Client->DeleteNotificationsAsync(gateway->Session, std::move(ids));
  } catch (...) {
    error = std::current_exception();
  }
  if (error) Log::Info("DeleteNotificationIDs: " + DescribeError(error));
}

// Stores the last fetched count as seen: after storing 5, a later fetch that counts 5 does not
// light the badges, one that counts 6 does. A reward still pending or a discount still claimable
// lights them again at the next fetch, whatever the count.
void LobbyMainMenu::TurnOffNotiReferral() {
  GameConfig::SetReferralCodeNoti(countNoti);
  SetReferralBadges(false);
}

// ---- mail and gift badges ----

void LobbyMainMenu::SetMailBadges(bool shown) {
  SetActive(m_mailNotify, shown);
  SetActive(m_mailNotifyOutside, shown);
}

void LobbyMainMenu::CheckMailStatus() {
  const std::vector<MailServer>& mails = GameDataManager::Instance()->mails;
  if (mails.empty()) return;
  // One mail that is neither claimed nor seen is enough to light the badges; a mail that is either
  // no longer counts.
  SetMailBadges(std::any_of(mails.begin(), mails.end(),
                            [](const MailServer& mail) { return !mail.claimed && !mail.seen; }));
}

// Asks the page to fetch, then continues in OnOnlineGiftFetched. The hub or the page may be gone
// when the answer comes, so the callback holds a reference to each and tests both.
void LobbyMainMenu::CheckOnlineGiftStatus() {
  auto* page = Panel<QV::OnlineGift::OnlineGiftPage>();
  if (page == nullptr) return;
  const engine::Ref<LobbyMainMenu> self(this);
  const engine::Ref<QV::OnlineGift::OnlineGiftPage> pageRef(page);
  page->GetOnlineGift([self, pageRef] {
    if (self && pageRef) self->OnOnlineGiftFetched(*pageRef);
  });
}

void LobbyMainMenu::CheckOnlineGiftStatus(const QV::OnlineGift::OnlineGiftPage& onlineGiftPage) {
  SetActive(onlineGiftNotify, onlineGiftPage.IsClaimAvailable());
}

void LobbyMainMenu::OnOnlineGiftFetched(const QV::OnlineGift::OnlineGiftPage& onlineGiftPage) {
  CheckOnlineGiftStatus(onlineGiftPage);
  // Hidden before the early returns, so that no old time stays on screen when there is no current
  // gift or its wait is over.
  SetActive(onlineGiftTimeText, false);
  const std::optional<QV::OnlineGift::OnlineGiftItemServer> current = onlineGiftPage.Current();
  if (!current) return;
  const int remaining = current->RemainingSeconds(QV::OnlineGift::GiftClock::Now());
  if (remaining <= 0) return;
  // Ends an earlier countdown, so that two do not write the same label in turn. It stops whatever
  // routines this hub runs, so another kind of routine started on it would end here too.
  StopAllRoutines();
  StartRoutine(GiftCountdown(remaining));
}

engine::Routine LobbyMainMenu::GiftCountdown(int remaining) {
  // Seconds counted from the start of this countdown, so a frame late by a fraction of a second
  // does not push every later second back.
  const engine::SecondTicker ticker;
  SetActive(onlineGiftTimeText, remaining > 0);
  for (;;) {
    const long long t = remaining - ticker.Elapsed();
    // Zero is still drawn, and the loop ends below it: a countdown from 2 shows 00:02, 00:01 and
    // 00:00, then fetches again. That fetch updates the badge and, when another gift is waiting,
    // starts the next countdown.
    if (t < 0) {
      CheckOnlineGiftStatus();
      co_return;
    }
    // Minutes are not carried into hours: 3725 seconds read 62:05.
    SetText(onlineGiftTimeText, fmt::format("{:02}:{:02}", t / 60, t % 60));
    co_await ticker.NextTick();
  }
}

// ---- offer buttons and promotion ----

bool LobbyMainMenu::IsStarterPackBought() {
  // Each held status is copied into m_lastStarterPack, which is why this query is not const. When
  // the holder is empty the copy answers, and a hub that has never seen a status counts the pack
  // as not bought.
  if (const std::shared_ptr<StarterPack>& held = GameDataManager::Instance()->starterPackStatus) {
    m_lastStarterPack = *held;
    return held->data.bought;
  }
  // The last status fetch left no record: the offer stays as this hub last knew it.
  return m_lastStarterPack && m_lastStarterPack->data.bought;
}

bool LobbyMainMenu::IsMember() const {
  return GameDataManager::Instance()->user_type == kMembershipUserType;
}

void LobbyMainMenu::GetStarterPack() {
  // Without an owner, so that the overlay comes down even when the hub goes meanwhile.
  engine::Spawn(RunGetStarterPack());
}

engine::Task<void> LobbyMainMenu::RunGetStarterPack() {
  // Taken before the first await, because the chain has no owner and the hub may be destroyed
  // while it waits. Members are touched only after this reference has been tested.
  const engine::Ref<LobbyMainMenu> self(this);
  // The scope lives as long as the coroutine's body, so the overlay is released at its end on
  // success, on failure and when the hub is gone.
  BusyOverlayScope busy;
  std::exception_ptr error;
  try {
    co_await BackendConnection::Instance()->GetStarterPackStatus();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) Log::Info("GetStarterPack: " + DescribeError(error));
  if (!error && self) {
    const bool bought = IsStarterPackBought();
    const bool member = IsMember();
    const std::shared_ptr<LastestVersion>& version = GameDataManager::Instance()->lastestVersion;
    const bool offersOpen = version && version->data.config.android.isOpeningStarterPackage;
    // At most one offer shows: the starter pack until it is bought, then the membership until the
    // player is a member. With the offers closed, or no version record held, both buttons are
    // hidden.
    SetActive(m_starterPack, offersOpen && !bought);
    SetActive(m_membershipPack, offersOpen && bought && !member);
  }
}

// Members get no popup. For others exactly one of the two offers is shown, chosen by whether the
// starter pack is bought, and the other is switched off in case an earlier popup left it on.
void LobbyMainMenu::SetMKTPopup() {
  if (IsMember()) return;
  const bool bought = IsStarterPackBought();
  SetActive(m_popupMKT, true);
  SetChildShown(m_popupMKT, 0, !bought);
  SetChildShown(m_popupMKT, 1, bought);
}

void LobbyMainMenu::OnClosePopupMKT() {
  SetActive(m_popupMKT, false);
}

// ---- update prompts ----

void LobbyMainMenu::ShowUpdatePrompt(UpdatePrompt prompt, const std::string& text) {
  // Remembered for OnForceUpdate, so the text and the store page belong together; a later prompt
  // replaces both.
  m_updatePrompt = prompt;
  SetText(m_textUpdate, text);
  SetActive(m_updatePopup, true);
}

void LobbyMainMenu::IsAndroidUpdate() {
  ShowUpdatePrompt(UpdatePrompt::PlayStore,
                   "Please update the latest version on Play Store to keep continue the game!");
}

void LobbyMainMenu::IsIOSUpdate() {
  ShowUpdatePrompt(UpdatePrompt::AppStore,
                   "Please update the latest version on App Store to keep continue the game!");
}

// When online, opens the store page of the last prompt; if no prompt has been shown, nothing
// opens. When offline, a box offers to run this same check again.
void LobbyMainMenu::OnForceUpdate() {
  if (InternetConnectivityCheck::Instance()->m_isConnectingInternet) {
    if (m_updatePrompt == UpdatePrompt::PlayStore) services::UrlOpener::Open(Constant::AndroidLink);
    if (m_updatePrompt == UpdatePrompt::AppStore) services::UrlOpener::Open(Constant::IOSLink);
    return;
  }
  const engine::Ref<LobbyMainMenu> self(this);
  UIHandler::Instance()->ShowMessageBox(
      "No Internet Connection", "Internet connection is lost. Please try again!",
      [self] {
        if (self) self->OnForceUpdate();
        UIHandler::Instance()->DestroyMessageBox();
      },
      "Try Again");
}

// ---- web links ----

void LobbyMainMenu::OpenShopURL() {
  if (!MainMenuManager::Instance()->m_isHaveHero) {
    services::UrlOpener::Open(Constant::heroPageURL);
    return;
  }
  const std::shared_ptr<DragonInfoList>& dragons = HeroManager::Instance()->PlayerHero().ListDragons;
  if (!dragons || dragons->empty()) services::UrlOpener::Open(Constant::shopPageURL);
}

// The names are matched exactly, case included; another name opens nothing.
void LobbyMainMenu::OpenMKTLink(const std::string& name) {
  if (name == "MS") services::UrlOpener::Open(Constant::memberShipURL);
  if (name == "SPMS") services::UrlOpener::Open(Constant::starterPackAndMemberShipURL);
}
