// The real client and socket against the dev server on loopback: what unit tests with the
// fake cannot show, end to end over HTTP, WebSocket and TLS.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/net/Socket.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/TestCertificates.h"
#include "tools/devserver/DevServer.h"

namespace {

using testing_support::ErrorOf;

// The server and the clients made here share this key.
constexpr const char* kServerKey = "integration-key";

// Faults are switched on for each server because several tests script failures through SetFault.
// The TLS identity is set only on request; without it the server speaks plain HTTP.
devserver::DevServer::Options ServerOptions(bool tls = false) {
  devserver::DevServer::Options options;
  options.faults = true;
  options.serverKey = kServerKey;
  if (tls) {
    const auto& certificates = testing_support::GetTestCertificates();
    options.tls = devserver::TlsIdentity{certificates.serverCertificatePem, certificates.serverPrivateKeyPem};
  }
  return options;
}

// What a socket's events delivered, recorded from the I/O thread.
struct Heard {
  // Guards the fields below: the socket's handlers write them from another thread while the test
  // reads them through Read.
  std::mutex mutex;
  std::vector<net::ChannelMessage> messages;
  std::vector<net::Notification> notifications;
  std::vector<std::string> errors;
  int connected = 0;
  int closed = 0;
  // Becomes true once an event has run on the thread that called On, and stays true from then on.
  bool onMainThread = false;

  // Call this on the test's main thread, as the calling thread's id is what onMainThread is
  // measured against. Attach it before ConnectAsync if the Connected event matters, because a
  // recorder added later does not see it. The handlers share ownership of the record, so it stays
  // readable after the socket is gone.
  static std::shared_ptr<Heard> On(net::Socket& socket) {
    auto heard = std::make_shared<Heard>();
    const auto mainThread = std::this_thread::get_id();
    // Each handler holds a copy of this helper. It takes the lock before it runs the recording
    // step, so that step must not lock the mutex again.
    auto note = [heard, mainThread](auto&& record) {
      std::lock_guard lock(heard->mutex);
      heard->onMainThread |= std::this_thread::get_id() == mainThread;
      record(*heard);
    };
    socket.Connected.Add([note] { note([](Heard& h) { ++h.connected; }); });
    socket.Closed.Add([note] { note([](Heard& h) { ++h.closed; }); });
    socket.ReceivedChannelMessage.Add(
        [note](const net::ChannelMessage& m) { note([&m](Heard& h) { h.messages.push_back(m); }); });
    socket.ReceivedNotification.Add(
        [note](const net::Notification& n) { note([&n](Heard& h) { h.notifications.push_back(n); }); });
    socket.ReceivedError.Add(
        [note](const std::string& e) { note([&e](Heard& h) { h.errors.push_back(e); }); });
    return heard;
  }
  // Runs the callback under the lock and returns its result by value, so no reference to a guarded
  // field gets out. The mutex is not recursive: calling Read on the same record from inside the
  // callback would deadlock.
  template <class F>
  auto Read(F&& read) {
    std::lock_guard lock(mutex);
    return read(*this);
  }
};

// One fresh server and one client for each test. Work goes through Await when it should succeed
// and through FailureOf when the error text is what is being tested.
class ClientIntegration : public testing_support::NetworkTest {
 protected:
  explicit ClientIntegration(bool tls = false) : server(ServerOptions(tls)) {
    // The server has to be started first, since NewClient reads its port.
    server.Start();
    client = NewClient();
  }
  // The body of the destructor runs before the members are destroyed, so the server stops while
  // the client still exists, unless a test has already released it.
  ~ClientIntegration() override { server.Stop(); }

  // Clients get zero retries by default, so a failed attempt is reported at once instead of being
  // hidden by a later one. Tests about retrying pass their own configuration with the call.
  // Without caFile the option stays unset.
  std::unique_ptr<net::HttpClient> NewClient(const std::string& scheme = "http",
                                             const std::string& host = "127.0.0.1",
                                             std::optional<std::string> caFile = std::nullopt) {
    net::HttpClientOptions options;
    options.caFile = std::move(caFile);
    auto made = std::make_unique<net::HttpClient>(scheme, host, server.port(), kServerKey, options);
    made->GlobalRetryConfiguration.maxRetries = 0;
    return made;
  }

