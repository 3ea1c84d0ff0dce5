#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "tests/platform/net/KeepAliveServer.h"
#include "tests/support/NetworkTest.h"

namespace {

using net_test::KeepAliveServer;

// The client's kept-alive connections, seen from a server that numbers its connections:
// every answer's payload is the number of the connection it came on.
class ThreadedConnectionPool : public testing_support::NetworkTest {
 protected:
  static net::SessionPtr LongSession() {
    auto session = std::make_shared<net::Session>();
    session->AuthToken = "session-token";
    session->ExpireTime = net::UnixNow() + 3600;
    session->RefreshExpireTime = net::UnixNow() + 86400;
    return session;
  }

  void MakeClient(net::HttpClientOptions options = {}) {
    client = std::make_unique<net::HttpClient>("http", "127.0.0.1", server.port(), "the-server-key", options);
    client->GlobalRetryConfiguration.maxRetries = 0;  // only the pool's own retry happens
  }

  // The payload of one call: the number of the connection it went on, or the error.
  std::string Call(const std::string& id) {
    auto task = client->RpcAsync(session, id);
    if (!Finish(task)) return "not done";
    return Outcome(task);
  }

  static std::string Outcome(engine::Task<std::optional<net::Rpc>>& task) {
    try {
      return task.Result()->Payload.value_or("no payload");  // Result hands the value over once
    } catch (...) {
      return testing_support::DescribeError(std::current_exception());
    }
  }

  // Starts the calls together and answers their outcomes once all ended.
  std::vector<std::string> CallTogether(const std::string& id, int count) {
    std::vector<engine::Task<std::optional<net::Rpc>>> tasks;
    for (int i = 0; i < count; ++i) tasks.push_back(client->RpcAsync(session, id));
    for (auto& task : tasks) task.Start();
    const bool done = PumpUntil([&] {
      for (auto& task : tasks)
        if (!task.IsDone()) return false;
      return true;
    });
    std::vector<std::string> outcomes;
    for (auto& task : tasks) outcomes.push_back(done ? Outcome(task) : "not done");
    return outcomes;
  }

