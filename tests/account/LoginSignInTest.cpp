// The sign-in panel's guest and e-mail sign-ins: what is sent, the failure texts, the guest
// device id (on disk before the request), the hand-over after a successful sign-in, a failed
// dragon fetch that hands nothing over, and the one-sign-in-at-a-time rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/state/HeroManager.h"
#include "frame/GameConfig.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/net/Errors.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/ui/InputField.h"
#include "tests/account/LoginFixture.h"
#include "tests/support/CaseNames.h"

namespace login_test {
namespace {

// Shown in place of the backend's "Requested resource was not found.", which would tell the player
// nothing.
constexpr const char* kTestnetText =
    "Your Testnet is completed. Please wait for the Announcement of Testnet Winner on our Official Channel.";

// The panel's own analytics events (the loader made by the dragon fetch sends its own).
std::vector<std::string> AnalyticsNames() {
  std::vector<std::string> names;
  // Names are kept in sending order and with repeats, so callers can compare the whole list and
  // notice an event sent twice.
  for (const auto& event : services::CloudAnalytics::Current().events()) {
    if (event.name.starts_with("press_button_") || event.name.starts_with("show_popup_"))
      names.push_back(event.name);
  }
  return names;
}

class LoginSignIn : public LoginFixture {
 protected:
  // Sets the texts directly, without key events, so nothing is submitted by typing.
  void TypeCredentials(const std::string& email, const std::string& password) {
    login->emailInput->SetText(email);
    login->passwordInput->SetText(password);
  }
};

// ---- e-mail sign-in ----

struct EmptyFieldCase {
  const char* name;
  const char* email;
  const char* password;
};
QV_PRINT_CASE(EmptyFieldCase, c.name)

class LoginEmptyFields : public LoginSignIn, public ::testing::WithParamInterface<EmptyFieldCase> {};

// The check for missing input comes before the overlay and the request, but after the press is
// counted, which is why the analytics event is expected even here.
TEST_P(LoginEmptyFields, SayEmptyAndSendNothing) {
  TypeCredentials(GetParam().email, GetParam().password);
  login->LoginGame();
  // No sign-in should be running, so there is no end to wait for; these frames give a wrongly sent
  // request time to show up.
  RunFor(0.2);
  EXPECT_EQ(ShownBox(), (Box{"LOGIN FAIL", "Email or password is empty."}));
  EXPECT_TRUE(fake().signIns().empty());
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(login->IsSignInRunning()) << "a later press may sign in";
  EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"press_button_login"});
}

// Either empty field is enough to stop the sign-in, and all three combinations share one text that
// does not say which field is missing.
INSTANTIATE_TEST_SUITE_P(Fields, LoginEmptyFields,
                         ::testing::Values(EmptyFieldCase{"NoEmail", "", "secret"},
                                           EmptyFieldCase{"NoPassword", "rider@example.com", ""},
                                           EmptyFieldCase{"Neither", "", ""}),
                         [](const ::testing::TestParamInfo<EmptyFieldCase>& param) {
                           return param.param.name;
                         });

// Whitespace is removed inside the address as well as at its ends. The no-break space U+00A0 is in
// the sample because it takes two bytes in UTF-8, so a test of single bytes for ASCII spaces would
// leave it in.
TEST_F(LoginSignIn, EmailLosesEveryWhitespaceAndIsKeptForTheNextVisit) {
  ReplyDragons();
  TypeCredentials(" ri\tder@exam\nple.com\u00A0 ", " pass word ");
  login->LoginGame();
  // Checked before any frame has run: the overlay has to appear within the call itself.
  EXPECT_TRUE(OverlayShown());
  FinishSignIn();

  ASSERT_EQ(fake().signIns().size(), 1u);
  const auto& sent = fake().signIns()[0];
  EXPECT_EQ(sent.method, "email");
  EXPECT_EQ(sent.id, "rider@example.com");
  EXPECT_EQ(sent.password, " pass word ") << "the password goes as typed";
  EXPECT_EQ(sent.username, "");
  EXPECT_FALSE(sent.create);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Email"), "rider@example.com");
  // Reads the file through a fresh settings object, so a value held only in memory would not pass.
  EXPECT_EQ(SettingsOnDisk().GetString("Email"), "rider@example.com") << "kept in the file at once";

  // The next time the panel is enabled the field shows the kept address.
  login->emailInput->SetText("");
  login->Show();
  EXPECT_EQ(login->emailInput->text(), "rider@example.com");
}

