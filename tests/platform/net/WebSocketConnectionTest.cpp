/*
 * Drives a net::Socket against a scripted server in the same process and checks the frames it
 * sends, how its tasks end and which events it raises. Serve starts the server before Open builds
 * the client, which needs the port, and Open subscribes the event log before the test connects.
 * Scripts run on the server's thread, so data they share with a test body is guarded by a mutex.
 * Scripts that should keep the connection up end in a Read loop, which returns once the client has
 * gone.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <mutex>

#include "platform/net/HttpClient.h"
#include "platform/net/WebSocketConnection.h"
#include "tests/platform/net/ScriptedWebSocketServer.h"
#include "tests/platform/net/SilentPort.h"
#include "tests/support/NetworkTest.h"

namespace {

using net_test::ScriptedWebSocketServer;
using Peer = ScriptedWebSocketServer::Peer;
using testing_support::ErrorOf;

// The events one socket raised, in the order they came.
struct Events {
  // Guards seen, since the socket may raise an event on another thread while the test reads the
  // list.
  std::mutex mutex;
  std::vector<std::string> seen;

  static std::shared_ptr<Events> On(net::Socket& socket) {
    auto events = std::make_shared<Events>();
    // Each handler holds its own shared_ptr to the log, so the log lives as long as a handler that
    // could still write to it, even if the fixture has let go of it.
    auto note = [events](std::string what) {
      std::lock_guard lock(events->mutex);
      events->seen.push_back(std::move(what));
    };
    socket.Connected.Add([note] { note("connected"); });
    socket.Closed.Add([note] { note("closed"); });
    socket.ReceivedError.Add([note](const std::string& e) { note("error: " + e); });
    socket.ReceivedChannelMessage.Add(
        [note](const net::ChannelMessage& m) { note("message: " + m.Content); });
    socket.ReceivedNotification.Add([note](const net::Notification& n) { note("notification: " + n.Id); });
    return events;
  }
  std::vector<std::string> Seen() {
    std::lock_guard lock(mutex);
    return seen;
  }
};

// A connection that ended gives an empty object instead of a parse of nothing.
boost::json::object Frame(const std::optional<std::string>& text) {
  return text ? boost::json::parse(*text).as_object() : boost::json::object{};
}

class WebSocketConnectionTest : public testing_support::NetworkTest {
 protected:
  // Starts the scripted server and a client and socket for it.
  void Serve(ScriptedWebSocketServer::Script script,
             std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    // The port is bound in the server's constructor, so it is valid on the next line and a client
    // may connect even before the server's thread reaches its accept.
    server = std::make_unique<ScriptedWebSocketServer>(std::move(script));
    Open(server->port(), timeout);
  }
  void Open(int port, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    net::HttpClientOptions options;
    options.requestTimeout = timeout;
    client = std::make_unique<net::HttpClient>("http", "127.0.0.1", port, "key", options);
    socket = client->NewSocket();
    events = Events::On(*socket);
  }
  void Connect(bool appearOnline = true, std::string lang = "en") {
    auto task = socket->ConnectAsync(session, appearOnline, 10, std::move(lang));
    ASSERT_TRUE(Finish(task));
    ASSERT_EQ(ErrorOf(task), "no error");
  }
  template <class T>
  std::string Outcome(engine::Task<T> task) {
    // A task that hangs gives a text of its own, so the comparison in the test fails with a
    // readable message. A task that succeeds gives "no error".
    if (!Finish(task)) return "never ended";
    return ErrorOf(task);
  }

  net::SessionPtr session = [] {
    auto s = std::make_shared<net::Session>();
    s->AuthToken = "socket-token";
    return s;
  }();
  // The server goes last: the client's end is what ends its script.
  std::unique_ptr<ScriptedWebSocketServer> server;
  std::unique_ptr<net::HttpClient> client;
  std::shared_ptr<net::Socket> socket;
  std::shared_ptr<Events> events;
};

// The space in "pt BR" has to arrive as %20, and the session's AuthToken as a bearer header rather
// than in the target. The server stores both before it completes the handshake, so they can be
// read as soon as Connect returns. Closing from the client's side raises Closed too.
TEST_F(WebSocketConnectionTest, UpgradeCarriesTheTokenStatusAndLanguage) {
  Serve([](Peer& peer) {
    while (peer.Read()) {
    }
  });
  Connect(false, "pt BR");
  EXPECT_TRUE(socket->IsConnected());
  EXPECT_EQ(server->upgradeTarget(), "/v1/socket?status=false&lang=pt%20BR");
  EXPECT_EQ(server->upgradeAuthorization(), "Bearer socket-token");
  auto close = socket->CloseAsync();
  ASSERT_TRUE(Finish(close));
  EXPECT_EQ(events->Seen(), (std::vector<std::string>{"connected", "closed"}));
}

TEST_F(WebSocketConnectionTest, AnswersFindTheirRequestsByCidInAnyOrder) {
  std::mutex mutex;
  std::vector<boost::json::object> requests;
  Serve([&](Peer& peer) {
    // Both requests are read before either is answered, so both are pending at once and the
    // answers can come in reverse order.
    const auto join = Frame(peer.Read());
    const auto write = Frame(peer.Read());
    {
      std::lock_guard lock(mutex);
      requests = {join, write};
    }
    // The later request is answered first.
    peer.Send(boost::json::serialize(boost::json::object{
        {"cid", write.at("cid")},
        {"channel_message_ack", {{"channel_id", "2.General"}, {"message_id", "m-9"}, {"username", "ann"}}}}));
    peer.Send(boost::json::serialize(boost::json::object{
        {"cid", join.at("cid")}, {"channel", {{"id", "2.General"}, {"room_name", "General"}}}}));
    while (peer.Read()) {
    }
  });
  Connect();
  auto join = socket->JoinChatAsync("General", net::ChannelType::Room, true, false);
  auto write = socket->WriteChatMessageAsync("2.General", R"({"message":"hi"})");
  join.Start();
  write.Start();
  // The two tasks are waited for together: the server stays silent until it has both frames, so
  // waiting for the join before starting the write would stall.
  ASSERT_TRUE(PumpUntil([&] { return join.IsDone() && write.IsDone(); }));
  EXPECT_EQ(join.Result().RoomName, "General");
  EXPECT_EQ(write.Result().MessageId, "m-9");

  std::lock_guard lock(mutex);
  ASSERT_EQ(requests.size(), 2u);
  // The cids count up from "1" in the order the tasks were started. The message content travels as
  // a string that holds JSON, hence the escaped quotes in the second frame.
  EXPECT_EQ(requests[0], boost::json::parse(R"({"cid":"1","channel_join":{"target":"General","type":1,)"
                                            R"("persistence":true,"hidden":false}})"));
  EXPECT_EQ(requests[1], boost::json::parse(R"({"cid":"2","channel_message_send":{"channel_id":"2.General",)"
                                            R"("content":"{\"message\":\"hi\"}"}})"));
}

TEST_F(WebSocketConnectionTest, ErrorAnswerFailsItsRequestWithTheServersMessage) {
  Serve([](Peer& peer) {
    const auto join = Frame(peer.Read());
    // The cid ties this error to the join, so it fails that task. An error frame without a cid
    // belongs to no request and raises ReceivedError, as the test of pushes shows.
    peer.Send(boost::json::serialize(boost::json::object{
        {"cid", join.at("cid")}, {"error", {{"code", 3}, {"message", "Bad room name."}}}}));
    while (peer.Read()) {
    }
  });
  Connect();
  EXPECT_EQ(Outcome(socket->JoinChatAsync("", net::ChannelType::Room, true, false)),
            "SocketError Bad room name.");
  EXPECT_TRUE(socket->IsConnected()) << "a refused request leaves the connection up";
}

// Six entries are expected from six frames and the connect. One notifications frame yields two
// events, the presence frame has no subscriber in Events, and the answer to the unknown cid "77"
// leaves no trace. The text that is not JSON is reported as an error but does not end the
// connection, since the chat message after it still arrives. That message is sent last, so once it
// is logged the earlier frames have been handled.
TEST_F(WebSocketConnectionTest, ThreadedPushesRaiseTheirEventsInOrderOnTheIoThread) {
  Serve([](Peer& peer) {
    peer.Send(R"({"notifications":{"notifications":[{"id":"n1","code":-1},{"id":"n2","code":1}]}})");
    peer.Send(R"({"channel_presence_event":{"channel_id":"2.General","joins":[],"leaves":[]}})");
    peer.Send(R"({"cid":"77","channel":{"id":"2.x"}})");  // nobody asked: ignored
    peer.Send(R"({"error":{"code":3,"message":"Frame not understood."}})");
    peer.Send("not json");
    peer.Send(R"({"channel_message":{"channel_id":"2.General","content":"{\"message\":\"hi\"}"}})");
    while (peer.Read()) {
    }
  });
  Connect();
  ASSERT_TRUE(PumpUntil([&] { return events->Seen().size() == 6; }));
  EXPECT_EQ(events->Seen(),
            (std::vector<std::string>{
                "connected", "notification: n1", "notification: n2", "error: Frame not understood.",
                "error: the server sent a frame that is not a JSON object", R"(message: {"message":"hi"})"}));
}

TEST_F(WebSocketConnectionTest, RequestWithoutAnswerTimesOut) {
  Serve(
      [](Peer& peer) {
        while (peer.Read()) {
        }
      },
      std::chrono::milliseconds(50));
  Connect();
  // The script reads the request and stays silent, so the 50 ms set through Serve run out. Only
  // the request fails; the connection stays up.
  EXPECT_EQ(Outcome(socket->LeaveChatAsync("2.General")), "SocketError socket request timed out");
  EXPECT_TRUE(socket->IsConnected());
}

class WebSocketConnectionLoss : public WebSocketConnectionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WebSocketConnectionLoss, ThreadedFailsWaitingRequestsAndRaisesClosedOnce) {
  const bool cleanClose = GetParam();
  Serve([cleanClose](Peer& peer) {
    // Waiting for the request first makes sure it is pending when the connection ends.
    peer.Read();  // the request, left unanswered
    cleanClose ? peer.Close() : peer.Drop();
  });
  Connect();
  // A close handshake and a dropped connection look the same to the caller: the waiting request
  // fails with "socket closed" and Closed is raised once. A request made afterwards fails with a
  // different text, "socket is not connected".
  EXPECT_EQ(Outcome(socket->WriteChatMessageAsync("2.General", "{}")), "SocketError socket closed");
  // Waits for the state itself, because the failed request alone does not show that the socket has
  // finished closing.
  ASSERT_TRUE(PumpUntil([&] { return !socket->IsConnected(); }));
  EXPECT_EQ(events->Seen(), (std::vector<std::string>{"connected", "closed"}));
  EXPECT_EQ(Outcome(socket->WriteChatMessageAsync("2.General", "{}")), "SocketError socket is not connected");
}

INSTANTIATE_TEST_SUITE_P(Cases, WebSocketConnectionLoss, ::testing::Bool(), [](const auto& testCase) {
  return testCase.param ? "CloseHandshake" : "DroppedConnection";
});

// Destroying the socket differs from CloseAsync: the server still gets a close handshake and the
// pending request still fails, but Closed is not raised, so the log ends at "connected".
TEST_F(WebSocketConnectionTest, ThreadedDestroyingAConnectedSocketClosesCleanlyAndRaisesNothing) {
  std::mutex mutex;
  bool clean = false;
  bool ended = false;
  Serve([&](Peer& peer) {
    while (peer.Read()) {
    }
    std::lock_guard lock(mutex);
    clean = peer.ClosedCleanly();
    ended = true;
  });
  Connect();
  auto waiting = socket->LeaveChatAsync("2.General");
  waiting.Start();
  // Drops the fixture's reference while the request is pending; the task is held separately and
  // can still be finished and asked for its error.
  socket.reset();
  ASSERT_TRUE(Finish(waiting));
  EXPECT_EQ(ErrorOf(waiting), "SocketError socket closed");
  // The script notes the outcome on the server's thread, some time after the client has gone, so
  // clean may be read only once ended is set.
  ASSERT_TRUE(PumpUntil([&] {
    std::lock_guard lock(mutex);
    return ended;
  }));
  std::lock_guard lock(mutex);
  EXPECT_TRUE(clean) << "the server saw a close handshake";
  EXPECT_EQ(events->Seen(), (std::vector<std::string>{"connected"}));
}

TEST_F(WebSocketConnectionTest, UpgradeThatNeverCompletesTimesOut) {
  // The system completes the TCP connection through the backlog, so the connect itself succeeds
  // and it is the unanswered upgrade that runs into the 50 ms. The failure is a NetworkError, not
  // a SocketError, and neither Connected nor Closed is raised.
  net_test::SilentPort silent;
  Open(silent.port(), std::chrono::milliseconds(50));
  EXPECT_EQ(Outcome(socket->ConnectAsync(session, true, 0, "en")), "NetworkError socket connect time-out");
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_TRUE(events->Seen().empty());
}

}  // namespace