  // Throws on a timeout because the ASSERT macros cannot be used in a function that returns a
  // value; GoogleTest reports the exception as a failure of the test.
  template <class T>
  T Await(engine::Task<T> task) {
    if (!Finish(task)) throw std::runtime_error("the call never ended");
    return task.Result();
  }
  // A timeout gets a text of its own, so it cannot be mistaken for the error a test expects.
  template <class T>
  std::string FailureOf(engine::Task<T> task) {
    if (!Finish(task)) return "never ended";
    return ErrorOf(task);
  }

  // The last argument lets the sign-in create the account if the device id is new.
  net::SessionPtr SignIn(net::Client& on, const std::string& deviceId, const std::string& username) {
    return Await(on.AuthenticateDeviceAsync(deviceId, username, true));
  }
  // The socket is already connected when it is returned, so a recorder attached afterwards counts
  // later events only.
  std::shared_ptr<net::Socket> Connected(net::Client& on, const net::SessionPtr& session) {
    std::shared_ptr<net::Socket> socket = on.NewSocket();
    Await(socket->ConnectAsync(session, true, 10, "en"));
    return socket;
  }
  // The base delay of 1 ms keeps the retrying tests quick. The listener writes through a raw
  // pointer, so the vector must outlive the call that uses this configuration.
  static net::RetryConfiguration Retries(int maxRetries, std::vector<int>* heard) {
    net::RetryConfiguration retry;
    retry.baseDelayMs = 1;
    retry.maxRetries = maxRetries;
    retry.listener = [heard](int attempt) { heard->push_back(attempt); };
    return retry;
  }