// Emptiness is judged on the text as typed, before whitespace is removed. Three spaces therefore
// get past the check and are sent as an empty id.
TEST_F(LoginSignIn, AnEmailOfSpacesIsNotEmptyAndGoesAsAnEmptyAddress) {
  TypeCredentials("   ", "secret");
  login->LoginGame();
  FinishSignIn();
  ASSERT_EQ(fake().signIns().size(), 1u);
  EXPECT_EQ(fake().signIns()[0].id, "");
}

// One failed e-mail sign-in: what the server or the network says and what the player reads.
struct FailureCase {
  const char* name;
  bool refused;  // an ApiError of that status and code, else a NetworkError
  const char* serverMessage;
  const char* shownText;
  int status = 404;
  // Zero stands for an error that came without the backend's own record, and that case is shown as
  // a connection failure.
  int code = 5;
};
QV_PRINT_CASE(FailureCase, c.name)

class LoginEmailFailures : public LoginSignIn, public ::testing::WithParamInterface<FailureCase> {};

// Starts with an earlier session in place, since only then can the test see that a failure leaves
// both the session object and the token copies alone. The address is not stored either, because
// the backend has not accepted it.
TEST_P(LoginEmailFailures, ShowTheirTextAndChangeNothing) {
  const FailureCase& c = GetParam();
  const net::SessionPtr before = SignedInSession(kNow + 600);
  if (c.refused) {
    fake().RefuseSignIn(c.serverMessage, c.status, c.code);
  } else {
    fake().FailSignIn(c.serverMessage);
  }
  TypeCredentials("rider@example.com", "secret");
  login->LoginGame();
  FinishSignIn();

  EXPECT_EQ(ShownBox(), (Box{"LOGIN FAIL", c.shownText}));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(gateway->Session, before) << "the earlier session stays";
  EXPECT_EQ(gateway->authToken, "old-auth");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Email"));
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_EQ(fake().calls(), std::vector<std::string>{"AuthenticateEmail"}) << "nothing is retried";
}

