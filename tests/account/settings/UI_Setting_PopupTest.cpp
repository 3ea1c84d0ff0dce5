// The settings popup made by the panel registry from its real template, over a scripted
// backend and a recording hub: the tabs, the account buttons by account kind, the account
// texts from the user-info fetch, the community links, the account-panel buttons, log-out
// and account deletion with its failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountPopupsInstalled.h"
#include "account/Login.h"
#include "account/settings/UI_Setting_Popup.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "frame/GameConfig.h"
#include "frame/sound/SoundSetting.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"
#include "tests/support/FakeSocket.h"
#include "tests/support/RecordingLobby.h"
#include "tests/support/SavedValue.h"

namespace {

using testing_support::Calls;

// Opens the settings popup over a fake backend and checks what account data, clicks and server
// answers change in it. UserInfo writes the get_user_info answer, which reaches the
// GameDataManager holder through the fetch that an opening starts. The account buttons follow what
// the holder had before an opening, so HoldUser runs one opening and closes it first, while the
// texts follow the fetch of the opening itself. Script swaps in a new backend, so further replies
// must be scripted after it or HoldUser. Log-out and deletion show in the gateway's session, the
// stored keys and the number of home scene builds.
std::string UserInfo(bool guest, const std::string& status, const std::string& userType, bool linkGoogle,
                     const std::string& email = "rider@example.com") {
  return std::string(R"({"draw":7,"vyre":12,"arena_ticket":3,"is_guest":)") + (guest ? "true" : "false") +
         R"(,"status":")" + status + R"(","user_type":")" + userType + R"(","username":"rider","email":")" +
         email +
         R"(","referral":"R1","id":"u-1","redeem_referral_code":"","isLinkApple":false,"isLinkGoogle":)" +
         (linkGoogle ? "true" : "false") + "}";
}

class SettingsPopupTest : public testing_support::EngineTest {
 protected:
  // The client factory is replaced before the gateway component exists, so the gateway gets the
  // fake from the start. Home is registered here as a bare canvas with the overlay and the
  // UIHandler; each build raises homeBuilds, which is how the tests see a reload. The session and
  // tokens are set by hand at the end, so the popup starts out signed in without a scripted
  // sign-in.
  SettingsPopupTest() {
    scenes::RegisterAll(engine());
    savedFactory = BackendConnection::clientFactory();
    // Reads client when called, not when installed, and holds this, so the destructor has to put
    // the saved factory back.
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    engine().RegisterScene("Home", [this](engine::Scene&) {
      ++homeBuilds;
      auto* canvas = engine::GameObject::Create("Canvas");
      auto* panel = engine::GameObject::Create("Progressing", canvas);
      panel->AddComponent<ui::RectTransform>();
      auto* overlay = panel->AddComponent<UI_Progressing>();
      overlay->content = engine::GameObject::Create("Content", panel);
      overlay->content->SetActive(false);
      canvas->AddComponent<UIHandler>();
    });
    engine().LoadScene("Home");
    SceneLoadManager::SetLobbyScreens(lobby);
    AccountPopupsInstalled::Install();
    client->ReplyTo("get_user_info", UserInfo(true, "PENDING", "NORMAL", false));
    Step();
    Step();
    gateway->Session = std::make_shared<net::Session>();
    gateway->authToken = "auth";
    gateway->refreshToken = "refresh";
  }
  // These are static settings that outlive the fixture; left in place, they would carry this
  // test's lobby, its popups and a factory with a dead this into the next test.
  ~SettingsPopupTest() override {
    SceneLoadManager::SetLobbyScreens(nullptr);
    AccountPopupsSeam::Install(nullptr);
    BackendConnection::clientFactory() = savedFactory;
  }

