#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace {

using testing_support::EngineTest;
using testing_support::FakeClient;

class FakeClientTest : public EngineTest {
 protected:
  net::SessionPtr session = std::make_shared<net::Session>();
  FakeClient client;

  // Runs the call to its end and answers how it ended: the reply's text or the error's kind.
  std::string Outcome(engine::Task<std::optional<net::Rpc>> task) {
    task.Start();
    RunUntil([&] { return task.IsDone(); }, 1.0);
    if (!task.IsDone()) return "still waiting";
    try {
      const std::optional<net::Rpc> reply = task.Result();
      return reply ? "reply " + reply->ToString() : "no reply record";
    } catch (const net::ApiError& e) {
      return "ApiError " + std::to_string(e.statusCode()) + "/" + std::to_string(e.code()) + " " + e.what();
    } catch (const net::NetworkError& e) {
      return std::string("NetworkError ") + e.what();
    }
  }
};

TEST_F(FakeClientTest, RpcAnswersAsScriptedPerFunctionId) {
  client.ReplyTo("payload", R"({"level":3})");
  client.ReplyWithoutPayload("bare");
  client.ReplyWithNoRecord("nothing");
  client.RefuseTo("refused", "Not enough gold.", 400, 3);
  client.FailTo("lost", "connection reset");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "payload")), R"(reply id: payload, payload: {"level":3})");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "bare")), "reply id: bare, payload: none");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "nothing")), "no reply record");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "refused")), "ApiError 400/3 Not enough gold.");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "lost")), "NetworkError connection reset");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "unscripted")),
            "NetworkError FakeClient: no reply scripted for unscripted");
  EXPECT_EQ(Outcome(client.RpcAsync(nullptr, "payload")), "NetworkError no session");
}

TEST_F(FakeClientTest, ScriptedAnswersAreUsedInOrderAndTheLastOneRepeats) {
  client.FailTo("f");
  client.ReplyTo("f", "ok");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "f")), "NetworkError network unreachable");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "f")), "reply id: f, payload: ok");
  EXPECT_EQ(Outcome(client.RpcAsync(session, "f")), "reply id: f, payload: ok");
}

TEST_F(FakeClientTest, AnswerResumesTheCallerInALaterFrameNeverAtOnce) {
  client.ReplyTo("f", "ok");
  auto task = client.RpcAsync(session, "f");
  task.Start();
  EXPECT_FALSE(task.IsDone());
  Step();
  EXPECT_FALSE(task.IsDone()) << "the reply lands in the first drain, the caller resumes in the next";
  Step();
  EXPECT_TRUE(task.IsDone());
}

TEST_F(FakeClientTest, RecordsEachRpcWithPayloadRetrySettingAndSession) {
  client.ReplyWithNoRecord("f");
  net::RetryConfiguration retry;
  retry.maxRetries = 0;
  Outcome(client.RpcAsync(session, "f"));
  Outcome(client.RpcAsync(session, "f", ""));
  Outcome(client.RpcAsync(session, "f", R"({"a":1})", retry));
  ASSERT_EQ(client.rpcCalls().size(), 3u);
  EXPECT_EQ(client.rpcCalls()[0].payload, std::nullopt);
  EXPECT_EQ(client.rpcCalls()[1].payload, std::optional<std::string>(""));
  EXPECT_EQ(client.rpcCalls()[2].payload, std::optional<std::string>(R"({"a":1})"));
  EXPECT_FALSE(client.rpcCalls()[1].retry.has_value());
  ASSERT_TRUE(client.rpcCalls()[2].retry.has_value());
  EXPECT_EQ(client.rpcCalls()[2].retry->maxRetries, 0);
  EXPECT_EQ(client.rpcCalls()[0].session, session);
  EXPECT_EQ(client.calls(), (std::vector<std::string>{"Rpc f", "Rpc f", "Rpc f"}));
}

TEST_F(FakeClientTest, SignInsAnswerAsScriptedAndAreRecorded) {
  net::Session scripted;
  scripted.AuthToken = "t";
  scripted.UserId = "u-42";
  client.SignInAs(scripted);
  client.RefuseSignIn("User account not found.");

  auto first = client.AuthenticateDeviceAsync("device-1", "Ash", false);
  auto second = client.AuthenticateEmailAsync("a@b.c", "pw", "Ash", true);
  first.Start();
  second.Start();
  ASSERT_TRUE(RunUntil([&] { return first.IsDone() && second.IsDone(); }, 1.0));
  EXPECT_EQ(first.Result()->UserId, "u-42");
  try {
    second.Result();
    ADD_FAILURE() << "the scripted refusal was not raised";
  } catch (const net::ApiError& e) {
    EXPECT_EQ(e.statusCode(), 404);
    EXPECT_EQ(e.code(), 5);
    EXPECT_STREQ(e.what(), "User account not found.");
  }
  ASSERT_EQ(client.signIns().size(), 2u);
  EXPECT_EQ(client.signIns()[0].method, "device");
  EXPECT_EQ(client.signIns()[0].id, "device-1");
  EXPECT_FALSE(client.signIns()[0].create);
  EXPECT_EQ(client.signIns()[1].method, "email");
  EXPECT_EQ(client.signIns()[1].password, "pw");
  EXPECT_TRUE(client.signIns()[1].create);
}

