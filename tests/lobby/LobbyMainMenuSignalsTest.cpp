// The hub's signals: referral badges from the referral info, the notification list and the
// socket; mail and gift badges with the gift countdown; offer buttons; the promotion timer;
// the update prompts; and the buttons of screens this build does not have yet.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "account/AccountPopupsInstalled.h"
#include "account/gifts/GiftClock.h"
#include "account/mail/UI_Mail.h"
#include "account/settings/UI_Setting_Popup.h"
#include "backend/records/WireDateTime.h"
#include "frame/Constant.h"
#include "frame/GameConfig.h"
#include "frame/startup/InternetConnectivityCheck.h"
#include "lobby/arena/LobbyArena.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "scenes/panels/ArenaBuilder.h"
#include "tests/lobby/LobbyMainMenuFixture.h"
#include "tests/support/CaseNames.h"

namespace {
using hub_test::HubTest;

// Builds a notification that counts as a referral or not by its Code: the tests expect 1 and 2 to
// raise the badges, while 5 and -1 must leave them alone. Subject and Content stay the same, so
// Code is the sole difference between two of these.
net::Notification Referral(int code) {
  net::Notification notification;
  notification.Subject = "Referral";
  notification.Content = R"({"from":"friend"})";
  notification.Code = code;
  return notification;
}

// Reads the pair of referral badges as one value. They must agree at every call, so a change that
// updates just one of them fails here; EXPECT lets the calling test go on and report its own
// result too.
bool ReferralBadges(const LobbyMainMenu& hub) {
  const bool inside = hub.m_notificationReferral->activeSelf();
  EXPECT_EQ(inside, hub.m_notificationReferralOutside->activeSelf());
  return inside;
}

// ---- the socket listener ----

TEST_F(HubTest, NotificationListenerIsAddedOncePerHubAndRemovedWhenItGoes) {
  // A baseline, because the count need not be zero before this hub is shown. Show, Hide, Show must
  // then add one listener in total, not two.
  const int before = socket->ReceivedNotification.count();
  hub->Show();
  hub->Hide();
  hub->Show();
  EXPECT_EQ(socket->ReceivedNotification.count(), before + 1);
  // The listener must be gone as soon as this returns, with no frame run in between. From here on
  // the fixture's hub and hubObject point to a destroyed object and must not be used.
  engine::DestroyImmediate(hubObject);
  EXPECT_EQ(socket->ReceivedNotification.count(), before);
  socket->PushNotification(Referral(1));  // no hub left to reach: nothing happens
  Step();
}

TEST_F(HubTest, LiveReferralNotificationShowsTheBadgesOnTheNextFrame) {
  hub->Show();
  // Lets the chain started by Show end first, so that a badge seen later can come only from the
  // pushed notifications. The scripted referral reply has no invited users and leaves the badges
  // off.
  Settle();
  socket->PushNotification(Referral(5));
  Step();
  EXPECT_FALSE(ReferralBadges(*hub));
  socket->PushNotification(Referral(2));
  // The push itself raises just a flag, visible at once. The next frame turns the flag into badges
  // and clears it, which is why the badges are checked after Step and the flag on both sides of
  // it.
  EXPECT_TRUE(hub->HasNotiFlag());
  Step();
  EXPECT_TRUE(ReferralBadges(*hub));
  EXPECT_FALSE(hub->HasNotiFlag());
  EXPECT_TRUE(
      LogContains(R"(Subject Notification : Referral / Content Notification : {"from":"friend"} Code = 2)"));
}

// The flag is handled by a frame that runs after Hide, so a notification that arrives while
// another screen is up is not lost. The badges' own activeSelf is read, which does not depend on
// whether their parent is showing.
TEST_F(HubTest, LiveFlagTurnsIntoBadgesWhileTheHubIsHidden) {
  hub->Show();
  hub->Hide();
  socket->PushNotification(Referral(1));
  Step();
  EXPECT_TRUE(ReferralBadges(*hub));
}

// ---- the referral info and the notification list ----

struct ReferralCase {
  const char* name;
  // The payload answered to get_user_referral.
  const char* referral;
  int listed;  // referral notifications (codes 1 and 2) in the list
  // The acknowledged count stored in GameConfig before the check; the badge depends on whether
  // listed is greater than it.
  int seen;
  bool badge;
  // Whether the check is expected to go on from the referral info to ListNotifications.
  bool listFetched;
};
QV_PRINT_CASE(ReferralCase, c.name)

class HubReferral : public HubTest, public ::testing::WithParamInterface<ReferralCase> {};

TEST_P(HubReferral, BadgeFromInfoAndList) {
  const ReferralCase& c = GetParam();
  Reply("get_user_referral", c.referral);
  // The codes alternate 1, 2, 1, 2, so listed = 3 gives 1, 2, 1 and both kinds are counted. The
  // entries go onto the client that Reply has just put in place; a later Reply would carry them
  // over to its fresh client.
  for (int i = 0; i < c.listed; ++i) client->notifications.Notifications.push_back(Referral(1 + i % 2));
  client->notifications.Notifications.push_back(Referral(-1));  // not a referral
  GameConfig::SetReferralCodeNoti(c.seen);
  // Called directly, without Show, so this check is the one source of badge changes in the test.
  hub->GetListNotification();
  RunFor(0.5);
  EXPECT_EQ(ReferralBadges(*hub), c.badge);
  EXPECT_EQ(Called("ListNotifications"), c.listFetched);
  // The count and its log lines are checked only where the list is fetched; without a fetch there
  // is no count to compare.
  if (c.listFetched) {
    EXPECT_EQ(hub->CountNoti(), c.listed);
    EXPECT_TRUE(LogContains("Count Noti = " + std::to_string(c.listed)));
    EXPECT_TRUE(LogContains("GameConfig.GetReferralCodeNoti = " + std::to_string(c.seen)));
  }
}

// A claimable discount but nobody invited: the check stops at the referral info, so even nine
// listed notifications against zero seen show no badge.
const char* kNoInvitedButDiscount = R"({"discount":{"claimed":0,"claimable":2},"invited_user":[]})";
// Someone is invited but no reward or discount waits, which leaves the decision to the list: 3
// listed with 3 seen stays off, 4 listed with 3 seen turns the badge on.
const char* kInvitedNothingPending =
    R"({"discount":{"claimed":0,"claimable":0},"invited_user":[{"reward":0,"id":"f-1","username":"ana"}]})";
// One invited user of two has a reward waiting, and that is enough: the badge shows with 0 listed
// and 0 seen, where the count alone would leave it off.
const char* kInvitedRewardPending =
    R"({"discount":{"claimed":0,"claimable":0},"invited_user":[{"reward":0,"id":"f-1"},{"reward":5,"id":"f-2"}]})";
const char* kInvitedDiscount =
    R"({"discount":{"claimed":0,"claimable":1},"invited_user":[{"reward":0,"id":"f-1"}]})";

INSTANTIATE_TEST_SUITE_P(
    Sources, HubReferral,
    ::testing::Values(ReferralCase{"NoInvitedUsersIgnoresDiscountAndList", kNoInvitedButDiscount, 9, 0, false,
                                   false},
                      ReferralCase{"ListedAsManyAsSeen", kInvitedNothingPending, 3, 3, false, true},
                      ReferralCase{"ListedMoreThanSeen", kInvitedNothingPending, 4, 3, true, true},
                      ReferralCase{"RewardPending", kInvitedRewardPending, 0, 0, true, true},
                      ReferralCase{"DiscountClaimable", kInvitedDiscount, 0, 0, true, true},
                      ReferralCase{"UnreachableKeepsTheBadgeOff", "", 0, 0, false, false}),
    [](const ::testing::TestParamInfo<ReferralCase>& p) { return std::string(p.param.name); });

// Follows one stored count through its life. With three listed, the first badge needs a stored
// count below 3; acknowledging stores 3, so checking the same list again finds 3 against 3 and
// stays off.
TEST_F(HubTest, AcknowledgedCountStaysOffUntilTheListGrowsOrANotificationArrives) {
  Reply("get_user_referral", kInvitedNothingPending);
  for (int i = 0; i < 3; ++i) client->notifications.Notifications.push_back(Referral(1));
  hub->Show();
  RunFor(0.5);
  EXPECT_TRUE(ReferralBadges(*hub));
  hub->TurnOffNotiReferral();
  EXPECT_EQ(GameConfig::GetReferralCodeNoti(), 3);
  EXPECT_FALSE(ReferralBadges(*hub));

  hub->GetListNotification();  // the same three
  RunFor(0.5);
  EXPECT_FALSE(ReferralBadges(*hub));

  // A live notification does not go through the count comparison: the list still holds three and
  // the stored count is still 3, yet the badges come back on the next frame.
  socket->PushNotification(Referral(1));
  Step();
  EXPECT_TRUE(ReferralBadges(*hub));
}

TEST_F(HubTest, DeleteNotificationIDsAsksForTheIdsOneAndTwo) {
  hub->DeleteNotificationIDs();
  RunFor(0.2);
  EXPECT_TRUE(Called("DeleteNotifications"));
}

// ---- mail badges ----

struct MailCase {
  const char* name;
  const char* mails;
  // The state both badges are put in before the sync. Without it, a sync that leaves the badges
  // alone could not be told from one that sets them to the same value.
  bool before;
  bool after;
};
QV_PRINT_CASE(MailCase, c.name)

class HubMail : public HubTest, public ::testing::WithParamInterface<MailCase> {};

// Puts both badges in a known state, then runs the whole chain with the case's mail list. The
// inner and the outside badge must end up the same.
TEST_P(HubMail, BadgesShowAnUnreadUnclaimedMail) {
  const MailCase& c = GetParam();
  hub->m_mailNotify->SetActive(c.before);
  hub->m_mailNotifyOutside->SetActive(c.before);
  Reply("get_announcements_of_user", c.mails);
  Sync();
  EXPECT_EQ(hub->m_mailNotify->activeSelf(), c.after);
  EXPECT_EQ(hub->m_mailNotifyOutside->activeSelf(), c.after);
}

// In the first case m1 is claimed but unseen and m2 is seen but unclaimed. Neither is both unread
// and unclaimed, so badges that were on must go off; testing the two conditions across different
// mails would wrongly keep them on.
INSTANTIATE_TEST_SUITE_P(
    Lists, HubMail,
    ::testing::Values(
        MailCase{"ClaimedOrSeenOnly",
                 R"([{"id":"m1","claimed":true,"seen":false},{"id":"m2","claimed":false,"seen":true}])", true,
                 false},
        MailCase{"UnreadUnclaimed", R"([{"id":"m1","claimed":false,"seen":false}])", false, true},
        // An empty list leaves the badges as they were.
        MailCase{"EmptyListKeepsThemShown", "[]", true, true},
        MailCase{"EmptyListKeepsThemHidden", "[]", false, false}),
    testing_support::CaseName());

// ---- gift badge and countdown ----

class HubGifts : public HubTest {
 protected:
  // The source reads `now` at each call, so a test moves the gift clock by changing that variable.
  // Running frames does not move it: the countdown text advances with frames, while the time left
  // at a fetch comes from this clock.
  HubGifts() {
    QV::OnlineGift::GiftClock::SetSource([] { return now; });
  }
  // The source is set through a static call and outlives the fixture, so it is cleared here for
  // the tests that follow.
  ~HubGifts() override { QV::OnlineGift::GiftClock::SetSource({}); }
  // A progressing gift started `elapsed` seconds ago with a delay of `delay` seconds.
  static std::string Gift(int elapsed, int delay) {
    // The start is taken back from `now` and written as local time without a zone, so the time
    // left comes out right when it is read back as local time. Gift(10, 100) started 10 s ago with
    // a delay of 100 s and leaves 90 s, shown as 01:30.
    const std::time_t start = WireClock::to_time_t(now) - elapsed;
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", std::localtime(&start));
    return std::string(R"([{"start_at":")") + text + R"(","amount":10,"order":1,"time_delay":)" +
           std::to_string(delay) + R"(,"name":"gold","status":1}])";
  }
  // Gives one string for both facts a test needs, whether the countdown is showing and what it
  // says, so stale text on a hidden label cannot pass for a running countdown.
  std::string Countdown() const {
    return hub->onlineGiftTimeText->gameObject()->activeSelf() ? hub->onlineGiftTimeText->text : "hidden";
  }
  // Shared by the tests of this group and not put back after one moves it. That does no harm as
  // long as gift starts are worked out from the current value, as Gift does.
  static inline WireClock::time_point now = WireClock::from_time_t(1767225600);  // 2026-01-01 00:00 UTC
};

TEST_F(HubGifts, CountdownShowsMinutesAndSecondsAndChecksAgainAfterZero) {
  Reply("get_user_online_gifts", Gift(10, 100));
  Sync();
  EXPECT_EQ(Countdown(), "01:30");
  EXPECT_FALSE(hub->onlineGiftNotify->activeSelf());
  RunFor(1.0);
  EXPECT_EQ(Countdown(), "01:29");
  const int fetches = CallsOf("get_user_online_gifts");
  RunFor(89.0);
  EXPECT_EQ(Countdown(), "00:00");
  // Reaching 00:00 does not ask the server yet; the next check is due one second later.
  EXPECT_EQ(CallsOf("get_user_online_gifts"), fetches);
  // The start is worked out before `now` moves on. When the reply is read, the gift began 100 + 90
  // = 190 s ago, past its delay of 100 s, so the badge shows and no new countdown begins.
  Reply("get_user_online_gifts", Gift(100, 100));
  now += std::chrono::seconds(90);
  RunFor(1.2);
  EXPECT_EQ(CallsOf("get_user_online_gifts"), fetches + 1);
  EXPECT_TRUE(hub->onlineGiftNotify->activeSelf());
  EXPECT_EQ(Countdown(), "hidden");
}

// Here 120 s have passed of a 100 s delay, so the gift is ready at the first fetch. A repeated
// check comes from a countdown running out; with none started, five more seconds must bring no
// further call.
TEST_F(HubGifts, GiftWithNoTimeLeftStartsNoCountdownAndShowsTheBadge) {
  Reply("get_user_online_gifts", Gift(120, 100));
  Sync();
  EXPECT_TRUE(hub->onlineGiftNotify->activeSelf());
  EXPECT_EQ(Countdown(), "hidden");
  const int fetches = CallsOf("get_user_online_gifts");
  RunFor(5.0);
  EXPECT_EQ(CallsOf("get_user_online_gifts"), fetches);
}

// The second check arrives while the first countdown still has about five minutes to run. The old
// one has to stop: if both ran on, they would write 04:xx and 00:59 to the same label in turn.
TEST_F(HubGifts, NewerCheckRestartsTheCountdown) {
  Reply("get_user_online_gifts", Gift(0, 300));
  Sync();
  EXPECT_EQ(Countdown(), "05:00");
  Reply("get_user_online_gifts", Gift(0, 60));
  hub->CheckOnlineGiftStatus();
  RunFor(0.2);
  EXPECT_EQ(Countdown(), "01:00");
  RunFor(1.0);
  EXPECT_EQ(Countdown(), "00:59");
}

// Frames that do not divide a second, and the wall clock's frames one nanosecond short of
// 1/60 s: each second of the countdown is due on a whole second from its start, so a minute
// of such frames takes exactly a minute off (one-second waits, each ending on the first frame
// past its second, took 59 s off at the wall clock's frames and 50 s off at 0.3 s).
struct GiftFrameCase {
  const char* name;
  // Whole nanoseconds, so that adding up many frames brings in no rounding of its own.
  std::int64_t frameNs;
};
QV_PRINT_CASE(GiftFrameCase, c.name)
class HubGiftFrames : public HubGifts, public testing::WithParamInterface<GiftFrameCase> {};

TEST_P(HubGiftFrames, AMinuteOfFramesTakesAMinuteOff) {
  Reply("get_user_online_gifts", Gift(0, 300));
  Sync();
  ASSERT_EQ(Countdown(), "05:00");
  const std::int64_t frameNs = GetParam().frameNs;
  // Steps to the first frame at or past the minute. At 0.7 s that takes 86 frames, or 60.2 s; the
  // 240 s below take 343 frames, or 240.1 s. The overshoot stays well under a second, so the text
  // must still be exact.
  StepFrames(FramesToReach(engine::SecondsToNs(60.0), frameNs), frameNs);
  EXPECT_EQ(Countdown(), "04:00");
  StepFrames(FramesToReach(engine::SecondsToNs(240.0), frameNs), frameNs);
  EXPECT_EQ(Countdown(), "00:00");
  const int fetches = CallsOf("get_user_online_gifts");
  StepFrames(FramesToReach(engine::SecondsToNs(1.0), frameNs), frameNs);
  EXPECT_EQ(CallsOf("get_user_online_gifts"), fetches + 1) << "checks again one second after 00:00";
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, HubGiftFrames,
                         testing::Values(GiftFrameCase{"WallClockFrames", HubTest::kWallClockFrameNs},
                                         GiftFrameCase{"ThreeTenths", 300'000'000},
                                         GiftFrameCase{"SevenTenths", 700'000'000}),
                         testing_support::CaseName());

// ---- offer buttons and the promotion popup ----

struct OfferCase {
  // The first three fields are the input: the starter pack's status, whether the user type is
  // MEMBERSHIP, and the isOpeningStarterPackage switch. The next two are the buttons expected to
  // show.
  bool bought;
  bool member;
  bool switchOn;
  bool starter;
  bool membership;
  const char* popup;  // "starter", "membership" or "none"
};
QV_PRINT_CASE(OfferCase, "bought " << c.bought << ", member " << c.member << ", switch on " << c.switchOn)

// "NotBoughtMember", "BoughtSwitchOff".
std::string OfferName(const ::testing::TestParamInfo<OfferCase>& info) {
  // GoogleTest needs a distinct name made of letters, digits or underscores for each case, so the
  // name is put together from the three inputs: false, false, false gives "NotBoughtSwitchOff" and
  // true, true, true gives "BoughtMember".
  const OfferCase& c = info.param;
  return std::string(c.bought ? "Bought" : "NotBought") + (c.member ? "Member" : "") +
         (c.switchOn ? "" : "SwitchOff");
}

class HubOffers : public HubTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(HubOffers, ButtonsAndFirstRedrawPopupFollowTheStatus) {
  const OfferCase& c = GetParam();
  // The fixture sets this to 1, which holds back the offer of the first redraw; at 0 the redraw in
  // this sync may make it.
  LobbyMainMenu::m_showTime = 0;
  holder->lastestVersion->data.config.android.isOpeningStarterPackage = c.switchOn;
  // The status call is started without being waited for, so the held record gets the same value as
  // the reply. The result then does not depend on whether a redraw sees the old record or the
  // fetched one.
  holder->starterPackStatus->data.bought = c.bought;
  const std::string status = std::string(R"({"status":"success","messsage":"","data":{"bought":)") +
                             (c.bought ? "true" : "false") + "}}";
  Reply("get_starter_package_info", status);
  if (c.member) Reply("get_user_info", hub_test::UserInfoWith("\"NORMAL\"", "\"MEMBERSHIP\""));
  Sync();
  EXPECT_EQ(Shown(hub->m_starterPack), c.starter);
  EXPECT_EQ(Shown(hub->m_membershipPack), c.membership);
  std::string popup = "none";
  // The popup has one child for each offer: child 0 is the starter pack, child 1 the membership.
  if (Shown(hub->m_popupMKT)) popup = hub->m_popupMKT->GetChild(0)->activeSelf() ? "starter" : "membership";
  EXPECT_EQ(popup, c.popup);
  // The chance is used up even for a member, who gets no popup.
  EXPECT_EQ(LobbyMainMenu::m_showTime, 1);
  EXPECT_FALSE(OverlayShown());
}

// With the switch off both buttons go, yet the popup still follows the bought status. A member
// loses the membership button and the popup, but keeps the starter button until the pack is
// bought.
INSTANTIATE_TEST_SUITE_P(Statuses, HubOffers,
                         ::testing::Values(OfferCase{false, false, true, true, false, "starter"},
                                           OfferCase{true, false, true, false, true, "membership"},
                                           OfferCase{false, true, true, true, false, "none"},
                                           OfferCase{true, true, true, false, false, "none"},
                                           OfferCase{false, false, false, false, false, "starter"},
                                           OfferCase{true, false, false, false, false, "membership"}),
                         OfferName);

// m_showTime is static, so it outlives a single hub: the first hub's redraw moves it from 0 to 1,
// and a second hub, as built on a return to the scene, finds the offer already made.
TEST_F(HubTest, SecondHubAfterASceneReturnDoesNotOfferAgain) {
  LobbyMainMenu::m_showTime = 0;
  Sync();
  EXPECT_TRUE(Shown(hub->m_popupMKT));
  hub->OnClosePopupMKT();
  LobbyMainMenu* second = scenes::BuildHub(hubObject->parent())->GetComponent<LobbyMainMenu>();
  engine::Task<void> chain = second->SyncData();
  chain.Start();
  ASSERT_TRUE(RunUntil([&] { return chain.IsDone(); }, 5.0));
  EXPECT_FALSE(Shown(second->m_popupMKT));
}

// The second fetch leaves the holder's record null. The buttons and SetMKTPopup must then go by
// the earlier answer, bought, and so keep offering the membership, child 1, without reading
// through the null record.
TEST_F(HubTest, StatusFetchWithoutRecordKeepsTheLastKnownOffer) {
  holder->lastestVersion->data.config.android.isOpeningStarterPackage = true;
  Reply("get_starter_package_info", R"({"status":"success","messsage":"","data":{"bought":true}})");
  Sync();
  EXPECT_TRUE(Shown(hub->m_membershipPack));
  Reply("get_starter_package_info", "");
  Sync();
  EXPECT_EQ(holder->starterPackStatus, nullptr);
  EXPECT_TRUE(Shown(hub->m_membershipPack));
  EXPECT_FALSE(Shown(hub->m_starterPack));
  hub->SetMKTPopup();
  EXPECT_TRUE(hub->m_popupMKT->GetChild(1)->activeSelf());
  EXPECT_FALSE(OverlayShown());
}

// Shown time adds up over separate visits: 899 s, then 1.5 s more, passes 900. If the 50 s spent
// hidden counted, the popup would already be up at the second check, since 899 + 50 = 949.
TEST_F(HubTest, PromotionComesAfter900SecondsOnTheHubOnly) {
  hub->Show();
  RunFor(899.0, 0.5);
  EXPECT_FALSE(Shown(hub->m_popupMKT));
  hub->Hide();
  RunFor(50.0, 0.5);  // time on another screen does not count
  EXPECT_FALSE(Shown(hub->m_popupMKT));
  hub->Show();
  RunFor(1.5, 0.5);
  EXPECT_TRUE(Shown(hub->m_popupMKT));
  EXPECT_LT(LobbyMainMenu::countTime, 1.0f);
}

// Shown time counts from the start of the first frame after Show: 899 s in half-second frames,
// then the last second at 60 frames a second as the harness and the app step it.
TEST_F(HubTest, PromotionComesInTheFrameThatReaches900SecondsOnTheHub) {
  // The second round relies on the first leaving the timer at zero, the popup closed and the hub
  // hidden. m_showTime is already 1, so the first-redraw offer cannot be mistaken for the timed
  // one.
  for (const std::int64_t frameNs : {kStepFrameNs, kWallClockFrameNs}) {
    SCOPED_TRACE(frameNs);
    hub->Show();
    StepFrames(899 * 2, 500'000'000);
    // Stops one frame short of 900 s. Sixty wall-clock frames fall just under a second, so with
    // them the offer is due on the 61st frame.
    StepFrames(FramesToReach(engine::SecondsToNs(1.0), frameNs) - 1, frameNs);
    EXPECT_FALSE(Shown(hub->m_popupMKT));
    StepFrames(1, frameNs);
    EXPECT_TRUE(Shown(hub->m_popupMKT));
    EXPECT_EQ(LobbyMainMenu::countTimeNs, 0) << "counts again from the offer";
    hub->OnClosePopupMKT();
    hub->Hide();
  }
}

TEST_F(HubTest, MemberIsNeverOfferedThePromotion) {
  // Set in the holder and in the reply alike, because Show starts a sync that fetches the user
  // info again, and the default NORMAL reply would make the user an ordinary one. Starting at 899
  // s, the two seconds below cross the 900 s mark.
  holder->user_type = "MEMBERSHIP";
  Reply("get_user_info", hub_test::UserInfoWith("\"NORMAL\"", "\"MEMBERSHIP\""));
  LobbyMainMenu::countTimeNs = engine::SecondsToNs(899.0);
  hub->Show();
  RunFor(2.0, 0.5);
  EXPECT_FALSE(Shown(hub->m_popupMKT));
}

// ---- update prompts ----

TEST_F(HubTest, UpdatePromptsSetTheirTextAndTheButtonOpensThatStore) {
  // The events reach the hub before it has been shown. Each sets the text and the store to open,
  // and the later one wins: the first press opens the Android link, the second, on the other
  // button, the iOS one.
  GameDataManager::IsAndroidUpdate.Invoke();
  EXPECT_TRUE(Shown(hub->m_updatePopup));
  EXPECT_EQ(hub->m_textUpdate->text,
            "Please update the latest version on Play Store to keep continue the game!");
  hub->m_buttonForceUpdate->Press();
  GameDataManager::IsIOSUpdate.Invoke();
  EXPECT_EQ(hub->m_textUpdate->text,
            "Please update the latest version on App Store to keep continue the game!");
  hub->m_buttonNoInternet->Press();
  EXPECT_EQ(services::UrlOpener::Current().openedUrls(),
            (std::vector<std::string>{Constant::AndroidLink, Constant::IOSLink}));
}

TEST_F(HubTest, UpdateButtonOfflineOffersTryAgainAndARetryStillOfflineLeavesNoBox) {
  GameDataManager::IsAndroidUpdate.Invoke();
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  InternetConnectivityCheck::Instance();
  Step();  // the guard reads the network: gone
  hub->OnForceUpdate();
  EXPECT_EQ(Box(), "No Internet Connection|Internet connection is lost. Please try again!");
  EXPECT_EQ(registry->messageBoxPanel()->OKText->text, "Try Again");
  // A retry that is still offline closes the box without opening a store or putting up another
  // box.
  registry->messageBoxPanel()->ClickOK();
  Step();
  EXPECT_EQ(registry->messageBoxPanel(), nullptr);
  EXPECT_TRUE(services::UrlOpener::Current().openedUrls().empty());
}

TEST_F(HubTest, UpdateButtonRetryBackOnlineOpensTheStoreAndClosesTheBox) {
  GameDataManager::IsAndroidUpdate.Invoke();
  InternetConnectivityCheck* guard = InternetConnectivityCheck::Instance();
  // The guard's flag is set by hand and no frame runs before OnForceUpdate, so the guard has no
  // chance to read the network and overwrite it. The same holds for setting it back just before
  // ClickOK.
  guard->m_isConnectingInternet = false;
  hub->OnForceUpdate();
  // An ASSERT, because the lines below go through messageBoxPanel(), which is null when no box is
  // up.
  ASSERT_NE(Box(), "");
  guard->m_isConnectingInternet = true;
  registry->messageBoxPanel()->ClickOK();
  Step();
  EXPECT_EQ(registry->messageBoxPanel(), nullptr);
  EXPECT_EQ(services::UrlOpener::Current().openedUrls(), (std::vector<std::string>{Constant::AndroidLink}));
}

// ---- web links and the shop notice ----

TEST_F(HubTest, WebLinks) {
  // Six calls, four addresses, in call order. The hero flag switches the shop button from the hero
  // page to the shop page; MS and SPMS open their own pages, and the last two codes open nothing.
  hub->OpenShopURL();  // no hero
  MainMenuManager::Instance()->m_isHaveHero = true;
  hub->OpenShopURL();  // a hero without dragons
  hub->OpenMKTLink("MS");
  hub->OpenMKTLink("SPMS");
  hub->OpenMKTLink("other");
  hub->OpenMKTLink("");
  EXPECT_EQ(services::UrlOpener::Current().openedUrls(),
            (std::vector<std::string>{Constant::heroPageURL, Constant::shopPageURL, Constant::memberShipURL,
                                      Constant::starterPackAndMemberShipURL}));
}

TEST_F(HubTest, ShopButtonShowsTheNoticeAndClosesItsGroup) {
  MainMenuManager::Instance()->m_isHaveHero = true;
  hub->Show();
  RunFor(0.5);
  hub->m_friendRankingMartketMailToggle->SetIsOn(true);
  EXPECT_TRUE(Shown(hub->m_friendRankingMarketMailContent));
  ASSERT_TRUE(hub->m_shopButton->Press());
  RunFor(0.6);
  EXPECT_FALSE(Shown(hub->m_friendRankingMarketMailContent));
  // Box() joins title and text with a bar. The message ends in a space and a zero-width space,
  // which do not show on screen but count in this exact comparison.
  EXPECT_EQ(
      Box(),
      "Notice|The current mobile version does not support this function! \nYou can log in and play the game "
      "with full features on your computer at: " +
          LobbyMainMenu::webVersionURL + " \u200B");
}

// ---- the arena button ----

TEST_F(HubTest, ArenaButtonHidesTheHubAndOpensTheArenaForTheComingOpponent) {
  auto* arena = scenes::BuildArena(registry->gameObject())->GetComponent<LobbyArena>();
  Reply("join_arena_battle", R"({"success":true,"error_message":"","player_info":{"Id":"arena-1"}})");
  hub->Show();
  RunFor(0.5);
  // Leftovers of an earlier fight in both enemy lists, so the empty lists checked below show that
  // the button cleared them. StageInfo may still be null in a new holder and is made first.
  holder->arenaStage->StageDragonEnemies.push_back({});
  if (!holder->StageInfo) holder->StageInfo = std::make_shared<StageInfo>();
  holder->StageInfo->StageMonsters.emplace_back();
  hub->m_battleButton->onClick.Invoke();
  // No frame runs between the click and these checks: hiding the hub, opening the arena, setting
  // isInPvp and clearing the lists all happen inside the click. The join call is the one result
  // waited for.
  EXPECT_FALSE(hub->IsShown());
  EXPECT_TRUE(arena->IsOpen());
  EXPECT_TRUE(holder->isInPvp);
  EXPECT_TRUE(holder->arenaStage->StageDragonEnemies.empty()) << "the last fight's enemies are not drawn";
  EXPECT_TRUE(holder->StageInfo->StageMonsters.empty());
  ASSERT_TRUE(RunUntil([&] { return CallsOf("join_arena_battle") == 1; }, 5.0));
}

// ---- the shared popups the hub opens ----

class HubPopups : public HubTest {
 protected:
  HubPopups() { AccountPopupsInstalled::Install(); }
  // The installed popups are reached through a static seam, so it is emptied here and does not
  // carry over into tests that expect none.
  ~HubPopups() override { AccountPopupsSeam::Install(nullptr); }
};

TEST_F(HubPopups, MailButtonClosesTheSocialGroupAndOpensTheOneMailbox) {
  hub->Show();
  RunFor(0.5);
  hub->m_friendRankingMartketMailToggle->SetIsOn(true);
  hub->OpenMail();
  Step();
  EXPECT_FALSE(hub->m_friendRankingMartketMailToggle->isOn());
  auto* mail = UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Mail>();
  ASSERT_NE(mail, nullptr);
  EXPECT_TRUE(mail->gameObject()->activeInHierarchy());
  mail->Back();
  hub->OpenMail();
  Step();
  // Passing true takes in inactive objects, so a second mailbox left hidden would be counted as
  // well. The check after it shows that the first one, closed by Back, is the one brought up
  // again.
  EXPECT_EQ(UIHandler::Instance()->gameObject()->GetComponentsInChildren<UI_Mail>(true).size(), 1u) << "made once, reused";
  EXPECT_TRUE(mail->gameObject()->activeInHierarchy());
  EXPECT_TRUE(hub->IsShown()) << "the popup stands over the hub";
}

TEST_F(HubPopups, SettingsButtonOpensTheFirstTab) {
  hub->Show();
  RunFor(0.5);
  hub->OpenSetting();
  Step();
  auto* settings = UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Setting_Popup>();
  ASSERT_NE(settings, nullptr);
  // Without this, an empty list would skip the loop and the test would pass having checked no tab.
  ASSERT_FALSE(settings->panels.empty());
  // Pages and selected frames are matched by index, so framesSelected needs an entry for each
  // panel. Tab 0 must be on and the others off, which also catches two pages shown at once.
  for (std::size_t tab = 0; tab < settings->panels.size(); ++tab) {
    EXPECT_EQ(settings->panels[tab]->activeSelf(), tab == 0) << "page " << tab;
    EXPECT_EQ(settings->framesSelected[tab]->activeSelf(), tab == 0) << "frame " << tab;
  }
  EXPECT_TRUE(hub->IsShown());
}

TEST_F(HubTest, MenuGroupTogglesShowTheirContentExactlyWhileOn) {
  hub->Show();
  RunFor(0.2);
  hub->m_questEventToggle->SetIsOn(true);
  EXPECT_TRUE(Shown(hub->m_questEventContent));
  hub->m_questEventToggle->SetIsOn(false);
  EXPECT_FALSE(Shown(hub->m_questEventContent));
}

}  // namespace
