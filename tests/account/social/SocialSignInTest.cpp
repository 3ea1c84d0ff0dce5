// The Play Games and Apple adapters with the sign-in panel as the home scene builds them: each
// answer of the platform service (a player, a cancel, a failure) for a sign-in and for a link,
// what goes to the backend and what is stored after it, the boxes, the busy overlay, and the
// credential kept out of the log. The settings popup's LINK GOOGLE runs the whole link.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/AccountPopupsInstalled.h"
#include "account/settings/UI_Setting_Popup.h"
#include "account/social/AppleAuthen.h"
#include "account/social/GoogleAuthen.h"
#include "backend/state/GameDataManager.h"
#include "frame/GameConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/services/AppleSignIn.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/services/PlayGamesPlatform.h"
#include "platform/ui/Button.h"
#include "tests/account/LoginFixture.h"
#include "tests/support/CaseNames.h"

namespace login_test {
namespace {

using services::AppleSignIn;
using services::PlayGamesPlatform;
using FakeClient = testing_support::FakeClient;

// The refusal texts built in Answer contain this id, while the expected boxes show <token> in its
// place.
constexpr const char* kPlayerId = "g-7781-secret-player";
constexpr const char* kAppleToken = "apple-secret-identity-token";

enum class Service { PlayGames, Apple };
// What the platform's dialog answers.
enum class Dialog { SignedIn, SignedInWithoutEmail, OtherCredential, Cancelled, Failed };
// What the backend answers the sign-in or link.
enum class Server { Takes, Refuses, Unreachable };

// Drives the two adapters of the scene LoginFixture builds. A test first sets what the platform
// and the backend will answer, through Answer or directly, then calls an adapter and runs frames
// until the outcome shows.
class SocialFixture : public LoginFixture {
 protected:
  SocialFixture() {
    google = engine::FindObjectOfType<GoogleAuthen>();
    apple = engine::FindObjectOfType<AppleAuthen>();
    // Both services know a player from the start, so tests that never call Answer can still sign
    // in successfully.
    PlayGamesPlatform::Current().SignInAs(kPlayerId, "Rider");
    AppleSignIn::Current().SignInAs("apple-user-1", "rider@example.com", kAppleToken);
    Step();  // the adapters' first frame
  }

  // The platform's dialog, then the backend, answering as the case says.
  void Answer(Service service, Dialog dialog, Server server) {
    // Play Games has no counterpart for SignedInWithoutEmail or OtherCredential; both would fall
    // through to Success here, so the tables pair them with Apple only.
    if (service == Service::PlayGames) {
      PlayGamesPlatform::Current().AnswerWith(dialog == Dialog::Cancelled ? PlayGamesPlatform::Answer::Cancel
                                              : dialog == Dialog::Failed  ? PlayGamesPlatform::Answer::Failure
                                                                          : PlayGamesPlatform::Answer::Success);
    } else {
      AppleSignIn& appleService = AppleSignIn::Current();
      if (dialog == Dialog::SignedInWithoutEmail) appleService.SignInAs("apple-user-1", "", kAppleToken);
      appleService.AnswerWith(dialog == Dialog::Cancelled         ? AppleSignIn::Answer::Cancel
                         : dialog == Dialog::Failed          ? AppleSignIn::Answer::Failure
                         : dialog == Dialog::OtherCredential ? AppleSignIn::Answer::OtherCredential
                                                             : AppleSignIn::Answer::Success);
    }
    // The sign-in and the link are both set to refuse, so one helper serves both suites. Takes has
    // no branch because the fake accepts unless told otherwise.
    if (server == Server::Refuses) {
      fake().RefuseSignIn("Refused for " + std::string(service == Service::PlayGames ? kPlayerId : kAppleToken));
      fake().RefuseLinks("Play Games ID is already in use: " +
                         std::string(service == Service::PlayGames ? kPlayerId : kAppleToken));
    }
    if (server == Server::Unreachable) {
      fake().FailSignIn();
      fake().FailLinks();
    }
  }

  // Looks for both credentials whichever service the case used, in every line logged so far.
  bool LogHoldsACredential() const {
    for (const auto& line : logLines()) {
      if (line.text.find(kPlayerId) != std::string::npos || line.text.find(kAppleToken) != std::string::npos)
        return true;
    }
    return false;
  }