  // Opens the popup on a tab; an opening that activates it lets its user-info fetch answer.
  void Open(int tab = 0) {
    // A popup that is already open only changes its tab and starts no fetch, so waiting for one
    // would time out.
    const bool wasShown = popup != nullptr && popup->gameObject()->activeSelf();
    const int fetchesBefore = CallsTo("get_user_info");
    UIHandler::Instance()->ShowSetting(tab);
    popup = UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Setting_Popup>();
    ASSERT_NE(popup, nullptr);
    if (wasShown) return;
    ASSERT_TRUE(RunUntil([&] { return CallsTo("get_user_info") > fetchesBefore; }, 1.0));
    // The call is counted when it is sent; this gives the reply time to reach the holder and the
    // texts.
    RunFor(0.1);
  }
  // A backend of its own from now on, answering the user info with `info`; the calls of the
  // earlier ones stay counted.
  testing_support::FakeClient& Script(const std::string& info) {
    // The new client starts with an empty list, so the old calls are saved here and CallsTo keeps
    // rising across a swap; Open compares counts and relies on that.
    for (const auto& call : client->rpcCalls()) pastCalls.push_back(call.id);
    client = std::make_shared<testing_support::FakeClient>();
    client->ReplyTo("get_user_info", info);
    gateway->Client = client;
    return *client;
  }
  // The holder as a fetch of `info` leaves it, before the opening under test.
  void HoldUser(const std::string& info) {
    Script(info);
    Open();
    // Closes the popup again; otherwise the next Open would take it for shown and not wait for a
    // fetch.
    popup->Back();
  }
  int CallsTo(const std::string& id) const {
    int n = static_cast<int>(std::count(pastCalls.begin(), pastCalls.end(), id));
    for (const auto& call : client->rpcCalls()) n += call.id == id;
    return n;
  }
  bool Busy() const {
    auto* overlay = UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Progressing>();
    return overlay != nullptr && overlay->content->activeSelf();
  }
  std::string Box() const {
    const MessageBox* box = UIHandler::Instance()->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  // Declared before lobby, which is built from it and records into it.
  testing_support::Calls calls;
  std::shared_ptr<testing_support::RecordingLobby> lobby =
      std::make_shared<testing_support::RecordingLobby>(calls);
  // A known channel id for the log-out test to find among the leaves; log-out itself sets the
  // global to "0".
  testing_support::SavedValue<std::string> chatId{Constant::GlobalChatId, "ch-general"};
  GameDataManager* holder = nullptr;
  BackendConnection* gateway = nullptr;
  UI_Setting_Popup* popup = nullptr;
  // Needs client to be declared above it, since members initialise in declaration order. Script
  // swaps the client but not this, so it stays the first client's socket.
  std::shared_ptr<testing_support::FakeSocket> socket =
      client->socket();  // the gateway's, from its first frame
  std::vector<std::string> pastCalls;
  int homeBuilds = 0;
};

// ---- tabs ----

TEST_F(SettingsPopupTest, ATabShowsItsPageAndFrameAloneAndTheSecondOpeningReusesThePopup) {
  // Starts with tab 3, so the popup is created on a tab other than the first; tab 0 then opens
  // while it is shown, which has to switch pages without making a second popup.
  for (int tab : {3, 0}) {
    Open(tab);
    for (int other = 0; other < static_cast<int>(popup->panels.size()); ++other) {
      EXPECT_EQ(popup->panels[other]->activeSelf(), other == tab) << "tab " << tab << ", page " << other;
      EXPECT_EQ(popup->framesSelected[other]->activeSelf(), other == tab)
          << "tab " << tab << ", frame " << other;
    }
  }
  EXPECT_EQ(UIHandler::Instance()->gameObject()->GetComponentsInChildren<UI_Setting_Popup>(true).size(), 1u);
}

TEST_F(SettingsPopupTest, TheSoundSwitchesOfTheFirstTabStoreTheirStateAtOnce) {
  // Stored before the popup opens, so both switches start on and a click has to turn them off.
  engine::PlayerPrefs::SetInt("BackgroundMusic", 1);
  engine::PlayerPrefs::SetInt("SFXMusic", 1);
  Open(0);
  SoundSetting& sound = *popup->m_soundSetting;
  ASSERT_TRUE(sound.gameObject()->activeInHierarchy()) << "the sound controls are on the first tab";
  ASSERT_TRUE(sound.m_musicSoundEnable);
  sound.m_musicButton->onClick.Invoke();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BackgroundMusic", -1), 0);
  EXPECT_TRUE(sound.m_musicVolumOffIcon->activeSelf());
  sound.m_sfxMusicButton->onClick.Invoke();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SFXMusic", -1), 0);
  popup->m_saveButton->onClick.Invoke();  // nothing left to save
  EXPECT_EQ(engine::PlayerPrefs::GetInt("BackgroundMusic", -1), 0);
}

// ---- the account buttons ----

struct AccountCase {
  const char* name;
  std::string userInfo;
  bool upgrade, changePass, verify, linkGoogle;
  const char* verifyLine;
};
QV_PRINT_CASE(AccountCase, c.name)

class SettingsAccountButtons : public SettingsPopupTest, public ::testing::WithParamInterface<AccountCase> {};

// HoldUser fills the holder and closes the popup, so the second opening draws the buttons from
// data already held.
TEST_P(SettingsAccountButtons, FollowTheAccountKindTheHolderHad) {
  const AccountCase& c = GetParam();
  HoldUser(c.userInfo);
  Open();
  // A button and its label have to agree: the disabled colour over a button that still works, or
  // the reverse, fails here.
  auto check = [&](const engine::Ref<ui::Button>& button, const engine::Ref<ui::Text>& label, bool available,
                   const char* which) {
    EXPECT_EQ(button->interactable, available) << which;
    EXPECT_EQ(label->color, available ? popup->m_enableColor : popup->m_disableColor) << which;
  };
  check(popup->m_updateProfileButton, popup->m_updateProfileText, c.upgrade, "upgrade");
  check(popup->m_changePassButton, popup->m_changePassText, c.changePass, "change password");
  check(popup->m_verifyEmailButton, popup->m_verifyEmailText, c.verify, "verify");
  EXPECT_EQ(popup->m_linkGoogle->gameObject()->activeSelf(), c.linkGoogle);
  EXPECT_FALSE(popup->m_linkApple->gameObject()->activeSelf()) << "the Apple link is never offered";
  EXPECT_EQ(popup->m_verifyMailText->text, c.verifyLine);
}

// Guests may upgrade, full accounts may change the password, and verifying is for a full account
// whose status is not ACTIVE. The link button shows only for a guest without a link:
// FullAccountVerified has no link either, yet does not get it. The verified line is expected with
// its leading space.
INSTANTIATE_TEST_SUITE_P(
    Accounts, SettingsAccountButtons,
    ::testing::Values(AccountCase{"GuestWithoutGoogle", UserInfo(true, "PENDING", "NORMAL", false), true,
                                  false, false, true, ""},
                      AccountCase{"GuestLinkedToGoogle", UserInfo(true, "PENDING", "NORMAL", true), true,
                                  false, false, false, ""},
                      AccountCase{"FullAccountVerified", UserInfo(false, "ACTIVE", "NORMAL", false), false,
                                  true, false, false, " Email Was Verified"},
                      AccountCase{"FullAccountNotVerified", UserInfo(false, "PENDING", "NORMAL", false),
                                  false, true, true, false, ""}),
    testing_support::CaseName());

TEST_F(SettingsPopupTest, TheTextsComeFromTheFetchAndAFailedFetchKeepsThem) {
  Script(UserInfo(false, "ACTIVE", "NORMAL", false, "new@example.com"));
  Open();
  EXPECT_EQ(popup->m_id->text, "Email: new@example.com");
  EXPECT_EQ(popup->m_username->text, "Account Name: rider");
  EXPECT_EQ(popup->m_ref->text, "Referrer Code: R1");
  popup->Back();

  // FailTo takes over from the empty answer, so this opening's fetch brings nothing and the
  // address of the earlier fetch has to stay.
  Script("").FailTo("get_user_info");
  Open();
  EXPECT_EQ(popup->m_id->text, "Email: new@example.com");
}

TEST_F(SettingsPopupTest, AGoogleLinkRedrawsAndTakesTheOverlayDown) {
  Open();
  // Button and overlay are forced on, so the checks after the event see a real change.
  popup->m_linkGoogle->gameObject()->SetActive(true);
  UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Progressing>()->Show();
  // The link left the holder linked.
  holder->isLinkGoogle = true;
  const int fetchesBefore = CallsTo("get_user_info");
  Login::onLinkedSocial.Invoke();
  // Checked before time moves on: the event's handler has to act at once, and the scripted answer
  // to the new fetch still says that the account is not linked.
  EXPECT_FALSE(Busy());
  EXPECT_FALSE(popup->m_linkGoogle->gameObject()->activeSelf());
  EXPECT_TRUE(RunUntil([&] { return CallsTo("get_user_info") > fetchesBefore; }, 1.0));
}

// ---- links ----

struct LinkCase {
  const char* name;
  const char* page;
  // Held as a pointer, so the string is read when the test runs and not while the cases are being
  // built, when the constant may not be initialised yet.
  const std::string* address;  // none: nothing opens
};
QV_PRINT_CASE(LinkCase, c.name)

class SettingsLinks : public SettingsPopupTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SettingsLinks, APageNameOpensItsAddressAndNoOtherName) {
  const LinkCase& c = GetParam();
  Open(2);
  const std::size_t before = services::UrlOpener::Current().openedUrls().size();
  popup->OnCustomerServiceLink(c.page);
  const auto& opened = services::UrlOpener::Current().openedUrls();
  if (c.address == nullptr) {
    EXPECT_EQ(opened.size(), before);
  } else {
    ASSERT_EQ(opened.size(), before + 1);
    EXPECT_EQ(opened.back(), *c.address);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, SettingsLinks,
                         ::testing::Values(LinkCase{"Facebook", "Facebook", &Constant::facebookURL},
                                           LinkCase{"FacebookCommunity", "FacebookCommunity",
                                                    &Constant::facebookCommunityURL},
                                           LinkCase{"Telegram", "Telegram", &Constant::telegramURL},
                                           LinkCase{"Twitter", "Twitter", &Constant::twitterURL},
                                           LinkCase{"Discord", "Discord", &Constant::discordURL},
                                           LinkCase{"Other", "Instagram", nullptr}),
                         testing_support::CaseName());

TEST_F(SettingsPopupTest, TheAccountPanelButtonsOpenTheirPanels) {
  HoldUser(UserInfo(true, "PENDING", "NORMAL", false));
  Open(1);
  for (const auto& panel : {popup->m_updateProfilePanel, popup->m_changePassPanel, popup->m_verifyMailPanel})
    ASSERT_FALSE(panel->activeSelf()) << panel->name() << " is closed until its button opens it";
  popup->m_updateProfileButton->onClick.Invoke();
  EXPECT_TRUE(popup->m_updateProfilePanel->activeSelf());
  // Called directly, since the buttons for these two panels are disabled for the guest held here.
  popup->OpenChangePassPanel();
  EXPECT_TRUE(popup->m_changePassPanel->activeSelf());
  popup->OpenVerifyMailPanel();
  EXPECT_TRUE(popup->m_verifyMailPanel->activeSelf());
  EXPECT_FALSE(LogContains("panel in this scene"));
}

// ---- log-out and deletion ----

TEST_F(SettingsPopupTest, LogOutEndsTheSessionForgetsTheAccountAndReloadsTheHomeScene) {
  HoldUser(UserInfo(false, "ACTIVE", "NORMAL", true));
  Open(1);
  // Gives log-out an open connection on which to leave the channel and which it then has to close.
  socket->SetConnected(true);
  const int buildsBefore = homeBuilds;
  popup->m_logOutButton->onClick.Invoke();
  RunFor(0.1);
  // The channel left is the old id, so it has to be read before log-out resets the global to "0".
  EXPECT_EQ(socket->leaves(), std::vector<std::string>{"ch-general"});
  EXPECT_EQ(socket->closeCount(), 1);
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_EQ(gateway->Session, nullptr);
  EXPECT_EQ(gateway->authToken, "");
  EXPECT_EQ(gateway->refreshToken, "");
  EXPECT_EQ(Constant::GlobalChatId, "0");
  EXPECT_EQ(holder->id, "");
  EXPECT_EQ(holder->email, "");
  EXPECT_EQ(holder->username, "");
  EXPECT_FALSE(holder->isLinkGoogle);
  EXPECT_EQ(calls, testing_support::Calls{"MainMenuManager.ClearHeroFlags"});
  EXPECT_EQ(homeBuilds, buildsBefore + 1);
}

struct DeleteCase {
  const char* name;
  const char* userType;
  bool answered;
  // True when nothing was deleted and also for a membership account, whose deletion logs out but
  // leaves both keys.
  bool keysKept;
};
QV_PRINT_CASE(DeleteCase, c.name)

class SettingsDeleteAccount : public SettingsPopupTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(SettingsDeleteAccount, DeletesTheKeysAndLogsOutOnlyOnTheServersWord) {
  const DeleteCase& c = GetParam();
  HoldUser(UserInfo(false, "ACTIVE", c.userType, false));
  engine::PlayerPrefs::SetString(GameConfig::ACCOUNT_ID_LOCAL, "acc-1");
  engine::PlayerPrefs::SetString(GameConfig::ID_KEY, "4815162342481516");
  // Has to follow HoldUser, which installs a new client; a reply scripted earlier would be lost
  // with the old one.
  if (c.answered) {
    client->ReplyTo("delete_account", "{}");
  } else {
    client->FailTo("delete_account");
  }
  Open(1);
  const int buildsBefore = homeBuilds;
  popup->m_deleteAccountButton->onClick.Invoke();
  EXPECT_TRUE(popup->m_popupDeleteAccount->activeSelf());
  popup->m_deletectAccountConfirmButton->onClick.Invoke();
  // The overlay is up within the click, before a frame runs; the wait below would otherwise end
  // before the request was answered.
  EXPECT_TRUE(Busy());
  ASSERT_TRUE(RunUntil([&] { return !Busy(); }, 2.0));
  Step();

