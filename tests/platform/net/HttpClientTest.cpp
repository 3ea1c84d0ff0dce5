#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "tests/platform/net/ScriptedHttpServer.h"
#include "tests/platform/net/SilentPort.h"
#include "tests/support/CaseNames.h"
#include "tests/support/NetworkTest.h"

namespace {

using net_test::ScriptedHttpServer;
using net_test::SilentPort;
using testing_support::ErrorOf;
using Reply = ScriptedHttpServer::Reply;

constexpr const char* kSessionBody =
    R"({"token":"tok-1","refresh_token":"ref-1","user_id":"u1","username":"Ash","created":true,)"
    R"("create_time":100,"expire_time":99999999999,"refresh_expire_time":99999999999})";

class HttpClientTest : public testing_support::NetworkTest {
 protected:
  static net::SessionPtr LongSession() {
    auto session = std::make_shared<net::Session>();
    session->AuthToken = "session-token-xyz";
    session->RefreshToken = "refresh-token-xyz";
    session->ExpireTime = net::UnixNow() + 3600;
    session->RefreshExpireTime = net::UnixNow() + 86400;
    return session;
  }
  static std::unique_ptr<net::HttpClient> ClientOn(
      int port, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    net::HttpClientOptions options;
    options.requestTimeout = timeout;
    auto client = std::make_unique<net::HttpClient>("http", "127.0.0.1", port, "the-server-key", options);
    client->GlobalRetryConfiguration.maxRetries = 0;
    return client;
  }
  static net::RetryConfiguration Retries(int maxRetries, std::vector<int>* heard) {
    net::RetryConfiguration retry;
    retry.baseDelayMs = 1;
    retry.maxRetries = maxRetries;
    retry.listener = [heard](int attempt) { heard->push_back(attempt); };
    return retry;
  }
};

TEST_F(HttpClientTest, BadSettingsAreRefusedAtConstruction) {
  EXPECT_THROW(net::HttpClient("ftp", "127.0.0.1", 1, "k"), std::invalid_argument);
  EXPECT_THROW(net::HttpClient("http", "127.0.0.1", 0, "k"), std::invalid_argument);
  net::HttpClientOptions options;
  options.caFile = (dataDir() / "missing.pem").string();
  EXPECT_THROW(net::HttpClient("https", "127.0.0.1", 1, "k", options), std::runtime_error);
}

TEST_F(HttpClientTest, CallWithoutSessionFailsBeforeAnyTraffic) {
  SilentPort silent;
  auto client = ClientOn(silent.port());
  auto task = client->RpcAsync(nullptr, "get_hero");
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "NetworkError no session");
  auto link = client->LinkAppleAsync(nullptr, "apple-token");
  ASSERT_TRUE(Finish(link));
  EXPECT_EQ(ErrorOf(link), "NetworkError no session");
  EXPECT_EQ(silent.ConnectionsMade(), 0);
}

TEST_F(HttpClientTest, SignInSendsTheServerKeyAndAJsonBody) {
  ScriptedHttpServer server({Reply{200, kSessionBody}});
  auto client = ClientOn(server.port());
  auto task = client->AuthenticateDeviceAsync("device \"1\"", "Ash", true);
  ASSERT_TRUE(Finish(task));
  const net::SessionPtr session = task.Result();
  EXPECT_EQ(session->AuthToken, "tok-1");
  EXPECT_EQ(session->UserId, "u1");
  EXPECT_TRUE(session->Created);

  ASSERT_EQ(server.requests().size(), 1u);
  const auto request = server.requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/v1/auth/device");
  EXPECT_EQ(request.authorization, "Basic dGhlLXNlcnZlci1rZXk6");  // base64 of "the-server-key:"
  EXPECT_EQ(request.contentType, "application/json");
  EXPECT_EQ(request.body, R"({"id":"device \"1\"","username":"Ash","create":true})");
}

struct RpcBodyCase {
  const char* name;
  std::optional<std::string> payload;
  std::string body;
};
QV_PRINT_CASE(RpcBodyCase, c.name)

class HttpClientRpcBody : public HttpClientTest, public ::testing::WithParamInterface<RpcBodyCase> {};