  // Pointers to components of the scene; the fixture never deletes them.
  GoogleAuthen* google = nullptr;
  AppleAuthen* apple = nullptr;
};

// ---- sign-in ----

struct SignInCase {
  const char* name;
  Service service;
  Dialog dialog;
  Server server;
  // Also decides the analytics check: press_button_login is expected exactly when something is
  // sent.
  std::optional<FakeClient::SignIn> sent;  // none: nothing goes to the backend
  Box box;                                  // empty: no box
  // Also decides the panel and the session: with no hand-over the panel must still be up and the
  // gateway must hold no session.
  std::vector<std::string> handOver;
  // Rows that leave this out skip the log check.
  const char* logLine = "";  // a line the adapter logs
};
QV_PRINT_CASE(SignInCase, c.name)

const FakeClient::SignIn kGoogleSent{"playgames", kPlayerId, "Rider", true, ""};
// Apple sends its identity token as the id and the email as the username, where Play Games sends
// the player id and the display name. The last field is not compared by the test.
const FakeClient::SignIn kAppleSent{"apple", kAppleToken, "rider@example.com", true, ""};

class SocialSignIn : public SocialFixture, public ::testing::WithParamInterface<SignInCase> {};

// Runs one row from the platform's answer to the hand-over. For GoogleRefused the dialog succeeds,
// the backend gets kGoogleSent and refuses, the box reads "Refused for <token>", and the panel
// stays up without a session.
TEST_P(SocialSignIn, SendsTheCredentialOnlyForASignedInPlayer) {
  const SignInCase& c = GetParam();
  Answer(c.service, c.dialog, c.server);
  // Must be set before the sign-in, since the dragons reply picks the next screen: this default
  // leads to LobbyMainMenu.Show, an empty list to SelectCharacter.Show.
  ReplyDragons();
  if (c.service == Service::PlayGames) {
    google->GoogleSignIn();
  } else {
    apple->SignIn();
  }
  // Gives the platform's answer time to arrive. Without it the wait below could pass at once,
  // before any sign-in had begun.
  RunFor(0.5);
  ASSERT_TRUE(RunUntil([&] { return !login->IsSignInRunning(); }, 5.0));
  Step();

  if (c.sent) {
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(fake().signIns().size(), 1u);
    const FakeClient::SignIn& sent = fake().signIns()[0];
    EXPECT_EQ(sent.method, c.sent->method);
    EXPECT_EQ(sent.id, c.sent->id);
    EXPECT_EQ(sent.username, c.sent->username);
    EXPECT_EQ(sent.create, c.sent->create);
  } else {
    EXPECT_TRUE(fake().signIns().empty());
    EXPECT_TRUE(fake().calls().empty()) << "nothing at all goes to the backend";
  }
  EXPECT_EQ(ShownBox(), c.box);
  EXPECT_EQ(handOver->calls, c.handOver);
  EXPECT_EQ(PanelShown(), c.handOver.empty()) << "the panel stays until a hand-over";
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(gateway->Session != nullptr, !c.handOver.empty()) << "a session only from a finished sign-in";
  if (*c.logLine != '\0') {
    EXPECT_TRUE(LogContains(c.logLine));
  }
  EXPECT_FALSE(LogHoldsACredential()) << "neither the player id nor the token is ever logged";
  // The emptiness test must come first, as front() on an empty container is undefined. The event
  // has to be the first one recorded, not just present.
  const bool pressed = !services::CloudAnalytics::Current().events().empty() &&
                       services::CloudAnalytics::Current().events().front().name == "press_button_login";
  EXPECT_EQ(pressed, c.sent.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SocialSignIn,
    ::testing::Values(
        SignInCase{"GoogleSignedIn", Service::PlayGames, Dialog::SignedIn, Server::Takes, kGoogleSent, {},
                   {"LobbyMainMenu.Show"}, "SignIntoGSPS Success, Hello Rider"},
        SignInCase{"GoogleRefused", Service::PlayGames, Dialog::SignedIn, Server::Refuses, kGoogleSent,
                   {"LOGIN FAIL", "Refused for <token>"}, {}},
        SignInCase{"GoogleUnreachable", Service::PlayGames, Dialog::SignedIn, Server::Unreachable, kGoogleSent,
                   {"LOGIN FAIL", "network unreachable"}, {}},
        SignInCase{"GoogleCancelled", Service::PlayGames, Dialog::Cancelled, Server::Takes, std::nullopt, {}, {},
                   "SignIntoGSPS Fail, Reason of failure is Canceled"},
        SignInCase{"GoogleFailed", Service::PlayGames, Dialog::Failed, Server::Takes, std::nullopt, {}, {},
                   "SignIntoGSPS Fail, Reason of failure is InternalError"},
        SignInCase{"AppleSignedIn", Service::Apple, Dialog::SignedIn, Server::Takes, kAppleSent, {},
                   {"LobbyMainMenu.Show"}, "SignInApple"},
        SignInCase{"AppleWithoutEmail", Service::Apple, Dialog::SignedInWithoutEmail, Server::Takes,
                   FakeClient::SignIn{"apple", kAppleToken, "", true, ""}, {}, {"LobbyMainMenu.Show"}},
        SignInCase{"AppleRefused", Service::Apple, Dialog::SignedIn, Server::Refuses, kAppleSent,
                   {"LOGIN FAIL", "Refused for <token>"}, {}},
        SignInCase{"AppleOtherCredential", Service::Apple, Dialog::OtherCredential, Server::Takes, std::nullopt,
                   {}, {}},
        SignInCase{"AppleCancelled", Service::Apple, Dialog::Cancelled, Server::Takes, std::nullopt, {}, {}},
        SignInCase{"AppleFailed", Service::Apple, Dialog::Failed, Server::Takes, std::nullopt, {}, {}}),
    testing_support::CaseName());

// Same path as a normal sign-in except for the "[]" reply, so the hand-over alone must differ.
TEST_F(SocialFixture, AnAccountWithoutDragonsGoesToHeroCreation) {
  ReplyDragons("[]");
  google->GoogleSignIn();
  ASSERT_TRUE(RunUntil([&] { return !handOver->calls.empty(); }, 5.0));
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"SelectCharacter.Show"});
}

// One sign-in and one link make two requests, hence the counts of 2. They are read without running
// a frame, so the adapter must reach the platform within the call itself.
TEST_F(SocialFixture, PlayGamesIsAskedWithItsDefaultsAndOnePrompt) {
  google->GoogleSignIn();
  google->GoogleAuthenticate();
  const PlayGamesPlatform& platform = PlayGamesPlatform::Current();
  EXPECT_EQ(platform.initializeCalls(), 2) << "initialised anew on every request";
  EXPECT_EQ(platform.activateCalls(), 2);
  EXPECT_TRUE(platform.configuration().defaults);
  EXPECT_EQ(platform.lastInteractivity(), PlayGamesPlatform::Interactivity::CanPromptOnce);
}

// The options are read straight after the call, but the stored identifier only after the
// hand-over, once the answer has been handled.
TEST_F(SocialFixture, AppleAsksForTheEmailAndNameAndKeepsTheUserIdentifier) {
  ReplyDragons();
  apple->SignIn();
  EXPECT_EQ(AppleSignIn::Current().lastOptions(), AppleSignIn::IncludeEmail | AppleSignIn::IncludeFullName);
  ASSERT_TRUE(RunUntil([&] { return !handOver->calls.empty(); }, 5.0));
  EXPECT_EQ(engine::PlayerPrefs::GetString(apple->AppleUserIdKey, ""), "apple-user-1");
}

// ---- link ----

struct LinkCase {
  const char* name;
  Service service;
  Dialog dialog;
  Server server;
  std::optional<std::string> sentMethod;  // none: no link goes to the backend
  Box box;
  // Stands for a completed link as a whole: it also sets whether onLinkedSocial fires once,
  // whether the user info is fetched again, and whether isLinkGoogle is checked.
  bool keysForgotten;
  // True in the linked rows only; a refused, cancelled or failed link must leave no overlay
  // behind.
  bool overlayLeftUp;  // for the settings popup to take down
};
QV_PRINT_CASE(LinkCase, c.name)

const Box kLinked{"LINK SUCCESSFULLY", "You already connected your account with the social account."};

class SocialLink : public SocialFixture, public ::testing::WithParamInterface<LinkCase> {};

// Both guest keys may go only once the backend has accepted the link. After a refusal, a cancel or
// a network failure they must remain, in memory and on disk.
TEST_P(SocialLink, ForgetsTheGuestKeysOnlyWhenTheServerLinked) {
  const LinkCase& c = GetParam();
  // Valid for an hour past kNow. The pointer is kept to check later that the link used this very
  // session and left it in place.
  const net::SessionPtr session = SignedInSession(kNow + 3600);
  engine::PlayerPrefs::SetString(GameConfig::ACCOUNT_ID_LOCAL, "account-1");
  engine::PlayerPrefs::SetString(GameConfig::ID_KEY, "4815162342481516");
  // Writes the keys to the file first, so that their absence from SettingsOnDisk later proves a
  // removal was saved too.
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  fake().ReplyTo("get_user_info", R"({"username":"rider","isLinkGoogle":true,"isLinkApple":true})");
  int linkedEvents = 0;
  // The event is static and outlives this test, while the listener holds a reference to a local
  // counter.
  const engine::ListenerId listener = Login::onLinkedSocial.AddListener([&] { ++linkedEvents; });
  Answer(c.service, c.dialog, c.server);

  if (c.service == Service::PlayGames) {
    google->GoogleAuthenticate();
  } else {
    apple->LinkAuthenApple();
  }
  // A fixed time rather than a wait for a result, because a cancelled or failed dialog produces
  // nothing to wait for.
  RunFor(1.0);
  // Removed before the first ASSERT, which could return early and leave the event with a dangling
  // reference.
  Login::onLinkedSocial.RemoveListener(listener);

  if (c.sentMethod) {
    ASSERT_EQ(fake().links().size(), 1u);
    EXPECT_EQ(fake().links()[0].method, *c.sentMethod);
    EXPECT_EQ(fake().links()[0].id, c.service == Service::PlayGames ? kPlayerId : kAppleToken);
    EXPECT_EQ(fake().links()[0].session, session) << "linked to the current session";
  } else {
    EXPECT_TRUE(fake().calls().empty()) << "nothing goes to the backend";
  }
  EXPECT_EQ(ShownBox(), c.box);
  EXPECT_EQ(engine::PlayerPrefs::HasKey(GameConfig::ID_KEY), !c.keysForgotten);
  EXPECT_EQ(engine::PlayerPrefs::HasKey(GameConfig::ACCOUNT_ID_LOCAL), !c.keysForgotten);
  EXPECT_EQ(SettingsOnDisk().HasKey(GameConfig::ID_KEY), !c.keysForgotten) << "the file says the same";
  EXPECT_EQ(linkedEvents, c.keysForgotten ? 1 : 0);
  // The fetch must be the last call made, so it follows the link rather than preceding it.
  const bool refetched = !fake().rpcCalls().empty() && fake().rpcCalls().back().id == "get_user_info";
  EXPECT_EQ(refetched, c.keysForgotten) << "the user info is fetched again after a link only";
  if (c.keysForgotten) {
    // Holds for the Apple row as well, because the canned reply reports both links as true.
    EXPECT_TRUE(GameDataManager::Instance()->isLinkGoogle);
  }
  EXPECT_EQ(OverlayShown(), c.overlayLeftUp);
  EXPECT_EQ(gateway->Session, session) << "a link keeps the session";
  EXPECT_FALSE(LogHoldsACredential());
}

// AppleRefused expects the Play Games wording because Answer gives one refusal text to both
// services, and only the credential in it differs.
INSTANTIATE_TEST_SUITE_P(
    Answers, SocialLink,
    ::testing::Values(
        LinkCase{"GoogleLinked", Service::PlayGames, Dialog::SignedIn, Server::Takes, "playgames", kLinked, true,
                 true},
        LinkCase{"GoogleRefused", Service::PlayGames, Dialog::SignedIn, Server::Refuses, "playgames",
                 {"LINK FAIL", "Play Games ID is already in use: <token>"}, false, false},
        LinkCase{"GoogleUnreachable", Service::PlayGames, Dialog::SignedIn, Server::Unreachable, "playgames",
                 {"LINK FAIL", "network unreachable"}, false, false},
        LinkCase{"GoogleCancelled", Service::PlayGames, Dialog::Cancelled, Server::Takes, std::nullopt, {}, false,
                 false},
        LinkCase{"GoogleFailed", Service::PlayGames, Dialog::Failed, Server::Takes, std::nullopt, {}, false,
                 false},
        LinkCase{"AppleLinked", Service::Apple, Dialog::SignedIn, Server::Takes, "apple", kLinked, true, true},
        LinkCase{"AppleRefused", Service::Apple, Dialog::SignedIn, Server::Refuses, "apple",
                 {"LINK FAIL", "Play Games ID is already in use: <token>"}, false, false},
        LinkCase{"AppleCancelled", Service::Apple, Dialog::Cancelled, Server::Takes, std::nullopt, {}, false,
                 false},
        LinkCase{"AppleFailed", Service::Apple, Dialog::Failed, Server::Takes, std::nullopt, {}, false, false}),
    testing_support::CaseName());

// A cancel leaves its reason, "Canceled", in the log while the player sees no box.
TEST_F(SocialFixture, AFailedAppleLinkSaysWhyInTheLogOnly) {
  AppleSignIn::Current().AnswerWith(AppleSignIn::Answer::Cancel);
  apple->LinkAuthenApple();
  RunFor(0.2);
  EXPECT_TRUE(LogContains("LinkAuthenApple"));
  EXPECT_TRUE(LogContains("Linkkkkkkkkkk Fail Canceled"));
  EXPECT_EQ(ShownBox(), Box{});
}

TEST_F(SocialFixture, WithoutTheServiceTheAppleAdapterHasNoManagerAndAsksNothing) {
  AppleSignIn::Current().SetSupported(false);
  // A second adapter is needed: the fixture's own one had its first frame while the service was
  // still supported.
  auto* unsupported = engine::GameObject::Create("OtherSocialSignIn")->AddComponent<AppleAuthen>();
  Step();
  EXPECT_EQ(unsupported->appleAuthManager, nullptr);
  unsupported->SignIn();
  unsupported->LinkAuthenApple();
  RunFor(0.2);
  EXPECT_EQ(AppleSignIn::Current().requests(), 0);
  // The call is logged even when there is no manager to ask.
  EXPECT_TRUE(LogContains("LinkAuthenApple"));
  EXPECT_TRUE(fake().calls().empty());
}

// ---- the settings popup's link button ----

TEST_F(SocialFixture, LinkGoogleFromTheSettingsPopupHidesTheButtonAndTheOverlay) {
  SignedInSession(kNow + 3600);
  AccountPopupsInstalled::Install();
  // Set before the popup opens, since a guest without a link is the one offered the button.
  GameDataManager::Instance()->is_guest = true;
  GameDataManager::Instance()->isLinkGoogle = false;
  fake().ReplyTo("get_user_info", R"({"is_guest":true,"username":"rider","isLinkGoogle":true})");
  registry->ShowSetting(1);
  Step();
  auto* popup = dynamic_cast<UI_Setting_Popup*>(registry->setting_Popup.Get());
  // The cast gives null if another kind of popup opened, so the test stops before using it.
  ASSERT_NE(popup, nullptr);
  engine::GameObject* linkButton = popup->m_linkGoogle->gameObject();
  ASSERT_TRUE(linkButton->activeInHierarchy()) << "a guest not linked yet is offered the link";
  RunFor(0.5);  // the popup's own user-info fetch

  ASSERT_TRUE(popup->m_linkGoogle->Press());
  RunFor(1.0);

  // One press must send exactly one link.
  ASSERT_EQ(fake().links().size(), 1u);
  EXPECT_EQ(ShownBox(), kLinked);
  EXPECT_FALSE(linkButton->activeInHierarchy()) << "the account is linked now";
  // SocialLink has no popup open, so there the overlay stays up after the same successful link.
  EXPECT_FALSE(OverlayShown()) << "the popup's handler took the overlay down";
}

}  // namespace
}  // namespace login_test