  EXPECT_EQ(engine::PlayerPrefs::HasKey(GameConfig::ACCOUNT_ID_LOCAL), c.keysKept);
  EXPECT_EQ(engine::PlayerPrefs::HasKey(GameConfig::ID_KEY), c.keysKept);
  if (c.answered) {
    EXPECT_EQ(gateway->Session, nullptr);
    EXPECT_EQ(homeBuilds, buildsBefore + 1) << "signed out to the home scene";
    // Written on the path that deletes the keys, so a membership account leaves no such line.
    EXPECT_EQ(LogContains("GetDeviceID delete acc"), !c.keysKept);
  } else {
    EXPECT_EQ(Box(), "Delete Account Failed / Can't connect to the server!");
    EXPECT_NE(gateway->Session, nullptr);
    EXPECT_EQ(homeBuilds, buildsBefore);
    EXPECT_TRUE(popup->m_popupDeleteAccount->activeSelf()) << "the player may try again or cancel";
    popup->m_deletecAccountCancelButton->onClick.Invoke();
    EXPECT_FALSE(popup->m_popupDeleteAccount->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Accounts, SettingsDeleteAccount,
                         ::testing::Values(DeleteCase{"Normal", "NORMAL", true, false},
                                           DeleteCase{"Membership", "MEMBERSHIP", true, true},
                                           DeleteCase{"Unanswered", "NORMAL", false, true}),
                         testing_support::CaseName());

}  // namespace