  // Declared before the client, so it is destroyed after it.
  devserver::DevServer server;
  std::unique_ptr<net::HttpClient> client;
};

TEST_F(ClientIntegration, DeviceSignInMakesTheAccountOnceAndFindsItAfterwards) {
  const net::SessionPtr made = Await(client->AuthenticateDeviceAsync("device-ann", "ann", true));
  EXPECT_TRUE(made->Created);
  EXPECT_EQ(made->Username, "ann");
  EXPECT_FALSE(made->UserId.empty());
  EXPECT_FALSE(made->AuthToken.empty());
  EXPECT_GT(made->ExpireTime, made->CreateTime);

  // Creation is not allowed here, so the call can succeed only by finding the account made above.
  const net::SessionPtr found = Await(client->AuthenticateDeviceAsync("device-ann", "ann", false));
  EXPECT_FALSE(found->Created);
  EXPECT_EQ(found->UserId, made->UserId);

  EXPECT_EQ(FailureOf(client->AuthenticateDeviceAsync("device-nobody", "", false)),
            "ApiError 404/5 User account not found.");
}

TEST_F(ClientIntegration, ServerFunctionGetsThePayloadOrNoneAndAnswersInKind) {
  std::mutex mutex;
  std::vector<std::optional<std::string>> seen;
  // The function captures two locals by reference while the server outlives them. That holds up
  // because each call is awaited before the test returns.
  server.RegisterFunction("echo", [&](const devserver::CallContext& call) {
    std::lock_guard lock(mutex);
    seen.push_back(call.payload);
    return call.payload;
  });
  const net::SessionPtr session = SignIn(*client, "device-ann", "ann");

  // Three inputs that must stay distinct on the way there and back: a JSON text, an empty string
  // and no payload at all.
  const auto withPayload = Await(client->RpcAsync(session, "echo", R"({"level":3})"));
  const auto empty = Await(client->RpcAsync(session, "echo", ""));
  const auto without = Await(client->RpcAsync(session, "echo"));
  // Stops the test before an empty reply is dereferenced below.
  ASSERT_TRUE(withPayload && empty && without);
  EXPECT_EQ(withPayload->Id, "echo");
  EXPECT_EQ(withPayload->Payload, std::optional<std::string>(R"({"level":3})"));
  EXPECT_EQ(empty->Payload, std::optional<std::string>(""));
  EXPECT_EQ(without->Payload, std::nullopt);
  std::lock_guard lock(mutex);
  EXPECT_EQ(seen, (std::vector<std::optional<std::string>>{R"({"level":3})", "", std::nullopt}));
}

TEST_F(ClientIntegration, RefusalCarriesTheServersMessageAndIsNotRetried) {
  const net::SessionPtr session = SignIn(*client, "device-ann", "ann");
  // The fault is good for one call while three retries are allowed. If a refusal were retried, the
  // second attempt would succeed and the expected error would be missing.
  server.SetFault("buy_item", devserver::Fault::Refuse(400, 3, "Not enough gold.").Times(1));
  std::vector<int> heard;
  EXPECT_EQ(FailureOf(client->RpcAsync(session, "buy_item", "{}", Retries(3, &heard))),
            "ApiError 400/3 Not enough gold.");
  EXPECT_TRUE(heard.empty());
}

TEST_F(ClientIntegration, DroppedConnectionIsANetworkError) {
  const net::SessionPtr session = SignIn(*client, "device-ann", "ann");
  server.SetFault("get_lastest_version", devserver::Fault::Of(devserver::FaultMode::Drop));
  const std::string failure = FailureOf(client->RpcAsync(session, "get_lastest_version"));
  // rfind with position 0 tests for a prefix. The rest of the message is left open, as it may
  // depend on how the connection broke.
  EXPECT_EQ(failure.rfind("NetworkError ", 0), 0u) << failure;
}

TEST_F(ClientIntegration, ZeroRetriesMakeExactlyOneAttempt) {
  const net::SessionPtr session = SignIn(*client, "device-ann", "ann");
  server.SetFault("get_lastest_version", devserver::Fault::Of(devserver::FaultMode::Drop).Times(1));
  std::vector<int> heard;
  const std::string failure =
      FailureOf(client->RpcAsync(session, "get_lastest_version", std::nullopt, Retries(0, &heard)));
  EXPECT_EQ(failure.rfind("NetworkError ", 0), 0u) << failure;
  // The listener is told about retries, not about the first attempt, so with none allowed it hears
  // nothing.
  EXPECT_TRUE(heard.empty());
  // The one drop was used up by that one attempt: the next call goes through.
  EXPECT_TRUE(
      Await(client->RpcAsync(session, "get_lastest_version", std::nullopt, Retries(0, &heard))).has_value());
}

TEST_F(ClientIntegration, RetriesCarryACallPastDroppedConnections) {
  const net::SessionPtr session = SignIn(*client, "device-ann", "ann");
  // Two drops against three allowed retries: the first attempt and retry 1 fail, retry 2 succeeds.
  // The listener therefore hears 1 and 2, and the third retry is never used.
  server.SetFault("get_lastest_version", devserver::Fault::Of(devserver::FaultMode::Drop).Times(2));
  std::vector<int> heard;
  const auto reply =
      Await(client->RpcAsync(session, "get_lastest_version", std::nullopt, Retries(3, &heard)));
  ASSERT_TRUE(reply.has_value());
  EXPECT_TRUE(reply->Payload.has_value());
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST_F(ClientIntegration, ExpiredSessionIsRefreshedInPlaceBeforeTheCall) {
  server.SetSessionLifetime(0, 3600);  // tokens made now are expired at once
  const net::SessionPtr session = SignIn(*client, "device-ann", "ann");
  const std::string expiredToken = session->AuthToken;
  // Raised again before the refresh; otherwise the replacement token would be expired as soon as
  // it was made.
  server.SetSessionLifetime(3600, 86400);

  // With refreshing off the expired token is refused. This proves that the later success comes
  // from the refresh and not from a token that was still good.
  client->AutoRefreshSession = false;
  const std::string refused = FailureOf(client->RpcAsync(session, "get_lastest_version"));
  EXPECT_EQ(refused.rfind("ApiError 401/16", 0), 0u) << refused;

  client->AutoRefreshSession = true;
  EXPECT_TRUE(Await(client->RpcAsync(session, "get_lastest_version")).has_value());
  EXPECT_NE(session->AuthToken, expiredToken) << "the caller's session holds the new token";
  // The new token lives 3600 seconds, so asking for more than 3000 leaves about 600 seconds for a
  // slow run.
  EXPECT_GT(session->ExpireTime, net::UnixNow() + 3000);
}

TEST_F(ClientIntegration, FriendsAndNotificationsAreListedAndChanged) {
  const net::SessionPtr ann = SignIn(*client, "device-ann", "ann");
  const net::SessionPtr bob = SignIn(*client, "device-bob", "bob");
  // The friendship is stored with state 0, which is why the listing filtered by state 1 further
  // down is empty while the unfiltered one finds bob.
  server.SetFriendship(ann->UserId, bob->UserId, 0);

  const net::FriendList friends = Await(client->ListFriendsAsync(ann, std::nullopt, 10, ""));
  ASSERT_EQ(friends.Friends.size(), 1u);
  EXPECT_EQ(friends.Friends[0].user.Id, bob->UserId);
  EXPECT_EQ(friends.Friends[0].user.Username, "bob");
  EXPECT_EQ(friends.Friends[0].State, 0);
  EXPECT_EQ(Await(client->ListFriendsAsync(ann, 1, 10, "")).Friends.size(), 0u) << "state filters";
  // Removes by username alone; the list of ids is left empty.
  Await(client->DeleteFriendsAsync(ann, {}, {"bob"}));
  EXPECT_TRUE(Await(client->ListFriendsAsync(ann, std::nullopt, 10, "")).Friends.empty());

  devserver::Notification gift;
  gift.subject = "A gift";
  gift.content = R"({"gold":5})";
  gift.code = 7;
  gift.senderId = bob->UserId;
  // The id is assigned by the server, so it is kept here to compare with the listing and to delete
  // by.
  const std::string id = server.PushNotification(ann->UserId, gift);
  const net::NotificationList listed = Await(client->ListNotificationsAsync(ann, 10, ""));
  ASSERT_EQ(listed.Notifications.size(), 1u);
  EXPECT_EQ(listed.Notifications[0].Id, id);
  EXPECT_EQ(listed.Notifications[0].Subject, "A gift");
  EXPECT_EQ(listed.Notifications[0].Content, R"({"gold":5})");
  EXPECT_EQ(listed.Notifications[0].Code, 7);
  EXPECT_EQ(listed.Notifications[0].SenderId, bob->UserId);
  Await(client->DeleteNotificationsAsync(ann, {id}));
  EXPECT_TRUE(Await(client->ListNotificationsAsync(ann, 10, "")).Notifications.empty());
}

TEST_F(ClientIntegration, LinkedPlayGamesIdSignsIntoTheSameAccount) {
  const net::SessionPtr ann = SignIn(*client, "device-ann", "ann");
  Await(client->LinkPlayGamesAsync(ann, "player-ann"));
  // Creation is off and this id has not signed in before, so only the link made above can lead to
  // an account.
  const net::SessionPtr again = Await(client->AuthenticatePlayGamesAsync("player-ann", "", false));
  EXPECT_EQ(again->UserId, ann->UserId);
  const net::SessionPtr bob = SignIn(*client, "device-bob", "bob");
  // The id already belongs to ann, so linking it to a second account is refused instead of moving
  // it.
  EXPECT_EQ(FailureOf(client->LinkPlayGamesAsync(bob, "player-ann")),
            "ApiError 409/6 Play Games ID is already in use.");
}

TEST_F(ClientIntegration, ThreadedChatBetweenTwoClientsThroughTheSocket) {
  auto bobClient = NewClient();
  const net::SessionPtr ann = SignIn(*client, "device-ann", "ann");
  const net::SessionPtr bob = SignIn(*bobClient, "device-bob", "bob");
  std::shared_ptr<net::Socket> annSocket = client->NewSocket();
  std::shared_ptr<net::Socket> bobSocket = bobClient->NewSocket();
  // Both recorders are attached before connecting, since the test ends by checking that ann's
  // socket reported exactly one connection.
  auto annHeard = Heard::On(*annSocket);
  auto bobHeard = Heard::On(*bobSocket);
  Await(annSocket->ConnectAsync(ann, true, 10, "en"));
  Await(bobSocket->ConnectAsync(bob, true, 10, "en"));
  EXPECT_TRUE(annSocket->IsConnected());

  const net::Channel annGeneral =
      Await(annSocket->JoinChatAsync("General", net::ChannelType::Room, true, false));
  const net::Channel bobGeneral =
      Await(bobSocket->JoinChatAsync("General", net::ChannelType::Room, true, false));
  // A room's channel id is built from its name, so both clients get the same one without
  // exchanging anything.
  EXPECT_EQ(annGeneral.Id, "2.General");
  EXPECT_EQ(bobGeneral.Id, "2.General");
  EXPECT_EQ(annGeneral.RoomName, "General");
  EXPECT_EQ(annGeneral.Self.UserId, ann->UserId);

  // The escaped quotes check that the content survives being wrapped in another layer of JSON and
  // comes back unchanged.
  const net::ChannelMessageAck ack =
      Await(annSocket->WriteChatMessageAsync("2.General", R"({"message":"hi \"all\""})"));
  EXPECT_EQ(ack.ChannelId, "2.General");
  EXPECT_FALSE(ack.MessageId.empty());
  // The sender receives its own message as well, so each side waits for one. The acknowledgement
  // does not say that the broadcast has reached either recorder, hence the wait.
  ASSERT_TRUE(PumpUntil([&] {
    return annHeard->Read([](Heard& h) { return h.messages.size(); }) == 1 &&
           bobHeard->Read([](Heard& h) { return h.messages.size(); }) == 1;
  }));
  for (const auto& heard : {annHeard, bobHeard}) {
    // Reading index 0 is allowed because the wait above has already seen one message on each side.
    heard->Read([&](Heard& h) {
      EXPECT_EQ(h.messages[0].Content, R"({"message":"hi \"all\""})");
      EXPECT_EQ(h.messages[0].SenderId, ann->UserId);
      EXPECT_EQ(h.messages[0].ChannelId, "2.General");
      return 0;
    });
  }

  // A direct room: both reach the same channel, and the other side hears the request.
  const net::Channel direct =
      Await(bobSocket->JoinChatAsync(ann->UserId, net::ChannelType::DirectMessage, true, false));
  // The smaller user id comes first, so the channel id does not depend on who joins: users "a" and
  // "b" share "4.a.b" either way. The two names refer to strings inside the sessions, which live
  // to the end of the test.
  const auto [lower, higher] = std::minmax(ann->UserId, bob->UserId);
  EXPECT_EQ(direct.Id, "4." + lower + "." + higher);
  // Only bob has joined; ann learns of it through a notification, which may arrive after bob's
  // call has ended.
  ASSERT_TRUE(PumpUntil([&] { return annHeard->Read([](Heard& h) { return !h.notifications.empty(); }); }));
  annHeard->Read([&](Heard& h) {
    EXPECT_EQ(h.notifications[0].Code, -1);
    EXPECT_EQ(h.notifications[0].SenderId, bob->UserId);
    return 0;
  });
  // Asked with bob's session on ann's client: the session passed in decides who is calling, not
  // the client that made it.
  const net::ChannelMessageList history =
      Await(client->ListChannelMessagesAsync(bob, "2.General", 10, false, ""));
  ASSERT_EQ(history.Messages.size(), 1u);
  EXPECT_EQ(history.Messages[0].Content, R"({"message":"hi \"all\""})");
  EXPECT_EQ(history.Messages[0].MessageId, ack.MessageId);
  Await(annSocket->LeaveChatAsync("2.General"));