// The first two cases share status 404 and code 5 and differ only in the message, so the testnet
// text has to be chosen by the message. Any other refusal is shown in the backend's words, while
// network errors get one fixed text and their details stay hidden from the player.
INSTANTIATE_TEST_SUITE_P(
    Failures, LoginEmailFailures,
    ::testing::Values(FailureCase{"TestnetOver", true, "Requested resource was not found.", kTestnetText},
                      FailureCase{"OtherRefusal", true, "Invalid credentials.", "Invalid credentials."},
                      FailureCase{"Unreachable", false, "network unreachable",
                                  "Can't connect to the server!"},
                      // An error status without the backend's error record: a proxy's page.
                      FailureCase{"ErrorPageOfAProxy", true, "Internal Server Error",
                                  "Can't connect to the server!", 500, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

// The flag is set by the guest sign-in and an e-mail sign-in does not reset it. Neither sign-in
// completes here, as no dragon reply is scripted, so the flag does not depend on success.
TEST_F(LoginSignIn, EmailSignInKeepsTheGuestFlagAsItWas) {
  login->PlayAsGuest();
  FinishSignIn();
  ASSERT_TRUE(login->IsPlayAsGuest());
  TypeCredentials("rider@example.com", "secret");
  login->LoginGame();
  FinishSignIn();
  EXPECT_TRUE(login->IsPlayAsGuest());
}

// ---- guest sign-in and its device id ----

TEST_F(LoginSignIn, GuestSignsInWithANewSixteenDigitIdThatIsStoredAndNeverLogged) {
  login->PlayAsGuest();
  EXPECT_TRUE(OverlayShown());
  FinishSignIn();

  ASSERT_EQ(fake().signIns().size(), 1u);
  const auto& sent = fake().signIns()[0];
  EXPECT_EQ(sent.method, "device");
  EXPECT_EQ(sent.username, "Guest");
  EXPECT_FALSE(sent.create);
  EXPECT_TRUE(std::regex_match(sent.id, std::regex("[0-9]{16}"))) << sent.id;
  // The same id must be found in three places: in the request, in the stored settings and in the
  // panel. If they differed, the next start would sign in as another guest.
  EXPECT_EQ(GameConfig::GetIDLocal(), sent.id);
  EXPECT_EQ(login->DeviceID(), sent.id);
  EXPECT_TRUE(login->IsPlayAsGuest());
  EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"press_button_guest"});
  // The id is what identifies a guest to the backend, so neither the engine log nor the standard
  // output may contain it, even on an ordinary sign-in.
  for (const auto& line : logLines()) EXPECT_EQ(line.text.find(sent.id), std::string::npos) << line.text;
  for (const auto& line : stdoutLines()) EXPECT_EQ(line.find(sent.id), std::string::npos) << line;
}

TEST_F(LoginSignIn, ANewDeviceIdIsInTheSettingsFileBeforeTheSignInGoesOut) {
  // The backend may make the account as soon as the request arrives; a kill at any moment
  // after that must leave the id in the file for the next start.
  std::optional<std::string> idOnDisk;
  // Runs as the request is sent and rereads the file, so it captures what a start after a kill at
  // that moment would find.
  client->onSignInSent = [&] { idOnDisk = SettingsOnDisk().GetString(GameConfig::ID_KEY); };
  login->PlayAsGuest();
  FinishSignIn();
  ASSERT_EQ(fake().signIns().size(), 1u);
  // An optional without a value is unequal to any string, so this also fails if the hook never
  // ran.
  EXPECT_EQ(idOnDisk, fake().signIns()[0].id);
}

// The first GetDeviceID makes and stores the id; later calls and the guest sign-in read it back.
// Deleting the key must be enough to get a new one, so GetDeviceID may not fall back on a copy in
// memory.
TEST_F(LoginSignIn, TheDeviceIdIsMadeOnceAndReusedUntilItsKeyIsDeleted) {
  const std::string first = login->GetDeviceID();
  EXPECT_EQ(login->GetDeviceID(), first);
  login->PlayAsGuest();
  FinishSignIn();
  ASSERT_EQ(fake().signIns().size(), 1u);
  EXPECT_EQ(fake().signIns()[0].id, first);

  // A link, a verification or a deletion forgets the stored id: the next one is new.
  engine::PlayerPrefs::DeleteKey(GameConfig::ID_KEY);
  const std::string second = login->GetDeviceID();
  EXPECT_NE(second, first);
  EXPECT_EQ(GameConfig::GetIDLocal(), second);
}

TEST_F(LoginSignIn, TheDeviceIdsOfNewPhonesDiffer) {
  std::vector<std::string> ids;
  for (int i = 0; i < 20; ++i) {
    // Without the deletion, each round would return the id stored by the first.
    engine::PlayerPrefs::DeleteKey(GameConfig::ID_KEY);
    ids.push_back(login->GetDeviceID());
  }
  // std::unique finds only equal neighbours, hence the sort; it returns the end when there are
  // none. Twenty ids form 190 pairs among 10^16 possible values, so a chance match is out of the
  // question in practice.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

// The leading zeros matter: an id that passed through a number would be sent as 111122223333 and
// name a different device.
TEST_F(LoginSignIn, AStoredIdIsUsedAsItIs) {
  GameConfig::SetIDLocal("0000111122223333");
  login->PlayAsGuest();
  FinishSignIn();
  ASSERT_EQ(fake().signIns().size(), 1u);
  EXPECT_EQ(fake().signIns()[0].id, "0000111122223333");
}

// One way for the device sign-in to fail, with the box the player must see.
struct GuestFailureCase {
  const char* name;
  std::function<net::SessionPtr()> answer;  // throws the failure, or answers no session
  Box shown;
};
QV_PRINT_CASE(GuestFailureCase, c.name)

const Box kCheckAccount{"LOGIN FAIL", "Please check your account information again!"};
// Used for the guest failures that are not refusals and again for failed dragon fetches, so both
// read the same to the player.
const Box kCannotConnect{"LOGIN FAIL", "Can't connect to the server!"};

// Makes an answer that throws the given error when it is called, not when the case is built.
template <class Error, class... Args>
std::function<net::SessionPtr()> Throws(Args... args) {
  // The arguments are captured by copy because the closure runs long after this function has
  // returned. The messages are string literals, so the copied pointers stay valid.
  return [=]() -> net::SessionPtr { throw Error(args...); };
}

class LoginGuestFailures : public LoginSignIn, public ::testing::WithParamInterface<GuestFailureCase> {};

// Whatever the device sign-in throws, even an exception that is no network error, must end in a
// box, a hidden overlay and a panel that accepts another try. An exception that escaped would
// leave the overlay up or the sign-in marked as running.
TEST_P(LoginGuestFailures, ShowTheirBoxAndLeaveThePanelReady) {
  client->deviceSignIn = GetParam().answer;
  login->PlayAsGuest();
  FinishSignIn();
  EXPECT_EQ(ShownBox(), GetParam().shown);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(PanelShown());
  // There was no session before, and a failed sign-in must not leave a partial one.
  EXPECT_EQ(gateway->Session, nullptr);
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_FALSE(login->IsSignInRunning()) << "a new sign-in may start";
}

// Only a refusal by the backend speaks of the account; whatever kept the backend from
// answering is a connection failure, as on the e-mail path.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LoginGuestFailures,
    ::testing::Values(
        GuestFailureCase{"RefusedAsUnknown", Throws<net::ApiError>(404, 5, "User account not found."),
                         kCheckAccount},
        GuestFailureCase{"RefusedWithAnInternalError", Throws<net::ApiError>(500, 13, "Internal error."),
                         kCheckAccount},
        GuestFailureCase{"ErrorPageOfAProxy", Throws<net::ApiError>(500, 0, "Internal Server Error"),
                         kCannotConnect},
        GuestFailureCase{"ConnectionRefused", Throws<net::NetworkError>("connect: Connection refused"),
                         kCannotConnect},
        GuestFailureCase{"TimedOut", Throws<net::NetworkError>("the request timed out"), kCannotConnect},
        GuestFailureCase{"TlsFailure", Throws<net::NetworkError>("TLS handshake: certificate verify failed"),
                         kCannotConnect},
        GuestFailureCase{"MalformedReply", Throws<net::NetworkError>("bad answer from the backend: not JSON"),
                         kCannotConnect},
        GuestFailureCase{"UnknownHost", Throws<net::NetworkError>("resolve: Host not found"), kCannotConnect},
        GuestFailureCase{"NoSession", [] { return net::SessionPtr(); }, kCannotConnect},
        GuestFailureCase{"SomeOtherError", Throws<std::runtime_error>("unexpected"), kCannotConnect}),
    testing_support::CaseName());

// The refusal text repeats the id twice, so the masking has to replace each occurrence and not
// stop at the first. It must also work on text from the server, not only on lines the panel words
// itself.
TEST_F(LoginSignIn, AGuestFailureThatEchoesTheDeviceIdLogsItMasked) {
  GameConfig::SetIDLocal("0000111122223333");
  fake().RefuseSignIn("Device 0000111122223333 is unknown; 0000111122223333 was not created.");
  login->PlayAsGuest();
  FinishSignIn();
  EXPECT_TRUE(LogContains("Device <device id> is unknown; <device id> was not created."));
  for (const auto& line : logLines())
    EXPECT_EQ(line.text.find("0000111122223333"), std::string::npos) << line.text;
  for (const auto& line : stdoutLines()) EXPECT_EQ(line.find("0000111122223333"), std::string::npos) << line;
}

// ---- the hand-over ----

TEST_F(LoginSignIn, AnAccountWithDragonsGoesToTheHub) {
  // Leftovers of an earlier arena visit. Both keys have to be gone once the player reaches the
  // hub.
  engine::PlayerPrefs::SetInt("AutoRefreshArena", 1);
  engine::PlayerPrefs::SetString("OpponentArenaLocal", "{}");
  fake().SignInAs([] {
    net::Session session;
    session.AuthToken = "auth-1";
    session.RefreshToken = "refresh-1";
    session.UserId = "u-9";
    session.ExpireTime = kNow + 3600;
    return session;
  }());
  ReplyDragons();
  login->PlayAsGuest();
  FinishSignIn();

  // The full list fixes the order as well as the number of calls: the sign-in first, then one
  // dragon fetch, and nothing else before the hub.
  EXPECT_EQ(fake().calls(), (std::vector<std::string>{"AuthenticateDevice", "Rpc get_user_dragons"}));
  ASSERT_NE(gateway->Session, nullptr);
  EXPECT_EQ(gateway->Session->UserId, "u-9");
  EXPECT_EQ(gateway->authToken, "auth-1");
  EXPECT_EQ(gateway->refreshToken, "refresh-1");
  // Compares the session objects themselves, so a fetch made on an older session would be noticed.
  EXPECT_EQ(fake().rpcCalls().at(0).session, gateway->Session)
      << "the dragons are fetched on the new session";
  // The reply file lists twelve dragons; finding twelve in the hero holder shows that the reply
  // was stored, not merely received.
  EXPECT_EQ(HeroManager::Instance()->PlayerHero().ListDragons->size(), 12u);
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"});
  EXPECT_TRUE(login->IsAlreadyLogin());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AutoRefreshArena"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("OpponentArenaLocal"));
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(OverlayShown());
}

// An empty array is a valid answer that means a player without dragons, unlike the empty and null
// replies tested further down, which are failures. The new session is kept, but the player does
// not count as signed in while the hero is still to be made.
TEST_F(LoginSignIn, AnAccountWithoutDragonsIsHandedOverForHeroCreation) {
  engine::PlayerPrefs::SetInt("AutoRefreshArena", 1);
  ReplyDragons("[]");
  TypeCredentials("rider@example.com", "secret");
  login->LoginGame();
  FinishSignIn();

  EXPECT_EQ(handOver->calls, std::vector<std::string>{"SelectCharacter.Show"});
  EXPECT_FALSE(login->IsAlreadyLogin());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("AutoRefreshArena")) << "only the way to the hub forgets the arena";
  EXPECT_FALSE(PanelShown());
  EXPECT_NE(gateway->Session, nullptr);
}

