/*
 * Checks the four kinds of sign-in, the refresh of a session, and what the server writes to its
 * log about them. Most tests send an identity through SignInRaw or SignInDevice and turn the
 * answer into a SignedIn with ReadSession, then sign in again to see whether the same account
 * comes back. Refused calls are compared by status and, in most places, by code and message.
 * Lifetime changes affect sessions made afterwards, so those tests sign in anew after each change.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/support/LogCapture.h"
#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

using DevServerSignIn = DevServerFixture;

struct SignInKind {
  const char* path;
  boost::json::object identity;  // the body's identifying members
};

std::vector<SignInKind> SignInKinds() {
  return {
      {"device", {{"id", "device-0001"}}},
      {"email", {{"email", "ann@example.com"}, {"password", "correct horse"}}},
      {"playgames", {{"player_id", "g-123"}}},
      {"apple", {{"token", "apple-subject-9"}}},
  };
}

// The body is taken by value, so the caller's identity stays as it was and can be reused for the
// next call. Existing username or create members would be overwritten.
boost::json::object With(boost::json::object body, const char* username, bool create) {
  body["username"] = username;
  body["create"] = create;
  return body;
}

// For "email" the account is made as "user_email". The later calls bring "someone_else", and the
// stored name must win. Each sign-in also has to hand out a token that differs from the first.
TEST_F(DevServerSignIn, EachKindCreatesTheAccountOnceAndThenFindsIt) {
  for (const SignInKind& kind : SignInKinds()) {
    SCOPED_TRACE(kind.path);
    const std::string name = std::string("user_") + kind.path;
    const SignedIn first = ReadSession(SignInRaw(kind.path, With(kind.identity, name.c_str(), true)));
    EXPECT_TRUE(first.created);
    EXPECT_EQ(first.username, name);
    EXPECT_FALSE(first.userId.empty());

    // Found again, with or without create, whatever name the second call brings.
    for (bool create : {false, true}) {
      const SignedIn again = ReadSession(SignInRaw(kind.path, With(kind.identity, "someone_else", create)));
      EXPECT_FALSE(again.created);
      EXPECT_EQ(again.userId, first.userId);
      EXPECT_EQ(again.username, name);
      EXPECT_NE(again.token, first.token);
    }
  }
}

TEST_F(DevServerSignIn, WithoutCreateAnUnknownIdentityIsNotFound) {
  for (const SignInKind& kind : SignInKinds()) {
    SCOPED_TRACE(kind.path);
    // The username is empty as well, yet the answer speaks of the account: the lookup of the
    // identity decides here, not the name.
    const HttpResult result = SignInRaw(kind.path, With(kind.identity, "", false));
    EXPECT_EQ(result.status, 404u);
    EXPECT_EQ(result.code(), 5);
    EXPECT_EQ(result.message(), "User account not found.");
  }
}

TEST_F(DevServerSignIn, EmailNeedsItsPasswordAndMatchesTheAddressIgnoringCase) {
  const SignedIn made =
      ReadSession(SignInRaw("email", {{"email", "Bo@Example.com"}, {"password", "s3cret!"}, {"create", true}}));
  // The address is the same but for its case, and the password differs in its last character, so
  // the 401 is down to the password.
  const HttpResult wrong =
      SignInRaw("email", {{"email", "bo@example.com"}, {"password", "s3cret?"}, {"create", false}});
  EXPECT_EQ(wrong.status, 401u);
  EXPECT_EQ(wrong.code(), 16);
  EXPECT_EQ(wrong.message(), "Invalid credentials.");
  // create=true must not turn a wrong password into a new account.
  EXPECT_EQ(SignInRaw("email", {{"email", "BO@example.com"}, {"password", "nope"}, {"create", true}}).status, 401u);

  const SignedIn right =
      ReadSession(SignInRaw("email", {{"email", "BO@EXAMPLE.COM"}, {"password", "s3cret!"}, {"create", false}}));
  EXPECT_EQ(right.userId, made.userId);
}

// Five headers on two paths make ten refusals. The device is known and the refresh token is valid,
// so nothing but the server key can be the reason for the 401.
TEST_F(DevServerSignIn, AWrongOrMissingServerKeyIsRefusedOnSignInsAndRefreshes) {
  const SignedIn user = SignInDevice("device-key-check");
  // The prefixed key contains the right one in full, which guards against a comparison that
  // matches just the end. The last row shows that a valid session token doesn't stand in for the
  // server key.
  const std::vector<std::pair<const char*, std::string>> headers = {
      {"no header", ""},
      {"another key", BasicServerKey("not-the-key")},
      {"the key with a prefix", BasicServerKey(std::string("x") + kServerKey)},
      {"not base64", "Basic !!!"},
      {"a bearer token", Bearer(user.token)},
  };
  for (const auto& [label, header] : headers) {
    SCOPED_TRACE(label);
    for (const auto& [path, body] : std::vector<std::pair<std::string, boost::json::object>>{
             {"/v1/auth/device", {{"id", "device-key-check"}, {"create", true}}},
             {"/v1/auth/refresh", {{"refresh_token", user.refreshToken}}},
         }) {
      const HttpResult result = Post(path, body, header);
      EXPECT_EQ(result.status, 401u) << path;
      EXPECT_EQ(result.code(), 16) << path;
      EXPECT_EQ(result.message(), "Server key invalid") << path;
    }
  }
}

TEST_F(DevServerSignIn, AnEmptyUsernameDrawsAFreeOneAndATakenOneIsRefused) {
  std::set<std::string> drawn;
  for (int i = 0; i < 5; ++i) {
    const SignedIn user = SignInDevice("anonymous-" + std::to_string(i));
    EXPECT_FALSE(user.username.empty());
    drawn.insert(user.username);
  }
  // A set drops duplicates, so five entries mean that all five drawn names differ.
  EXPECT_EQ(drawn.size(), 5u);

  SignInDevice("first-ann", "Ann");
  // Names are unique ignoring case.
  const HttpResult taken = SignInRaw("device", {{"id", "second-ann"}, {"username", "ANN"}, {"create", true}});
  EXPECT_EQ(taken.status, 409u);
  EXPECT_EQ(taken.code(), 6);
  EXPECT_EQ(taken.message(), "Username is already in use.");
  // Nothing was made: the device is still unknown.
  EXPECT_EQ(SignInRaw("device", {{"id", "second-ann"}, {"create", false}}).status, 404u);
}

// The rows cover a member that is absent, empty or of the wrong type, then a body that is valid
// JSON but an array, and one that is cut off. All expect 400 with code 3, and the message tells
// them apart.
TEST_F(DevServerSignIn, ABodyWithoutItsIdentityIsAnInvalidArgument) {
  const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
      {"device", R"({"username": "x", "create": true})", "Device ID is required."},
      {"device", R"({"id": "", "create": true})", "Device ID is required."},
      {"email", R"({"email": "a@b.c", "create": true})", "Password is required."},
      {"playgames", R"({"create": true})", "Play Games player ID is required."},
      {"apple", R"({"token": 5})", "Invalid value of \"token\"."},
      {"device", R"(["id"])", "Invalid request body."},
      {"device", R"({"id": "d")", "Invalid request body."},
  };
  for (const auto& [kind, body, message] : cases) {
    SCOPED_TRACE(body);
    // The bodies go out as raw text, because the array and the truncated one can't be expressed as
    // a JSON object.
    const HttpResult result =
        Request(endpoint(), "POST", std::string("/v1/auth/") + kind, body, BasicServerKey(kServerKey));
    EXPECT_EQ(result.status, 400u);
    EXPECT_EQ(result.code(), 3);
    EXPECT_EQ(result.message(), message);
  }
}

TEST_F(DevServerSignIn, TokensAreLongRandomHexAndTimesFollowTheLifetime) {
  const SignedIn a = SignInDevice("device-times");
  // 64 lowercase hex digits are 32 bytes written out.
  EXPECT_EQ(a.token.size(), 64u);
  EXPECT_EQ(a.token.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(a.token, a.refreshToken);
  EXPECT_EQ(a.expireTime - a.createTime, 3600);
  EXPECT_EQ(a.refreshExpireTime - a.createTime, 86400);

  server().SetSessionLifetime(10, 20);
  // The device already has an account, so create can be false. This session must show 10 and 20
  // seconds, not the 3600 and 86400 of the one before.
  const SignedIn b = SignInDevice("device-times", "", false);
  EXPECT_EQ(b.expireTime - b.createTime, 10);
  EXPECT_EQ(b.refreshExpireTime - b.createTime, 20);

  // The same setting is reachable over HTTP, with no credentials in the header.
  EXPECT_EQ(Post("/dev/session-lifetime", {{"seconds", 30}, {"refresh_seconds", 40}}, "").status, 200u);
  const SignedIn c = SignInDevice("device-times", "", false);
  EXPECT_EQ(c.expireTime - c.createTime, 30);
  EXPECT_EQ(c.refreshExpireTime - c.createTime, 40);
  // A negative lifetime is refused, whereas 0 is allowed and used by other tests to get tokens
  // that expire at once.
  EXPECT_EQ(Post("/dev/session-lifetime", {{"seconds", -1}}, "").status, 400u);
}

TEST_F(DevServerSignIn, RefreshAnswersANewSessionOfTheSameUser) {
  const SignedIn user = SignInDevice("device-refresh", "Rita");
  const SignedIn refreshed =
      ReadSession(Post("/v1/auth/refresh", {{"refresh_token", user.refreshToken}}, BasicServerKey(kServerKey)));
  EXPECT_EQ(refreshed.userId, user.userId);
  EXPECT_EQ(refreshed.username, "Rita");
  EXPECT_FALSE(refreshed.created);
  EXPECT_NE(refreshed.token, user.token);
  EXPECT_EQ(Get("/v1/notifications", Bearer(refreshed.token)).status, 200u);

  // Here the session token is sent in place of the refresh token. The two aren't interchangeable,
  // so it is treated as unknown.
  const HttpResult unknown =
      Post("/v1/auth/refresh", {{"refresh_token", user.token}}, BasicServerKey(kServerKey));
  EXPECT_EQ(unknown.status, 401u);
  EXPECT_EQ(unknown.code(), 16);

  // The token keeps an hour, but the refresh token gets 0 seconds and is expired as soon as it is
  // made. The message then differs from that of other refusals, while status and code stay the
  // same.
  server().SetSessionLifetime(3600, 0);
  const SignedIn shortLived = SignInDevice("device-refresh", "", false);
  const HttpResult expired =
      Post("/v1/auth/refresh", {{"refresh_token", shortLived.refreshToken}}, BasicServerKey(kServerKey));
  EXPECT_EQ(expired.status, 401u);
  EXPECT_EQ(expired.code(), 16);
  EXPECT_EQ(expired.message(), "Refresh token expired.");
}

TEST(DevServerLog, LinesNameMethodPathAndStatusButNoSecret) {
  // The capture is declared before the server, so it is in place for the whole run and is
  // destroyed after the server.
  testing_support::LogCapture log;
  devserver::DevServer server(TestOptions());
  server.Start();
  const Endpoint endpoint{server.port(), ""};
  // The function returns its payload unchanged, so the secret text passes through the server in
  // the request and in the answer.
  server.RegisterFunction("whisper", [](const devserver::CallContext& call) { return call.payload; });

  const HttpResult signIn =
      Request(endpoint, "POST", "/v1/auth/email",
              R"({"email": "log@example.com", "password": "hunter2-password", "create": true})",
              BasicServerKey(kServerKey));
  const SignedIn user = ReadSession(signIn);
  Request(endpoint, "POST", "/v1/rpc/whisper", R"({"payload": "the-secret-payload"})", Bearer(user.token));
  Request(endpoint, "POST", "/v1/auth/refresh", "{\"refresh_token\": \"" + user.refreshToken + "\"}",
          BasicServerKey(kServerKey));
  // The server is stopped before the log is searched, so it is no longer handling requests while
  // the lines are read.
  server.Stop();

  EXPECT_TRUE(log.Contains("devserver: POST /v1/auth/email 200"));
  EXPECT_TRUE(log.Contains("devserver: POST /v1/rpc/whisper 200"));
  EXPECT_TRUE(log.Contains("devserver: POST /v1/auth/refresh 200"));
  // Beyond the plain values, the list holds the encoded form of the server key: substr(6) cuts off
  // "Basic ", which is six characters long, and leaves what follows. Logging the whole header
  // would therefore be noticed too.
  for (const std::string& secret :
       {user.token, user.refreshToken, std::string("hunter2-password"), std::string(kServerKey),
        std::string("the-secret-payload"), BasicServerKey(kServerKey).substr(6)}) {
    EXPECT_EQ(log.Count(secret), 0) << secret;
  }
}

}  // namespace
}  // namespace devserver_test
