/*
 * Drives the dev server over HTTP to pin down which credentials the session endpoints accept, how
 * linking an outside identity to an account behaves, and what outlives a stop and restart. In the
 * fixture tests a device sign-in yields a SignedIn, its token travels as a bearer header, and the
 * HttpResult is checked for status, code and message. The lifecycle tests build their own server
 * instead, because they decide when it starts and stops. There the port has to be read after
 * Start, as it is 0 while the server isn't running.
 */
#include <gtest/gtest.h>

#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

using DevServerSession = DevServerFixture;

// The target carries its query string, and the GET rows leave the body empty. The pointers refer
// to string literals, so rows can be copied without owning anything.
struct SessionEndpoint {
  const char* method;
  const char* target;
  const char* body;
};

// Every endpoint that needs a session, each with a body it would accept.
const std::vector<SessionEndpoint> kSessionEndpoints = {
    {"POST", "/v1/rpc/get_lastest_version", "{}"},
    {"POST", "/v1/link/playgames", R"({"player_id": "p"})"},
    {"POST", "/v1/link/apple", R"({"token": "t"})"},
    {"GET", "/v1/friends?limit=10", ""},
    {"POST", "/v1/friends/block", R"({"ids": []})"},
    {"POST", "/v1/friends/delete", R"({"ids": []})"},
    {"GET", "/v1/notifications?limit=10", ""},
    {"POST", "/v1/notifications/delete", R"({"ids": []})"},
    {"GET", "/v1/channels/2.General/messages?limit=10&forward=false", ""},
};

// Each endpoint first sees the five bad credentials and then the good token with the same method,
// target and body. The closing 200 shows that the request itself was acceptable, so the 401s
// before it come from the header alone.
TEST_F(DevServerSession, EveryEndpointPastSignInNeedsAValidBearerToken) {
  const SignedIn user = SignInDevice("device-bearer");
  // Two answers are told apart. A bearer value that is no session token is "invalid", while no
  // header, a Basic header or a bearer with nothing after it counts as no token at all, hence
  // "required".
  const std::vector<std::tuple<const char*, std::string, const char*>> credentials = {
      {"no header", "", "Auth token required."},
      {"an unknown token", Bearer("0123abcd"), "Auth token invalid."},
      {"the refresh token", Bearer(user.refreshToken), "Auth token invalid."},
      {"the server key", BasicServerKey(kServerKey), "Auth token required."},
      {"an empty bearer", "Bearer ", "Auth token required."},
  };
  for (const SessionEndpoint& endpoint : kSessionEndpoints) {
    SCOPED_TRACE(endpoint.target);
    for (const auto& [label, header, message] : credentials) {
      SCOPED_TRACE(label);
      // The loop variable hides the fixture's endpoint() method, so the call needs this->.
      const HttpResult refused = Request(this->endpoint(), endpoint.method, endpoint.target, endpoint.body, header);
      EXPECT_EQ(refused.status, 401u);
      EXPECT_EQ(refused.code(), 16);
      EXPECT_EQ(refused.message(), message);
    }
    const HttpResult accepted =
        Request(this->endpoint(), endpoint.method, endpoint.target, endpoint.body, Bearer(user.token));
    EXPECT_EQ(accepted.status, 200u) << accepted.body;
  }
}

TEST_F(DevServerSession, AnExpiredTokenIsRefusedWhileItsRefreshTokenStillWorks) {
  // Lifetime 0: a token is expired from the second it was made, so no test has to wait.
  server().SetSessionLifetime(0, 60);
  // The session gets 0 seconds for its token but 60 for its refresh token, which is why the second
  // outlives the first.
  const SignedIn user = SignInDevice("device-expiry");
  EXPECT_EQ(user.expireTime, user.createTime);
  const HttpResult expired = Call(user, "get_lastest_version");
  EXPECT_EQ(expired.status, 401u);
  EXPECT_EQ(expired.code(), 16);
  EXPECT_EQ(expired.message(), "Auth token expired.");

  // A session takes the lifetime in force when it is made. Without raising it here, the refreshed
  // token would be expired at birth and the last call would get 401.
  server().SetSessionLifetime(3600, 60);
  const SignedIn refreshed =
      ReadSession(Post("/v1/auth/refresh", {{"refresh_token", user.refreshToken}}, BasicServerKey(kServerKey)));
  EXPECT_EQ(refreshed.userId, user.userId);
  EXPECT_EQ(Call(refreshed, "get_lastest_version").status, 200u);
}

