/*
 * Drives the gateway component against a scripted fake client and checks its remote calls, log
 * lines, secret masking, socket events and chat routing. The base fixture puts its own lambda in
 * the gateway's static client factory, then steps one frame so that the gateway builds its client
 * from it. Tests script the fake's replies first, run the engine until a task is done or some time
 * has passed, and then compare answers, log text and the calls the fake recorded. The chat fixture
 * adds two chat panels, a session and a connected socket; what is pushed on that socket takes
 * effect only once a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/chat/ChatInboxInScene.h"
#include "account/chat/ChatItemController.h"
#include "account/chat/ToggleRoomItemController.h"
#include "account/chat/UI_ChatHandlerExpand.h"
#include "account/chat/UI_ChatHandlerSmall.h"
#include "backend/BackendConnection.h"
#include "frame/Constant.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ChatBuilder.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"
#include "tests/support/SavedValue.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;
using testing_support::FakeClient;

// A gateway on a scripted fake client, built on its first frame like the real one.
class Gateway : public EngineTest {
 protected:
  // The order matters: the factory has to be replaced before the component exists and before the
  // first Step, because that frame is when the gateway asks for its client.
  Gateway() {
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string& scheme, const std::string& host, int port,
                                                const std::string& key) {
      builtWith.push_back(scheme + "://" + host + ":" + std::to_string(port) + " " + key);
      return client;
    };
    gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
  }
  // The lambda holds `this`, so leaving it in the static factory would give the next gateway a
  // pointer to a destroyed fixture.
  ~Gateway() override { BackendConnection::clientFactory() = savedFactory; }

  // Sets the session directly, without a login call. Both tokens begin with "secret-", so one
  // search of the log for that prefix finds a leak of either.
  void SignIn() {
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->Username = "Ash";
    session->AuthToken = "secret-auth";
    session->RefreshToken = "secret-refresh";
    session->ExpireTime = 2000000000;
    gateway->Session = session;
  }

  // Starts the task and runs the engine until it is done, for at most 2.0 on the engine's clock.
  // The check is EXPECT because gtest's fatal assertions only compile in functions that return
  // void.
  template <class T>
  T Await(engine::Task<T> task) {
    task.Start();
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
    return task.Result();
  }

  // Copies the texts in log order, so front() is the oldest line and back() the newest. The level
  // is dropped; tests that care about it read logLines() themselves.
  std::vector<std::string> LogTexts() const {
    std::vector<std::string> out;
    for (const auto& line : logLines()) out.push_back(line.text);
    return out;
  }

  // Initialised before the constructor body runs, so it is ready when the factory is first called.
  std::shared_ptr<FakeClient> client = std::make_shared<FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  // One entry per factory call; its size tells how often a client was built.
  std::vector<std::string> builtWith;
  BackendConnection* gateway = nullptr;
};

// The outcomes differ in how far a call gets: an answer with a payload, an answer whose payload is
// absent, a success with no record at all, a refusal carrying a status and code, and a call that
// fails outright. NoSession is such a failure with the gateway's session left unset.
enum class Script { Payload, NoPayload, NoRecord, Refusal, Failure, NoSession };

struct HelperCase {
  const char* name;
  Script script;
  // Three results are kept apart: a text, an empty string, and nullopt for an answer that came
  // without a payload.
  std::optional<std::string> fetchAnswer;  // FetchDataServer and SendDataServer2
  bool sendAnswer;                          // SendDataServer
  // Held separately from the send line because a refusal is worded differently: "Exception : ..."
  // when fetching, "Error: ..." when sending.
  const char* fetchLastLine;                // the last log line of FetchDataServer
  const char* sendLastLine;                 // the last log line of SendDataServer
};
QV_PRINT_CASE(HelperCase, c.name)

class GatewayHelpers : public Gateway, public ::testing::WithParamInterface<HelperCase> {
 protected:
  // Called once per case, so the one scripted reply has to serve all three helper calls that
  // follow.
  void Arrange(Script script) {
    if (script != Script::NoSession) SignIn();
    switch (script) {
      case Script::Payload: client->ReplyTo("get_user_info", R"({"name":"Ash"})"); break;
      case Script::NoPayload: client->ReplyWithoutPayload("get_user_info"); break;
      case Script::NoRecord: client->ReplyWithNoRecord("get_user_info"); break;
      case Script::Refusal: client->RefuseTo("get_user_info", "Requested resource was not found.", 404, 5); break;
      case Script::Failure: client->FailTo("get_user_info", "network unreachable"); break;
      // The fake supplies this error text itself. The test still expects three recorded calls
      // here, so the gateway must pass a call on to the client even when it has no session.
      case Script::NoSession: client->FailTo("get_user_info", "no session"); break;
    }
  }
};

// Runs the three helpers one after another on the same script. Their order is part of the test:
// the first log line and the call indexes 0 and 2 below depend on it.
TEST_P(GatewayHelpers, AnswersAndLogLinesPerOutcome) {
  const HelperCase& c = GetParam();
  Arrange(c.script);
  EXPECT_EQ(Await(gateway->FetchDataServer("get_user_info")), c.fetchAnswer);
  // The oldest line can only be this one if building the gateway and signing in log nothing, so a
  // new log line in either breaks this check.
  EXPECT_EQ(LogTexts().front(), "API : get_user_info");
  EXPECT_EQ(LogTexts().back(), c.fetchLastLine);
  EXPECT_EQ(Await(gateway->SendDataServer("get_user_info", "{}")), c.sendAnswer);
  EXPECT_EQ(LogTexts().back(), c.sendLastLine);
  EXPECT_EQ(Await(gateway->SendDataServer2("get_user_info", "")), c.fetchAnswer);
  EXPECT_FALSE(LogContains("about to retry."));
  EXPECT_FALSE(LogContains("secret-")) << "no token in any log line";
  ASSERT_EQ(client->rpcCalls().size(), 3u) << "each helper call is made exactly once";
  for (const auto& call : client->rpcCalls()) {
    // The retry settings must be passed explicitly, with zeros; leaving them out is not accepted
    // as the same thing. ASSERT stops the test before the optional is dereferenced.
    ASSERT_TRUE(call.retry.has_value());
    EXPECT_EQ(call.retry->maxRetries, 0);
    EXPECT_EQ(call.retry->baseDelayMs, 0);
  }
  EXPECT_FALSE(client->rpcCalls()[0].payload.has_value()) << "FetchDataServer sends no payload";
  // An absent payload compares unequal to "", so this also proves that a payload was sent, unlike
  // in call 0.
  EXPECT_EQ(client->rpcCalls()[2].payload, "") << "SendDataServer2 sends the empty payload";
}

// The rows show why the answers can't be read alike. NoPayload gives nullopt from the fetch but
// true from the send; NoRecord gives "" and true; Refusal and Failure give "" and false. An empty
// string alone therefore doesn't tell a failure from a success without a record; only the bool of
// SendDataServer does.
INSTANTIATE_TEST_SUITE_P(
    Table, GatewayHelpers,
    ::testing::Values(
        HelperCase{"Payload", Script::Payload, R"({"name":"Ash"})", true,
                   R"(response : id: get_user_info, payload: {"name":"Ash"})",
                   R"(response : id: get_user_info, payload: {"name":"Ash"})"},
        HelperCase{"NoPayload", Script::NoPayload, std::nullopt, true, "response : id: get_user_info, payload: none",
                   "response : id: get_user_info, payload: none"},
        HelperCase{"NoRecord", Script::NoRecord, "", true, "response : ", "response : "},
        HelperCase{"Refusal", Script::Refusal, "", false, "Exception : Requested resource was not found.",
                   "Error: Requested resource was not found."},
        HelperCase{"Failure", Script::Failure, "", false, "Error: network unreachable", "Error: network unreachable"},
        HelperCase{"NoSession", Script::NoSession, "", false, "Error: no session", "Error: no session"}),
    testing_support::CaseName());

// Covers the line that SendDataServer2 logs before its call: with no session the place after
// "Session " stays blank, and with one it shows the user id and name but neither token.
TEST_F(Gateway, SendDataServer2LineShowsTheSessionWithoutTokens) {
  client->ReplyTo("f", "{}");
  Await(gateway->SendDataServer2("f", R"({"a":1})"));
  EXPECT_EQ(LogTexts().front(), "Session \n ID f\n jsonContent {\"a\":1}") << "no session yet";
  SignIn();
  Await(gateway->SendDataServer2("f", R"({"a":1})"));
  bool found = false;
  for (const auto& text : LogTexts()) {
    // rfind with position 0 tests for a prefix. Looking for the user id as well skips the line of
    // the first call, which was made before signing in.
    if (text.rfind("Session ", 0) == 0 && text.find("u-1") != std::string::npos) {
      found = true;
      EXPECT_NE(text.find("Ash"), std::string::npos);
      EXPECT_EQ(text.find("secret-"), std::string::npos);
    }
  }
  // Without this check the test would pass when no session line was logged, since the expectations
  // in the loop would never run.
  EXPECT_TRUE(found);
}

// Masking goes by key, at any depth: {"user":"password"} stays as it is because only the value
// matches. The mask is six stars whatever the length, and it is a string even for a number, so
// 123456 becomes "******" in quotes. Text that isn't JSON comes back unchanged, and so does the
// spacing of JSON with nothing to mask.
TEST(MaskSecrets, PasswordsCodesAndReceiptPayloadsAreMaskedTheRestIsKept) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {R"({"email":"a@b.c","password":"hunter2"})", R"({"email":"a@b.c","password":"******"})"},
      {R"({"old_password":"x","new_password":"y","verify_password":"y"})",
       R"({"old_password":"******","new_password":"******","verify_password":"******"})"},
      {R"({"email":"a@b.c","verify_code":123456})", R"({"email":"a@b.c","verify_code":"******"})"},
      {R"({"receipt":{"Store":"GooglePlay","TransactionID":"t1","Payload":"{\"json\":1}"}})",
       R"({"receipt":{"Store":"GooglePlay","TransactionID":"t1","Payload":"******"}})"},
      // Every secret of a list or of sibling objects, not only the first one found.
      {R"([{"password":"a"},{"password":"b"}])", R"([{"password":"******"},{"password":"******"}])"},
      {R"({"accounts":[{"name":"x"},{"login":{"password":"a"}},{"login":{"verify_code":1}}]})",
       R"({"accounts":[{"name":"x"},{"login":{"password":"******"}},{"login":{"verify_code":"******"}}]})"},
      {R"({"a":{"password":"x"},"b":{"new_password":"y"}})",
       R"({"a":{"password":"******"},"b":{"new_password":"******"}})"},
      {R"([[{"Payload":"p"}],[{"Payload":"q"}]])", R"([[{"Payload":"******"}],[{"Payload":"******"}]])"},
      {R"({"user":"password"})", R"({"user":"password"})"},
      {R"(  {"keep" : "spacing"} )", R"(  {"keep" : "spacing"} )"},
      {"not json password=1", "not json password=1"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BackendConnection::MaskSecrets(c.in), c.out) << c.in;
}

// The host constant changes after the client was built. Two further frames must neither call the
// factory again nor replace the client.
TEST_F(Gateway, EndpointIsFixedAtTheFirstFrame) {
  ASSERT_EQ(builtWith.size(), 1u);
  const testing_support::SavedValue host(Constant::backend_host, "elsewhere.example");
  Step();
  Step();
  EXPECT_EQ(builtWith.size(), 1u);
  EXPECT_EQ(gateway->Client, client);
}

TEST_F(Gateway, SocketEventsAreOnlyLogged) {
  SignIn();
  gateway->ConnectSocket();
  // The connection is made asynchronously, so the test waits for it before pushing events on the
  // socket.
  ASSERT_TRUE(RunUntil([&] { return client->socket()->IsConnected(); }, 1.0));
  client->socket()->PushError("boom");
  client->socket()->DropConnection();
  Step();
  std::vector<std::string> socketLines;
  for (const std::string& line : LogTexts()) {
    if (line.starts_with("Socket")) socketLines.push_back(line);
  }
  // Comparing the whole list fixes the order and also rules out extra lines, such as a second
  // "Socket connected." after the drop.
  EXPECT_EQ(socketLines,
            (std::vector<std::string>{"Socket connected.", "Socket error: boom", "Socket closed."}));
}

// Chat routing with a registry holding the two chat panels.
class GatewayChat : public Gateway {
 protected:
  // The socket is marked connected directly instead of through ConnectSocket, so there is nothing
  // to wait for. Listening begins here, which means every test of this fixture starts with the
  // gateway already subscribed.
  GatewayChat() {
    QV::Chat::ChatInboxInScene::Install();
    auto* canvas = GameObject::Create("Canvas");
    scenes::BuildChat(canvas, nullptr);
    canvas->AddComponent<UIHandler>();
    small = Panel<QV::Chat::UI_ChatHandlerSmall>();
    expanded = Panel<QV::Chat::UI_ChatHandlerExpand>();
    // The same id as the session's user, so a notification sent by "u-1" counts as the player's
    // own.
    GameDataManager::Instance()->id = "u-1";
    SignIn();
    client->socket()->SetConnected(true);
    gateway->ListenChannelMessage();
  }
  // The small panel's chat shown or hidden, as the gateway reads it after a frame.
  void ShowSmallChat(bool shown) {
    small->chatSmallObject->SetActive(shown);
    Step();
  }
  std::vector<std::string> ExpandedLines() const { return LinesOf(expanded->lines); }
  std::vector<std::string> SmallLines() const { return LinesOf(small->lines); }
  // Reads the text from the panel's child objects in child order, so the tests check what the
  // panel displays and not a queue behind it. Each child must carry a ChatItemController.
  static std::vector<std::string> LinesOf(const QV::Chat::ChatLineList& list) {
    std::vector<std::string> out;
    GameObject* lines = list.parent.Get();
    for (int i = 0; i < lines->childCount(); ++i)
      out.push_back(lines->GetChild(i)->GetComponent<QV::Chat::ChatItemController>()->textChat->PlainText());
    return out;
  }
  static net::ChannelMessage Message(std::string room, std::string channel, std::string text) {
    net::ChannelMessage m;
    m.RoomName = std::move(room);
    m.ChannelId = std::move(channel);
    m.Content = std::move(text);
    return m;
  }
  QV::Chat::UI_ChatHandlerSmall* small;
  QV::Chat::UI_ChatHandlerExpand* expanded;
  testing_support::SavedValue<std::string> globalChatId{Constant::GlobalChatId};  // joining General sets it
};

// Both messages are pushed before any frame runs, so they wait together and must come out in the
// order they went in. Only the end of each line is compared, which leaves the part before the
// colon open.
TEST_F(GatewayChat, ThreadedMessagesFromTheSocketThreadAreRoutedOnTheMainThreadInOrder) {
  ShowSmallChat(true);
  client->socket()->PushChannelMessage(Message("General", "2.General", R"({"message":"one"})"));
  client->socket()->PushChannelMessage(Message("General", "2.General", R"({"message":"two"})"));
  EXPECT_TRUE(small->TakeReceived().empty()) << "nothing is touched before the main thread runs";
  Step();
  const std::vector<std::string> lines = SmallLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].ends_with(": one")) << lines[0];
  EXPECT_TRUE(lines[1].ends_with(": two")) << lines[1];
}

TEST_F(GatewayChat, GlobalMessageWhileTheSmallChatIsHiddenGoesToTheExpandedPanel) {
  ShowSmallChat(false);
  // Equals the channel id of the first message below and differs from "4.a.b" of the second, which
  // is why only one line is expected in the expanded panel.
  Constant::GlobalChatId = "2.General";
  expanded->ShowWith(std::string());  // the window on the global room
  Step();
  client->socket()->PushChannelMessage(Message("General", "2.General", R"({"message":"hi"})"));
  client->socket()->PushChannelMessage(Message("", "4.a.b", R"({"message":"direct, not selected"})"));
  Step();
  EXPECT_TRUE(small->TakeReceived().empty());
  const std::vector<std::string> lines = ExpandedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].ends_with(": hi")) << lines[0];
}

// The constructor has already subscribed, so this call is the second one. A single
// RemoveChannelMessage must then be enough to stop the routing. The contents are plain text, not
// JSON, and still have to produce a line.
TEST_F(GatewayChat, ListeningTwiceRoutesEachMessageOnce) {
  gateway->ListenChannelMessage();
  ShowSmallChat(true);
  client->socket()->PushChannelMessage(Message("General", "2.General", "once"));
  Step();
  EXPECT_EQ(SmallLines().size(), 1u);
  gateway->RemoveChannelMessage();
  client->socket()->PushChannelMessage(Message("General", "2.General", "after log-out"));
  Step();
  EXPECT_EQ(SmallLines().size(), 1u);
}

// Only code -1 from somebody else leads to a join. The joining row stands last, so the checks
// after the loop see exactly one join and one tab.
TEST_F(GatewayChat, ThreadedDirectChatRequestJoinsTheSendersRoomAndAddsATab) {
  net::Channel room;
  room.Id = "4.u-1.u-2";
  room.Presences = {{"u-1", "s1", "Ash", true, ""}, {"u-2", "s2", "Birch", true, ""}};
  client->socket()->ReplyToJoin("u-2", room);
  const struct {
    int code;
    const char* sender;
    bool joins;
  } cases[] = {{1, "u-2", false}, {2, "u-2", false}, {-1, "u-1", false}, {-1, "u-2", true}};
  for (const auto& c : cases) {
    // Compares the growth per row instead of the total, so a failure names the row that caused it.
    const auto joinsBefore = client->socket()->joins().size();
    net::Notification n;
    n.Code = c.code;
    n.SenderId = c.sender;
    client->socket()->PushNotification(n);
    RunFor(0.2);
    EXPECT_EQ(client->socket()->joins().size() - joinsBefore, c.joins ? 1u : 0u) << c.code << " " << c.sender;
  }
  ASSERT_EQ(client->socket()->joins().size(), 1u);
  const auto& join = client->socket()->joins().back();
  EXPECT_EQ(join.target, "u-2");
  EXPECT_EQ(join.type, net::ChannelType::DirectMessage);
  EXPECT_TRUE(join.persistence);
  EXPECT_FALSE(join.hidden);
  ASSERT_EQ(expanded->ListToggle().size(), 1u);
  // The tab takes the name of the other member, "Birch", and not the player's own "Ash", although
  // both are in the room's presences.
  EXPECT_EQ(expanded->ListToggle()[0]->RoomName, "Birch");
  EXPECT_EQ(Constant::GlobalChatId, "0") << "a direct room leaves the global id alone";
}

// The reason given by the refused join must reach the log word for word as a warning, and the
// failure must leave the tab list empty.
TEST_F(GatewayChat, RequestThatCannotJoinLogsAWarningAndAddsNoTab) {
  client->socket()->RefuseJoin("u-3", "socket is not connected");
  net::Notification n;
  n.Code = -1;
  n.SenderId = "u-3";
  client->socket()->PushNotification(n);
  RunFor(0.2);
  EXPECT_TRUE(expanded->ListToggle().empty());
  bool warned = false;
  // && binds tighter than |=, so level and text have to match on the same line.
  for (const auto& line : logLines()) warned |= line.level == engine::LogLevel::Warning && line.text == "socket is not connected";
  EXPECT_TRUE(warned);
}

TEST_F(GatewayChat, JoiningGeneralSetsTheGlobalChatIdAndLogsThePresences) {
  net::Channel general;
  general.Id = "2.General";
  general.RoomName = "General";
  general.GroupId = "g-1";
  // The first name tests the escaping of quotes. The second holds a whole two-byte character, then
  // "a", then the first two bytes of a three-byte one. Its literal is split because a hex escape
  // takes every hex digit that follows, so "\xA9a" would be read as one number.
  general.Presences = {{"u1", "s1", "Ash \"the\" Brave", true, ""},
                       {"u2", "s2",
                        "B\xC3\xA9"
                        "a\xE2\x82",
                        false, "away"}};
  client->socket()->ReplyToJoin("General", general);
  auto channel = Await(gateway->JoinChat("General", net::ChannelType::Room, true, false));
  ASSERT_TRUE(channel.has_value());
  EXPECT_EQ(Constant::GlobalChatId, "2.General");
  // Raw literals hold the JSON quotes and backslashes, but they can't express byte escapes, so
  // ordinary literals are joined in between for the second name.
  const std::string line =
      R"(Join chat at General - Hidden [{"user_id":"u1","session_id":"s1","username":"Ash \"the\" Brave",)"
      R"("persistence":true,"status":""},{"user_id":"u2","session_id":"s2","username":")"
      "B\xC3\xA9"
      "a\xEF\xBF\xBD"  // the cut-short character replaced
      R"(",)"
      R"("persistence":false,"status":"away"}] - 2.General - g-1)";
  bool logged = false;
  for (const auto& entry : logLines()) logged |= entry.text == line;
  EXPECT_TRUE(logged) << line;
}

// Covers three contents: quotes and a newline are escaped, an absent text is sent as an empty
// message, and a cut-off character becomes one replacement character. In the raw literal of the
// first check, \n is a backslash and an "n", not a line break.
TEST_F(GatewayChat, SendChatWritesTheMessageObjectEscaped) {
  client->socket()->SetConnected(true);
  gateway->SendChat("2.General", std::string("he said \"hi\"\n"));
  gateway->SendChat("2.General", std::nullopt);
  gateway->SendChat("2.General", std::string("cut \xE2\x82"));
  RunFor(0.2);
  ASSERT_EQ(client->socket()->writes().size(), 3u);
  EXPECT_EQ(client->socket()->writes()[0].content, R"({"message":"he said \"hi\"\n"})");
  EXPECT_EQ(client->socket()->writes()[1].content, R"({"message":""})");
  EXPECT_EQ(client->socket()->writes()[2].content, "{\"message\":\"cut \xEF\xBF\xBD\"}")
      << "a broken character is sent as one replacement character";
}

// Sending without a connection must not write anything. Errors are counted over the whole log, so
// the set-up must not log one either.
TEST_F(GatewayChat, SendChatBeforeTheSocketIsConnectedLogsOneError) {
  client->socket()->SetConnected(false);
  gateway->SendChat("2.General", std::string("hello"));
  RunFor(0.2);
  int errors = 0;
  for (const auto& line : logLines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(client->socket()->writes().empty());
}

}  // namespace