// One bad answer to the dragon fetch, scripted on the fake client.
struct DragonFetchFailure {
  const char* name;
  std::function<void(testing_support::FakeClient&)> script;
};
QV_PRINT_CASE(DragonFetchFailure, c.name)

class LoginDragonFetchFailures : public LoginSignIn,
                                 public ::testing::WithParamInterface<DragonFetchFailure> {};

// Here the sign-in itself succeeds and only the fetch after it fails, so the panel has to put back
// the earlier session and both token copies. The second half then signs in again with the same
// objects, to show that the failure left nothing behind that blocks a retry.
TEST_P(LoginDragonFetchFailures, KeepThePlayerOnTheSignInPanelNotSignedIn) {
  const net::SessionPtr earlier = SignedInSession(kNow + 600);
  // Must come before ReplyDragons: answers to the same call are used in the order they were
  // scripted, so the first fetch meets the failure and the second the dragons.
  GetParam().script(fake());
  ReplyDragons();  // the fetch after this one answers
  login->PlayAsGuest();
  FinishSignIn();

  EXPECT_EQ(ShownBox(), kCannotConnect);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(handOver->calls.empty()) << "an empty screen is no hand-over";
  EXPECT_FALSE(login->IsAlreadyLogin());
  EXPECT_TRUE(HeroManager::Instance()->PlayerHero().ListDragons->empty()) << "the holder is as it was";
  // The gateway is as before the sign-in, so a session check finds no half-made sign-in.
  EXPECT_EQ(gateway->Session, earlier);
  EXPECT_EQ(gateway->authToken, "old-auth");
  EXPECT_EQ(gateway->refreshToken, "old-refresh");

  // Takes the failure box away before the second attempt, which is expected to end in the hub.
  registry->HideMessageBox();
  login->PlayAsGuest();
  FinishSignIn();
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"});
  EXPECT_FALSE(PanelShown());
  // The retry must install its own session; finding the restored one here would mean that the new
  // sign-in was not kept.
  EXPECT_NE(gateway->Session, earlier);
}

