// The sign-in panel's session check after a return to the home scene, on a fake clock: a
// live session goes straight to the hub, an expired one is refreshed once, and a refused,
// unanswered or missing session leaves the panel where it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "tests/account/LoginFixture.h"
#include "tests/support/CaseNames.h"

namespace login_test {
namespace {

class LoginSessionCheck : public LoginFixture {
 protected:
  // Half a second of frames lets a refresh, its answer and the hand-over finish. In the tests
  // where nothing may happen, it gives an unwanted effect time to appear.
  void Check() {
    login->CheckLogin();
    RunFor(0.5);
  }
};

// One second of remaining life is enough to count as live. The session must stay the very same
// object, and the arena key is removed on the way to the hub, just as after a full sign-in.
TEST_F(LoginSessionCheck, ALiveSessionReachesTheHubWithoutAServerCall) {
  engine::PlayerPrefs::SetInt("AutoRefreshArena", 1);
  const net::SessionPtr session = SignedInSession(kNow + 1);
  Check();
  EXPECT_TRUE(client->refreshedFrom.empty());
  EXPECT_TRUE(fake().calls().empty());
  EXPECT_EQ(gateway->Session, session);
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"});
  EXPECT_TRUE(login->IsAlreadyLogin());
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AutoRefreshArena"));
  EXPECT_TRUE(LogContains("AccessAccountWeb Check Login"));
}

// An expiry equal to the current second already counts as expired. The refresh replaces the
// session object but not the gateway's separate token strings, so after it gateway->authToken and
// Session->AuthToken differ.
TEST_F(LoginSessionCheck, AnExpiredSessionIsRefreshedOnceAndReplaced) {
  const net::SessionPtr expired = SignedInSession(kNow);  // expiry at this very second
  Check();
  ASSERT_EQ(client->refreshedFrom.size(), 1u);
  EXPECT_EQ(client->refreshedFrom[0], expired);
  ASSERT_NE(gateway->Session, expired);
  EXPECT_EQ(gateway->Session->AuthToken, "refreshed-auth");
  EXPECT_EQ(gateway->authToken, "old-auth") << "the token copies keep the sign-in's values";
  EXPECT_EQ(gateway->refreshToken, "old-refresh");
  EXPECT_EQ(handOver->calls, std::vector<std::string>{"LobbyMainMenu.Show"});
  EXPECT_TRUE(login->IsAlreadyLogin());
  EXPECT_FALSE(PanelShown());
}

// Pins the boundary with an expiry of kNow + 100: at 99 the session is live and no refresh is
// sent, at 100 it is expired. The second check still refreshes although the first has already led
// to the hub.
TEST_F(LoginSessionCheck, TheClockDecidesWhetherTheSessionHasExpired) {
  SignedInSession(kNow + 100);
  clockNow = kNow + 99;
  Check();
  EXPECT_TRUE(client->refreshedFrom.empty());
  clockNow = kNow + 100;
  Check();
  EXPECT_EQ(client->refreshedFrom.size(), 1u);
}

// A refusal is the backend's own answer, so its text is shown unchanged. The expired session stays
// in the gateway and the player stays on the panel.
TEST_F(LoginSessionCheck, ARefusedRefreshSaysSoAndChangesNothing) {
  const net::SessionPtr expired = SignedInSession(kNow - 10);
  client->refresh = SessionCheckClient::Refresh::Refused;
  client->refusal = "Refresh token expired.";
  Check();
  EXPECT_EQ(ShownBox(), (Box{"LOGIN FAIL", "Refresh token expired."}));
  EXPECT_EQ(gateway->Session, expired);
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_FALSE(login->IsAlreadyLogin());
  EXPECT_TRUE(PanelShown());
}

// A refresh that got no answer from the backend itself, with the text expected in the log.
struct UnansweredRefresh {
  const char* name;
  SessionCheckClient::Refresh refresh;
  const char* logged;
};
QV_PRINT_CASE(UnansweredRefresh, c.name)

class LoginSessionCheckUnanswered : public LoginSessionCheck,
                                    public ::testing::WithParamInterface<UnansweredRefresh> {};

TEST_P(LoginSessionCheckUnanswered, IsOnlyLogged) {
  const net::SessionPtr expired = SignedInSession(kNow - 10);
  client->refresh = GetParam().refresh;
  Check();
  // An empty Box is what ShownBox gives when no message box is visible, so this asserts that the
  // player is not interrupted, unlike after a refusal.
  EXPECT_EQ(ShownBox(), Box{});
  EXPECT_TRUE(LogContains(GetParam().logged));
  EXPECT_EQ(gateway->Session, expired);
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_TRUE(PanelShown());
}

// A proxy's error page carries no refusal of the backend: the backend was not reached.
INSTANTIATE_TEST_SUITE_P(
    Failures, LoginSessionCheckUnanswered,
    ::testing::Values(
        UnansweredRefresh{"Unreachable", SessionCheckClient::Refresh::Unreachable, "network unreachable"},
        UnansweredRefresh{"ErrorPageOfAProxy", SessionCheckClient::Refresh::ErrorPage, "Bad Gateway"}),
    testing_support::CaseName());

// The gateway starts without a session and this test gives it none, so the check has nothing to
// refresh and must end quietly.
TEST_F(LoginSessionCheck, WithoutASessionNothingHappens) {
  Check();
  EXPECT_TRUE(client->refreshedFrom.empty());
  EXPECT_TRUE(handOver->calls.empty());
  EXPECT_EQ(ShownBox(), Box{});
  EXPECT_FALSE(login->IsAlreadyLogin());
  EXPECT_TRUE(PanelShown());
}

// The completed guest sign-in sets the mark; its session is then swapped for an expired one. If
// the check did not reset the mark, IsAlreadyLogin would still say true after the refused refresh.
TEST_F(LoginSessionCheck, ACheckClearsTheEarlierSignInMark) {
  ReplyDragons();
  login->PlayAsGuest();
  ASSERT_TRUE(RunUntil([&] { return login->IsAlreadyLogin(); }));
  const net::SessionPtr expired = SignedInSession(kNow - 10);
  client->refresh = SessionCheckClient::Refresh::Refused;
  Check();
  EXPECT_FALSE(login->IsAlreadyLogin());
  EXPECT_EQ(gateway->Session, expired);
}

}  // namespace
}  // namespace login_test