  KeepAliveServer server;
  net::SessionPtr session = LongSession();
  std::unique_ptr<net::HttpClient> client;
};

TEST_F(ThreadedConnectionPool, SequentialCallsShareOneConnection) {
  MakeClient();
  EXPECT_EQ(Call("echo"), "1");
  EXPECT_EQ(Call("echo"), "1");
  EXPECT_EQ(Call("other"), "1");
  EXPECT_EQ(server.ConnectionsAccepted(), 1);
}

// A request too long for the socket to take at once on a kept-alive connection: the main thread
// writes what it takes, the I/O thread the rest, and the server reads it whole.
TEST_F(ThreadedConnectionPool, RequestLongerThanTheSocketTakesAtOnceGoesOutWhole) {
  MakeClient();
  EXPECT_EQ(Call("echo"), "1");
  auto task = client->RpcAsync(session, "echo", std::string(8 * 1024 * 1024, 'x'));
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(Outcome(task), "1");
  EXPECT_EQ(Call("echo"), "1");
  EXPECT_EQ(server.ConnectionsAccepted(), 1);
}

TEST_F(ThreadedConnectionPool, CallsInFlightTogetherEachHaveTheirOwnConnection) {
  MakeClient();
  // The server answers only when both calls are held at once: on one connection they never would be.
  server.HoldUntil(2);
  std::vector<std::string> outcomes = CallTogether("hold", 2);
  std::sort(outcomes.begin(), outcomes.end());
  EXPECT_EQ(outcomes, (std::vector<std::string>{"1", "2"}));
  const std::string next = Call("echo");
  EXPECT_TRUE(next == "1" || next == "2") << next;
  EXPECT_EQ(server.ConnectionsAccepted(), 2);
}

TEST_F(ThreadedConnectionPool, IdleConnectionsBeyondTheCapAreClosed) {
  net::HttpClientOptions options;
  options.idleConnections = 2;
  MakeClient(options);
  server.HoldUntil(3);
  EXPECT_EQ(CallTogether("hold", 3).size(), 3u);
  EXPECT_TRUE(PumpUntil([&] { return server.ConnectionsEndedByTheClient() == 1; }));
  EXPECT_EQ(CallTogether("hold", 3).size(), 3u);
  EXPECT_EQ(server.ConnectionsAccepted(), 4);  // two kept, one new
}

TEST_F(ThreadedConnectionPool, ConnectionTheServerClosedWhileIdleIsReplaced) {
  MakeClient();
  EXPECT_EQ(Call("echo"), "1");
  server.CloseIdleConnections();
  EXPECT_EQ(Call("echo"), "2");
  EXPECT_EQ(Call("echo"), "2");
  EXPECT_EQ(server.RequestsFor("echo"), 3);
}

TEST_F(ThreadedConnectionPool, AnswerWithConnectionCloseIsNotReused) {
  MakeClient();
  EXPECT_EQ(Call("close"), "1");
  EXPECT_EQ(Call("echo"), "2");
  EXPECT_EQ(server.ConnectionsAccepted(), 2);
}

TEST_F(ThreadedConnectionPool, TimedOutCallClosesItsConnection) {
  net::HttpClientOptions options;
  options.requestTimeout = std::chrono::milliseconds(300);
  MakeClient(options);
  EXPECT_EQ(Call("echo"), "1");
  EXPECT_EQ(Call("silent"), "NetworkError time-out");
  EXPECT_TRUE(PumpUntil([&] { return server.ConnectionsEndedByTheClient() == 1; }));
  EXPECT_EQ(Call("echo"), "2");
}

TEST_F(ThreadedConnectionPool, ResetBeforeAnyAnswerOnAReusedConnectionIsSentOnceMoreOnANewOne) {
  MakeClient();
  EXPECT_EQ(Call("echo"), "1");
  EXPECT_EQ(Call("reset_once"), "2");
  EXPECT_EQ(server.RequestsFor("reset_once"), 2);
  EXPECT_EQ(server.ConnectionsAccepted(), 2);
}

TEST_F(ThreadedConnectionPool, EndOfStreamBeforeAnyAnswerIsNotSentAgain) {
  MakeClient();
  EXPECT_EQ(Call("echo"), "1");
  // The server may have read the request and acted on it: the call fails instead.
  EXPECT_EQ(Call("drop_once").rfind("NetworkError no answer", 0), 0u);
  EXPECT_EQ(server.RequestsFor("drop_once"), 1);
  EXPECT_EQ(Call("echo"), "2");
}

TEST_F(ThreadedConnectionPool, IdleConnectionIsClosedAfterTheIdleTime) {
  net::HttpClientOptions options;
  options.idleConnectionTime = std::chrono::milliseconds(50);
  MakeClient(options);
  EXPECT_EQ(Call("echo"), "1");
  EXPECT_TRUE(PumpUntil([&] { return server.ConnectionsEndedByTheClient() == 1; }));
  EXPECT_EQ(Call("echo"), "2");
}

TEST_F(ThreadedConnectionPool, CallsBeyondTheIdleConnectionsOpenNewOnesBesideThem) {
  MakeClient();
  server.HoldUntil(8);
  EXPECT_EQ(CallTogether("hold", 8).size(), 8u);
  // Eight go out on the kept-alive connections from the main thread, eight on new ones from
  // the I/O thread, and no answer comes before all sixteen are in.
  server.HoldUntil(16);
  std::vector<std::string> outcomes = CallTogether("hold", 16);
  std::vector<int> numbers;
  for (const std::string& outcome : outcomes) numbers.push_back(std::atoi(outcome.c_str()));
  std::sort(numbers.begin(), numbers.end());
  for (int i = 0; i < 16; ++i) EXPECT_EQ(numbers[i], i + 1) << outcomes[i];
  EXPECT_EQ(server.ConnectionsAccepted(), 16);
}

TEST_F(ThreadedConnectionPool, DestroyingTheClientDuringACallOnAKeptAliveConnectionEndsIt) {
  MakeClient();
  EXPECT_EQ(Call("echo"), "1");
  auto task = client->RpcAsync(session, "silent");
  task.Start();
  client.reset();
  ASSERT_TRUE(Finish(task));
  EXPECT_EQ(Outcome(task), "NetworkError client is closed");
}

TEST_F(ThreadedConnectionPool, DestroyingTheClientClosesItsIdleConnections) {
  MakeClient();
  server.HoldUntil(2);
  EXPECT_EQ(CallTogether("hold", 2).size(), 2u);
  client.reset();
  EXPECT_TRUE(PumpUntil([&] { return server.ConnectionsEndedByTheClient() == 2; }));
}

}  // namespace