// The cases cover a call that fails, an answer without usable content, and content that cannot be
// turned into dragons. In the last one the JSON is well formed but the dragon has only an id, and
// this fails the whole fetch instead of yielding a shorter list. "[]" is absent because it counts
// as success.
INSTANTIATE_TEST_SUITE_P(
    Replies, LoginDragonFetchFailures,
    ::testing::Values(
        DragonFetchFailure{"Refused",
                           [](auto& f) { f.RefuseTo("get_user_dragons", "Internal error.", 500, 13); }},
        DragonFetchFailure{"Unreachable", [](auto& f) { f.FailTo("get_user_dragons"); }},
        DragonFetchFailure{"TimedOut",
                           [](auto& f) { f.FailTo("get_user_dragons", "the request timed out"); }},
        DragonFetchFailure{"EmptyReply", [](auto& f) { f.ReplyTo("get_user_dragons", ""); }},
        DragonFetchFailure{"NullReply", [](auto& f) { f.ReplyTo("get_user_dragons", "null"); }},
        DragonFetchFailure{"Malformed", [](auto& f) { f.ReplyTo("get_user_dragons", R"({"broken": )"); }},
        DragonFetchFailure{"NoPayload", [](auto& f) { f.ReplyWithoutPayload("get_user_dragons"); }},
        DragonFetchFailure{"NoRecord", [](auto& f) { f.ReplyWithNoRecord("get_user_dragons"); }},
        DragonFetchFailure{"UnconvertibleDragon",
                           [](auto& f) { f.ReplyTo("get_user_dragons", R"([{"id": "d-1"}])"); }}),
    testing_support::CaseName());