TEST_F(DevServerSession, UnknownPathsAreNotFound) {
  const SignedIn user = SignInDevice("device-paths");
  // The list mixes paths that don't exist with known paths under the wrong method, such as GET on
  // the device sign-in. Both kinds expect 404, and the valid token rules out a refusal over
  // credentials.
  for (const auto& [method, target] : std::vector<std::pair<const char*, const char*>>{
           {"GET", "/"}, {"GET", "/v1/auth/device"}, {"POST", "/v1/friends"}, {"POST", "/v2/rpc/x"},
           {"GET", "/v1/channels/2.General"}, {"DELETE", "/v1/notifications"}}) {
    SCOPED_TRACE(std::string(method) + " " + target);
    const HttpResult result = Request(endpoint(), method, target, "", Bearer(user.token));
    EXPECT_EQ(result.status, 404u);
    EXPECT_EQ(result.code(), 5);
    EXPECT_EQ(result.message(), "Requested resource was not found.");
  }
}

using DevServerLink = DevServerFixture;

TEST_F(DevServerLink, ALinkedIdentitySignsInToTheAccountAndNoOtherAccountCanTakeIt) {
  // link ends the /v1/link/ path, signIn is handed to SignInRaw, key and value form the single
  // body member, and taken is the message a second account should get.
  struct Kind {
    const char* link;
    const char* signIn;
    const char* key;
    const char* value;
    const char* taken;
  };
  for (const Kind& kind : {Kind{"playgames", "playgames", "player_id", "g-777", "Play Games ID is already in use."},
                           Kind{"apple", "apple", "token", "apple-sub-777", "Apple ID is already in use."}}) {
    SCOPED_TRACE(kind.link);
    // The kind is part of the device id, as in "owner-apple", so each round works with accounts
    // that the other round hasn't linked.
    const SignedIn owner = SignInDevice(std::string("owner-") + kind.link);
    const SignedIn other = SignInDevice(std::string("other-") + kind.link);
    const HttpResult linked = Post(std::string("/v1/link/") + kind.link, {{kind.key, kind.value}}, Bearer(owner.token));
    EXPECT_EQ(linked.status, 200u);
    EXPECT_EQ(linked.body, "{}");
    // Linking again to the same account is fine.
    EXPECT_EQ(Post(std::string("/v1/link/") + kind.link, {{kind.key, kind.value}}, Bearer(owner.token)).status, 200u);

    // With create false, a link that wasn't stored would end in a refusal instead of quietly
    // making a new account.
    const SignedIn viaLink = ReadSession(SignInRaw(kind.signIn, {{kind.key, kind.value}, {"create", false}}));
    EXPECT_EQ(viaLink.userId, owner.userId);

    const HttpResult taken = Post(std::string("/v1/link/") + kind.link, {{kind.key, kind.value}}, Bearer(other.token));
    EXPECT_EQ(taken.status, 409u);
    EXPECT_EQ(taken.code(), 6);
    EXPECT_EQ(taken.message(), kind.taken);

    // An empty identity is a bad argument (400, code 3), not a conflict, even though this kind
    // already has a linked value.
    const HttpResult empty = Post(std::string("/v1/link/") + kind.link, {{kind.key, ""}}, Bearer(other.token));
    EXPECT_EQ(empty.status, 400u);
    EXPECT_EQ(empty.code(), 3);
  }
}

TEST(DevServerLifecycle, StopIsIdempotentAndARestartedServerKeepsItsAccounts) {
  devserver::DevServer server(TestOptions());
  EXPECT_EQ(server.port(), 0);
  server.Stop();  // never started: nothing to do
  server.Start();
  EXPECT_THROW(server.Start(), std::logic_error);
  Endpoint endpoint{server.port(), ""};
  const SignedIn user = ReadSession(Request(endpoint, "POST", "/v1/auth/device", R"({"id": "keep-me"})",
                                            BasicServerKey(kServerKey)));
  auto socket = TestSocket::Open(endpoint, Bearer(user.token));
  ASSERT_NE(socket, nullptr);

  // Stop also ends open sockets, which the client sees as a close, and it sets the port back to 0.
  server.Stop();
  EXPECT_TRUE(socket->WaitClosed());
  EXPECT_EQ(server.port(), 0);
  server.Stop();

  server.Start();
  // The old number is stale after Stop, so the port is read again before any request.
  endpoint.port = server.port();
  // create is false, so this sign-in can succeed only if the account from before the stop is still
  // known.
  const SignedIn again = ReadSession(Request(endpoint, "POST", "/v1/auth/device", R"({"id": "keep-me", "create": false})",
                                             BasicServerKey(kServerKey)));
  EXPECT_EQ(again.userId, user.userId);
}

TEST(DevServerLifecycle, StartThrowsWhenThePortIsTaken) {
  devserver::DevServer first(TestOptions());
  first.Start();
  devserver::DevServer::Options options = TestOptions();
  // The port is known only once the first server has started. That server stays in scope to the
  // end of the test and so keeps the port occupied while the second one tries it.
  options.port = first.port();
  devserver::DevServer second(options);
  EXPECT_ANY_THROW(second.Start());
  EXPECT_EQ(second.port(), 0);
}

}  // namespace
}  // namespace devserver_test