TEST_F(FakeClientTest, UnscriptedSignInGivesAWorkingSession) {
  auto task = client.AuthenticateDeviceAsync("device-1", "Ash", true);
  task.Start();
  ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 1.0));
  const net::SessionPtr s = task.Result();
  EXPECT_FALSE(s->AuthToken.empty());
  EXPECT_EQ(s->Username, "Ash");
  EXPECT_FALSE(s->HasExpired(net::UnixNow()));
}

class FakeSocketTest : public FakeClientTest {
 protected:
  std::shared_ptr<testing_support::FakeSocket> socket = client.socket();

  template <class T>
  std::string ErrorOf(engine::Task<T> task) {
    task.Start();
    RunUntil([&] { return task.IsDone(); }, 1.0);
    try {
      task.Result();
      return "none";
    } catch (const net::SocketError& e) {
      return std::string("SocketError ") + e.what();
    }
  }
  void Connect() {
    auto task = socket->ConnectAsync(session, true, 10, "en");
    task.Start();
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 1.0));
    task.Result();
  }
};

TEST_F(FakeSocketTest, NewSocketIsTheScriptableOne) {
  EXPECT_EQ(client.NewSocket(), socket);
}

TEST_F(FakeSocketTest, RequestsWhileNotConnectedFailWithSocketErrorAndAreNotSent) {
  EXPECT_EQ(ErrorOf(socket->WriteChatMessageAsync("2.General", "{}")), "SocketError socket is not connected");
  EXPECT_EQ(ErrorOf(socket->JoinChatAsync("General", net::ChannelType::Room, true, false)),
            "SocketError socket is not connected");
  EXPECT_TRUE(socket->writes().empty()) << "nothing was sent";
  EXPECT_TRUE(socket->joins().empty());
}

TEST_F(FakeSocketTest, ThreadedEventsComeFromAnotherThread) {
  const auto mainThread = std::this_thread::get_id();
  std::atomic<bool> connectedElsewhere{false}, messageElsewhere{false}, closedElsewhere{false};
  std::atomic<int> closedCount{0};
  socket->Connected.Add([&] { connectedElsewhere = std::this_thread::get_id() != mainThread; });
  socket->ReceivedChannelMessage.Add([&](const net::ChannelMessage& m) {
    messageElsewhere = std::this_thread::get_id() != mainThread && m.Content == R"({"message":"hi"})";
  });
  socket->Closed.Add([&] {
    closedElsewhere = std::this_thread::get_id() != mainThread;
    closedCount.fetch_add(1);
  });

  Connect();
  EXPECT_TRUE(socket->IsConnected());
  net::ChannelMessage message;
  message.Content = R"({"message":"hi"})";
  socket->PushChannelMessage(message);
  socket->DropConnection();

  EXPECT_TRUE(connectedElsewhere);
  EXPECT_TRUE(messageElsewhere);
  EXPECT_TRUE(closedElsewhere);
  EXPECT_EQ(closedCount.load(), 1);
  EXPECT_FALSE(socket->IsConnected());
  ASSERT_EQ(socket->connects().size(), 1u);
  EXPECT_TRUE(socket->connects()[0].appearOnline);
  EXPECT_EQ(socket->connects()[0].langTag, "en");
}

TEST_F(FakeSocketTest, JoinsAnswerAsScriptedAndWritesAreRecorded) {
  net::Channel scripted;
  scripted.Id = "4.u1.u2";
  socket->ReplyToJoin("u2", scripted);
  socket->RefuseJoin("Secret", "permission denied");
  Connect();

  auto direct = socket->JoinChatAsync("u2", net::ChannelType::DirectMessage, true, false);
  auto named = socket->JoinChatAsync("General", net::ChannelType::Room, true, false);
  auto write = socket->WriteChatMessageAsync("2.General", R"({"message":"hi"})");
  direct.Start();
  named.Start();
  write.Start();
  ASSERT_TRUE(RunUntil([&] { return direct.IsDone() && named.IsDone() && write.IsDone(); }, 1.0));
  EXPECT_EQ(direct.Result().Id, "4.u1.u2");
  const net::Channel general = named.Result();
  EXPECT_EQ(general.Id, "2.General");
  EXPECT_EQ(general.RoomName, "General");
  EXPECT_EQ(write.Result().ChannelId, "2.General");
  EXPECT_EQ(ErrorOf(socket->JoinChatAsync("Secret", net::ChannelType::Room, true, false)),
            "SocketError permission denied");

  ASSERT_EQ(socket->writes().size(), 1u);
  EXPECT_EQ(socket->writes()[0].content, R"({"message":"hi"})");
  ASSERT_EQ(socket->joins().size(), 3u);
  EXPECT_EQ(socket->joins()[0].type, net::ChannelType::DirectMessage);
}

}  // namespace