  EXPECT_EQ(annHeard->Read([](Heard& h) { return h.connected; }), 1);
  EXPECT_FALSE(annHeard->Read([](Heard& h) { return h.onMainThread; })) << "events come from the I/O thread";
  EXPECT_TRUE(annHeard->Read([](Heard& h) { return h.errors.empty(); }));
}

TEST_F(ClientIntegration, SocketUpgradeWithoutAValidTokenIsRefused) {
  auto bogus = std::make_shared<net::Session>();
  bogus->AuthToken = "not-a-token";
  std::shared_ptr<net::Socket> socket = client->NewSocket();
  const std::string refused = FailureOf(socket->ConnectAsync(bogus, true, 10, "en"));
  EXPECT_EQ(refused.rfind("ApiError 401/16", 0), 0u) << refused;
  EXPECT_FALSE(socket->IsConnected());
  // A null session fails with its own text, distinct from the server's refusal of a bad token.
  EXPECT_EQ(FailureOf(socket->ConnectAsync(nullptr, true, 10, "en")), "NetworkError no session");
}

TEST_F(ClientIntegration, ThreadedClosedSocketRaisesClosedOnceAndRefusesRequests) {
  const net::SessionPtr ann = SignIn(*client, "device-ann", "ann");
  std::shared_ptr<net::Socket> socket = client->NewSocket();
  auto heard = Heard::On(*socket);
  Await(socket->ConnectAsync(ann, false, 10, "en"));
  Await(socket->CloseAsync());
  EXPECT_FALSE(socket->IsConnected());
  // Read without pumping, so this also checks that Closed has been raised by the time CloseAsync
  // ends.
  EXPECT_EQ(heard->Read([](Heard& h) { return h.closed; }), 1);
  EXPECT_EQ(FailureOf(socket->WriteChatMessageAsync("2.General", "{}")),
            "SocketError socket is not connected");
  Await(socket->CloseAsync());
  EXPECT_EQ(heard->Read([](Heard& h) { return h.closed; }), 1) << "closing twice raises nothing more";

  // The same socket connects again.
  Await(socket->ConnectAsync(ann, false, 10, "en"));
  EXPECT_TRUE(socket->IsConnected());
  // The handlers stay attached across the reconnect, so the count goes from 1 to 2.
  EXPECT_EQ(heard->Read([](Heard& h) { return h.connected; }), 2);
}