// Undoing the sign-in concerns the gateway alone. The stored address is not rolled back with the
// session, in contrast to a refused sign-in, which never stores it.
TEST_F(LoginSignIn, AnEmailSignInWhoseDragonsFailEndsTheSameWayAndKeepsTheAddress) {
  const net::SessionPtr earlier = SignedInSession(kNow + 600);
  fake().FailTo("get_user_dragons");
  TypeCredentials("rider@example.com", "secret");
  login->LoginGame();
  FinishSignIn();
  EXPECT_EQ(ShownBox(), kCannotConnect);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_EQ(gateway->Session, earlier);
  // The backend took the address and password; the field offers the address again.
  EXPECT_EQ(SettingsOnDisk().GetString("Email"), "rider@example.com");
}

// ---- one sign-in at a time ----

TEST_F(LoginSignIn, ASecondSignInWhileOneRunsIsIgnored) {
  ReplyDragons();
  TypeCredentials("rider@example.com", "secret");
  // The three calls follow each other without a frame between them, so the first must mark itself
  // as running before it returns. A mark set only in the next frame would let the other two
  // through.
  login->PlayAsGuest();
  login->PlayAsGuest();
  login->LoginGame();
  FinishSignIn();
  EXPECT_EQ(fake().calls(), (std::vector<std::string>{"AuthenticateDevice", "Rpc get_user_dragons"}));
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"}) << "handed over once";
  // An ignored press is not counted either: neither the second guest press nor the e-mail one
  // leaves an event.
  EXPECT_EQ(AnalyticsNames(), std::vector<std::string>{"press_button_guest"});
}

// Unlike in the test above, a frame passes after each press, so the rule has to hold across frames
// while the sign-in advances. Once the hand-over has hidden the panel, further keys are not heard
// at all.
TEST_F(LoginSignIn, RepeatedEnterPressesSignInOnce) {
  ReplyDragons();
  TypeCredentials("rider@example.com", "secret");
  for (int i = 0; i < 3; ++i) {
    engine::Input::FeedKeyDown(engine::KeyCode::Return);
    Step();
  }
  FinishSignIn();
  EXPECT_EQ(fake().signIns().size(), 1u);
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"});
}

TEST_F(LoginSignIn, ANewSignInMayStartOnceTheLastOneFailed) {
  ReplyDragons();
  // Outcomes are used in order: the first attempt fails, the second gets a session. The failed
  // attempt never reaches the dragon fetch, so the one scripted reply is still there for the
  // second. A blank session is enough, because the dragons decide where the player goes.
  fake().FailSignIn();
  fake().SignInAs(net::Session{});
  login->PlayAsGuest();
  FinishSignIn();
  login->PlayAsGuest();
  FinishSignIn();
  EXPECT_EQ(fake().signIns().size(), 2u);
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"});
}

}  // namespace
}  // namespace login_test