TEST_P(HttpClientRpcBody, TellsNoPayloadAndEmptyPayloadApart) {
  ScriptedHttpServer server({Reply{200, R"({"id":"get hero"})"}});
  auto client = ClientOn(server.port());
  auto task = client->RpcAsync(LongSession(), "get hero", GetParam().payload);
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "no error");
  ASSERT_EQ(server.requests().size(), 1u);
  const auto request = server.requests()[0];
  EXPECT_EQ(request.target, "/v1/rpc/get%20hero");
  EXPECT_EQ(request.authorization, "Bearer session-token-xyz");
  EXPECT_EQ(request.body, GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientRpcBody,
                         ::testing::Values(RpcBodyCase{"NoPayload", std::nullopt, "{}"},
                                           RpcBodyCase{"EmptyPayload", "", R"({"payload":""})"},
                                           RpcBodyCase{"JsonPayloadIsSentAsText", R"({"a":"b"})",
                                                       R"({"payload":"{\"a\":\"b\"}"})"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HttpClientTest, QueryValuesAreEncodedAndTheTokenStaysInTheHeader) {
  ScriptedHttpServer server({Reply{200, R"({"friends":[]})"}, Reply{200, R"({"messages":[]})"}});
  auto client = ClientOn(server.port());
  auto friends = client->ListFriendsAsync(LongSession(), std::nullopt, 20, "c/1 2");
  ASSERT_TRUE(Finish(friends));
  auto history = client->ListChannelMessagesAsync(LongSession(), "2.General", 30, false, "");
  ASSERT_TRUE(Finish(history));
  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.requests()[0].target, "/v1/friends?limit=20&cursor=c%2F1%202");
  EXPECT_EQ(server.requests()[0].method, "GET");
  EXPECT_EQ(server.requests()[1].target, "/v1/channels/2.General/messages?limit=30&forward=false&cursor=");
  for (const auto& request : server.requests()) EXPECT_EQ(request.target.find("token"), std::string::npos);
}

struct AnswerCase {
  const char* name;
  Reply reply;
  std::string outcome;
};
QV_PRINT_CASE(AnswerCase, c.name)

class HttpClientAnswer : public HttpClientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(HttpClientAnswer, MapsStatusAndBodyToResultOrErrorKind) {
  ScriptedHttpServer server({GetParam().reply});
  auto client = ClientOn(server.port());
  auto task = client->RpcAsync(LongSession(), "f");
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientAnswer,
    ::testing::Values(AnswerCase{"Fits", Reply{200, R"({"id":"f","payload":"p"})"}, "no error"},
                      AnswerCase{"Refusal", Reply{404, R"({"code":5,"message":"Hero not found."})"},
                                 "ApiError 404/5 Hero not found."},
                      AnswerCase{"RefusalWithoutJson", Reply{500, "oops"},
                                 "ApiError 500/0 Internal Server Error"},
                      AnswerCase{"BodyNotJson", Reply{200, "oops"},
                                 "NetworkError bad answer from the backend: the answer is not JSON"},
                      AnswerCase{"BodyNotAnObject", Reply{200, "[]"},
                                 "NetworkError bad answer from the backend: the answer is not a JSON object"},
                      AnswerCase{"BodyOfTheWrongShape", Reply{200, R"({"id":"f","payload":7})"},
                                 "NetworkError bad answer from the backend: \"payload\" is not text"},
                      AnswerCase{"Redirect", Reply{302, "{}"}, "NetworkError unexpected answer status 302"},
                      AnswerCase{"HangUp", Reply{200, "", true}, "NetworkError no answer: end of stream"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(HttpClientTest, SessionWithoutTokenIsABadAnswer) {
  ScriptedHttpServer server({Reply{200, R"({"user_id":"u1"})"}});
  auto client = ClientOn(server.port());
  auto task = client->AuthenticateEmailAsync("a@b.c", "secret-password", "", false);
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "NetworkError bad answer from the backend: the session has no token");
}

class HttpClientRefresh : public HttpClientTest {
 protected:
  static net::SessionPtr DueSession() {
    auto session = LongSession();
    session->ExpireTime = net::UnixNow() + 10;  // inside the margin
    session->Created = true;
    return session;
  }
  static constexpr const char* kRefreshed =
      R"({"token":"tok-new","refresh_token":"ref-new","user_id":"u1","username":"Ash","created":false,)"
      R"("create_time":5,"expire_time":99999999999,"refresh_expire_time":99999999999})";
};

TEST_F(HttpClientRefresh, SessionDueIsRefreshedInPlaceBeforeTheCall) {
  ScriptedHttpServer server({Reply{200, kRefreshed}, Reply{200, R"({"id":"f"})"}});
  auto client = ClientOn(server.port());
  const net::SessionPtr session = DueSession();
  auto task = client->RpcAsync(session, "f");
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "no error");

  EXPECT_EQ(session->AuthToken, "tok-new") << "the caller's own session object was updated";
  EXPECT_EQ(session->RefreshToken, "ref-new");
  EXPECT_EQ(session->ExpireTime, 99999999999);
  EXPECT_TRUE(session->Created) << "Created belongs to the sign-in, a refresh keeps it";
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].target, "/v1/auth/refresh");
  EXPECT_EQ(requests[0].authorization, "Basic dGhlLXNlcnZlci1rZXk6");
  EXPECT_EQ(requests[0].body, R"({"refresh_token":"refresh-token-xyz"})");
  EXPECT_EQ(requests[1].authorization, "Bearer tok-new");
}