TEST_F(ClientIntegration, ThreadedServerGoingAwayClosesTheSocket) {
  const net::SessionPtr ann = SignIn(*client, "device-ann", "ann");
  std::shared_ptr<net::Socket> socket = client->NewSocket();
  auto heard = Heard::On(*socket);
  Await(socket->ConnectAsync(ann, true, 10, "en"));
  Await(socket->JoinChatAsync("General", net::ChannelType::Room, true, false));
  // The fixture's destructor calls Stop again afterwards, so Stop has to accept being called on a
  // stopped server.
  server.Stop();
  // Nothing the test awaits marks the moment the client notices the loss, so it pumps until the
  // event has been recorded.
  ASSERT_TRUE(PumpUntil([&] { return heard->Read([](Heard& h) { return h.closed; }) == 1; }));
  EXPECT_FALSE(socket->IsConnected());
  EXPECT_EQ(FailureOf(socket->JoinChatAsync("General", net::ChannelType::Room, true, false)),
            "SocketError socket is not connected");
}

TEST_F(ClientIntegration, ThreadedSocketAndClientMayGoInEitherOrderWhileConnected) {
  const net::SessionPtr ann = SignIn(*client, "device-ann", "ann");
  {
    std::shared_ptr<net::Socket> socket = Connected(*client, ann);
    // Attached after connecting, which is enough here because only closings are counted.
    auto heard = Heard::On(*socket);
    socket.reset();  // closes in the background; raises nothing on a socket that is gone
    EXPECT_EQ(heard->Read([](Heard& h) { return h.closed; }), 0);
  }
  std::shared_ptr<net::Socket> outliving = Connected(*client, ann);
  auto heard = Heard::On(*outliving);
  client.reset();  // the I/O thread ends; the socket it leaves behind is closed
  // Checked straight after the reset with no pumping: the client must have closed its sockets by
  // the time its destructor returns.
  EXPECT_EQ(heard->Read([](Heard& h) { return h.closed; }), 1);
  EXPECT_FALSE(outliving->IsConnected());
  // The socket object can still be used, but without its client it cannot connect again and says
  // so with an error of its own.
  EXPECT_EQ(FailureOf(outliving->ConnectAsync(ann, true, 10, "en")), "NetworkError client is closed");
}

// Runs the same fixture with a TLS server. The inherited client still speaks plain HTTP, so the
// tests here make their own clients through NewClient or directly.
class ClientIntegrationTls : public ClientIntegration {
 protected:
  ClientIntegrationTls() : ClientIntegration(true) {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before a client reads it.
    std::ofstream(caFile) << testing_support::GetTestCertificates().caCertificatePem;
  }
  // Initialised after the base class, which dataDir() needs, and before the constructor body that
  // writes the file.
  const std::string caFile = (dataDir() / "test-ca.pem").string();
};

TEST_F(ClientIntegrationTls, ThreadedHttpsAndWssWorkWithTheTestAuthorityTrusted) {
  // By address (the certificate's IP entry) and by name (SNI and its DNS entry).
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    // Adds the host to failure messages, as both rounds run the same checks.
    SCOPED_TRACE(host);
    auto secure = NewClient("https", host, caFile);
    // The host is part of the device id and the username, so each round creates an account of its
    // own.
    const net::SessionPtr session = SignIn(*secure, "device-" + host, "tia-" + host);
    EXPECT_TRUE(Await(secure->RpcAsync(session, "get_lastest_version")).has_value());
    std::shared_ptr<net::Socket> socket = Connected(*secure, session);
    EXPECT_EQ(Await(socket->JoinChatAsync("General", net::ChannelType::Room, true, false)).Id, "2.General");
  }
}