TEST_F(HttpClientRefresh, ThreadedCallsThatFindTheSameSessionDueShareOneRefresh) {
  ScriptedHttpServer server(
      {Reply{200, kRefreshed}, Reply{200, R"({"id":"f"})"}, Reply{200, R"({"id":"f"})"}});
  auto client = ClientOn(server.port());
  const net::SessionPtr session = DueSession();
  auto first = client->RpcAsync(session, "f");
  auto second = client->RpcAsync(session, "f");
  first.Start();
  second.Start();
  ASSERT_TRUE(PumpUntil([&] { return first.IsDone() && second.IsDone(); }));
  EXPECT_EQ(ErrorOf(first), "no error");
  EXPECT_EQ(ErrorOf(second), "no error");
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].target, "/v1/auth/refresh");
  EXPECT_EQ(requests[1].authorization, "Bearer tok-new");
  EXPECT_EQ(requests[2].authorization, "Bearer tok-new");
}

TEST_F(HttpClientRefresh, RefusedRefreshFailsEveryCallWaitingForIt) {
  ScriptedHttpServer server({Reply{401, R"({"code":16,"message":"Refresh token expired."})"}});
  auto client = ClientOn(server.port());
  const net::SessionPtr session = DueSession();
  auto first = client->RpcAsync(session, "f");
  auto second = client->ListFriendsAsync(session, 0, 10, "");
  first.Start();
  second.Start();
  ASSERT_TRUE(PumpUntil([&] { return first.IsDone() && second.IsDone(); }));
  EXPECT_EQ(ErrorOf(first), "ApiError 401/16 Refresh token expired.");
  EXPECT_EQ(ErrorOf(second), "ApiError 401/16 Refresh token expired.");
  EXPECT_EQ(session->AuthToken, "session-token-xyz");
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientRefresh, NothingIsRefreshedWhenAutoRefreshIsOff) {
  ScriptedHttpServer server({Reply{200, R"({"id":"f"})"}});
  auto client = ClientOn(server.port());
  client->AutoRefreshSession = false;
  const net::SessionPtr session = DueSession();
  auto task = client->RpcAsync(session, "f");
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "no error");
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].authorization, "Bearer session-token-xyz");
}

TEST_F(HttpClientRefresh, ExplicitRefreshAnswersANewSessionAndLeavesTheOldOne) {
  ScriptedHttpServer server({Reply{200, kRefreshed}});
  auto client = ClientOn(server.port());
  const net::SessionPtr old = LongSession();
  auto task = client->SessionRefreshAsync(old);
  ASSERT_TRUE(Finish(task));
  const net::SessionPtr fresh = task.Result();
  EXPECT_NE(fresh, old);
  EXPECT_EQ(fresh->AuthToken, "tok-new");
  EXPECT_EQ(old->AuthToken, "session-token-xyz");
}

TEST_F(HttpClientTest, NetworkErrorsAreRetriedWithTheListenerHearingEachRetry) {
  ScriptedHttpServer server({Reply{200, "", true}, Reply{200, "not json"}, Reply{200, R"({"id":"f"})"}});
  auto client = ClientOn(server.port());
  std::vector<int> heard;
  auto task = client->RpcAsync(LongSession(), "f", std::nullopt, Retries(4, &heard));
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "no error");
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(HttpClientTest, RefusalIsNeverRetried) {
  ScriptedHttpServer server({Reply{409, R"({"code":6,"message":"Taken."})"}, Reply{200, R"({"id":"f"})"}});
  auto client = ClientOn(server.port());
  std::vector<int> heard;
  auto task = client->RpcAsync(LongSession(), "f", std::nullopt, Retries(4, &heard));
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "ApiError 409/6 Taken.");
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(server.requests().size(), 1u);
}

// A token is the server's text: one that would break the request's header line is not sent.
TEST_F(HttpClientTest, TokenWithALineBreakIsNeverSent) {
  ScriptedHttpServer server({Reply{200, R"({"id":"f"})"}});
  auto client = ClientOn(server.port());
  auto session = LongSession();
  session->AuthToken = "tok\r\nX-Admin: yes";
  auto task = client->RpcAsync(session, "f");
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task),
            "NetworkError cannot send the request: a control character in its target or authorization");
  EXPECT_TRUE(server.requests().empty());
}

struct AttemptCase {
  int maxRetries;
  std::vector<int> heard;
};
QV_PRINT_CASE(AttemptCase, "max retries " << c.maxRetries)

class HttpClientAttempts : public HttpClientTest, public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(HttpClientAttempts, TimedOutCallIsTriedOncePlusMaxRetries) {
  SilentPort silent;
  auto client = ClientOn(silent.port(), std::chrono::milliseconds(30));
  std::vector<int> heard;
  auto task = client->RpcAsync(LongSession(), "f", "x", Retries(GetParam().maxRetries, &heard));
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "NetworkError time-out");
  EXPECT_EQ(heard, GetParam().heard);
  EXPECT_EQ(silent.ConnectionsMade(), 1 + GetParam().maxRetries);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientAttempts,
                         ::testing::Values(AttemptCase{0, {}}, AttemptCase{1, {1}},
                                           AttemptCase{3, {1, 2, 3}}),
                         [](const auto& testCase) {
                           return "MaxRetries" + std::to_string(testCase.param.maxRetries);
                         });

TEST_F(HttpClientTest, CallsWithoutASettingUseTheGlobalOne) {
  SilentPort silent;
  auto client = ClientOn(silent.port(), std::chrono::milliseconds(30));
  std::vector<int> heard;
  client->GlobalRetryConfiguration = Retries(2, &heard);
  auto task = client->ListNotificationsAsync(LongSession(), 10, "");
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "NetworkError time-out");
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST_F(HttpClientTest, UnreachableServerIsANetworkError) {
  int port = 0;
  {
    SilentPort closedAgain;
    port = closedAgain.port();
  }
  auto client = ClientOn(port);
  auto task = client->AuthenticateDeviceAsync("d", "", true);
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(ErrorOf(task), "NetworkError cannot connect: Connection refused");
}

TEST_F(HttpClientTest, ThreadedDestroyingTheClientEndsCallsInFlight) {
  SilentPort silent;
  auto client = ClientOn(silent.port());
  auto task = client->RpcAsync(LongSession(), "f");
  task.Start();
  ASSERT_TRUE(PumpUntil([&] { return silent.ConnectionsMade() == 1; }));
  client.reset();
  ASSERT_TRUE(Finish(task));
  // Usually "client is closed"; on a loaded machine the silent peer's reset can win the race.
  const std::string error = ErrorOf(task);
  EXPECT_TRUE(error == "NetworkError client is closed" || error.rfind("NetworkError no answer", 0) == 0) << error;
}

TEST_F(HttpClientTest, SocketOfAClosedClientCannotConnect) {
  SilentPort silent;
  auto client = ClientOn(silent.port());
  std::shared_ptr<net::Socket> socket = client->NewSocket();
  client.reset();
  auto connect = socket->ConnectAsync(LongSession(), true, 5, "en");
  ASSERT_TRUE(Finish(connect));
  EXPECT_EQ(ErrorOf(connect), "NetworkError client is closed");
  auto write = socket->WriteChatMessageAsync("2.General", "{}");
  ASSERT_TRUE(Finish(write));
  EXPECT_EQ(ErrorOf(write), "SocketError socket is not connected");
  EXPECT_FALSE(socket->IsConnected());
}

}  // namespace