TEST_F(ClientIntegrationTls, ServerIsRefusedWhenItsAuthorityIsNotTrusted) {
  auto untrusting = NewClient("https");  // the system's roots only
  const std::string refused = FailureOf(untrusting->AuthenticateDeviceAsync("device-tia", "tia", true));
  EXPECT_EQ(refused.rfind("NetworkError TLS handshake failed", 0), 0u) << refused;

  // Plain HTTP sent to a TLS port. Only the kind of error is checked, because no handshake is
  // attempted on the client's side.
  auto plain = NewClient("http");
  const std::string unanswered = FailureOf(plain->AuthenticateDeviceAsync("device-tia", "tia", true));
  EXPECT_EQ(unanswered.rfind("NetworkError ", 0), 0u) << unanswered;

  // Supplies a valid session, so the socket's failure below can come only from the handshake and
  // not from a bad token.
  auto trusting = NewClient("https", "127.0.0.1", caFile);
  const net::SessionPtr session = SignIn(*trusting, "device-tia", "tia");
  std::shared_ptr<net::Socket> socket = untrusting->NewSocket();
  const std::string socketRefused = FailureOf(socket->ConnectAsync(session, true, 10, "en"));
  EXPECT_EQ(socketRefused.rfind("NetworkError TLS handshake failed", 0), 0u) << socketRefused;
}

TEST_F(ClientIntegrationTls, CertificateThatNamesAnotherHostIsRefused) {
  // Trusted authority, wrong name: 127.0.0.2 is loopback too, but the certificate lists only
  // localhost and 127.0.0.1.
  devserver::DevServer::Options options = ServerOptions(true);
  options.host = "127.0.0.2";
  devserver::DevServer elsewhere(options);
  // Not every system has this second loopback address set up. If the server cannot start on it,
  // the test is skipped instead of failed.
  try {
    elsewhere.Start();
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no second loopback address here: " << e.what();
  }
  net::HttpClientOptions clientOptions;
  // The authority is trusted here, which leaves the host name as the only reason for a refusal.
  clientOptions.caFile = caFile;
  net::HttpClient misnamed("https", "127.0.0.2", elsewhere.port(), kServerKey, clientOptions);
  // This client is not made by NewClient, which would use the fixture server's port, so its
  // retries are switched off by hand.
  misnamed.GlobalRetryConfiguration.maxRetries = 0;
  const std::string refused = FailureOf(misnamed.AuthenticateDeviceAsync("device-tia", "tia", true));
  EXPECT_EQ(refused.rfind("NetworkError TLS handshake failed", 0), 0u) << refused;
}

}  // namespace
