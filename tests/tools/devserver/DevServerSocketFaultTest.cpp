// Faults of the realtime socket: the connection's ("socket/connect": refused, late, dropped;
// no other mode can be set for it) and a request kind's ("socket/channel_join" and the like):
// each mode's answer frame, the session checked before the connection's fault, and a fault
// that touches its own kind of request only.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/support/CaseNames.h"
#include "tests/tools/devserver/DevServerFixture.h"
#include "tools/devserver/Fault.h"
#include "tools/devserver/Refusal.h"

namespace devserver_test {
namespace {

using boost::json::kind;
using devserver::Fault;
using devserver::FaultMode;
using Clock = std::chrono::steady_clock;

// The member's name, "channel_join", is the request's kind, and the same word follows "socket/" in
// the fault's key. The cid comes back in the answer, which lets a test tell its answer from other
// frames.
boost::json::object JoinGeneral(const std::string& cid) {
  return {{"cid", cid},
          {"channel_join", {{"target", "General"}, {"type", 1}, {"persistence", true}, {"hidden", false}}}};
}

// The content is JSON text inside JSON: the inner object is serialized first and travels as a
// string. "2.General" is the room that JoinGeneral enters, so this request succeeds or fails by
// what became of the join before it.
boost::json::object SendHello(const std::string& cid) {
  return {{"cid", cid},
          {"channel_message_send",
           {{"channel_id", "2.General"}, {"content", boost::json::serialize(boost::json::object{{"message", "hi"}})}}}};
}

// One row per mode the connection's fault may have. A row that opens has refusedStatus 0, and so
// has a dropped one, so `opens` is what tells these two apart.
struct ConnectFaultCase {
  const char* name;
  Fault fault;
  bool opens;
  unsigned refusedStatus;  // 0: nothing answered (or opened)
  int atLeastMs;           // how late it opens
};
QV_PRINT_CASE(ConnectFaultCase, c.name)

class DevServerSocketConnectFault : public DevServerFixture, public ::testing::WithParamInterface<ConnectFaultCase> {};

// Sets a fault that counts one connection, opens a socket against it and compares outcome, status
// and time with the row. A second connection must then succeed, which shows that the count was
// used up by the first.
TEST_P(DevServerSocketConnectFault, TheUpgradeIsAnsweredAsTheModeSays) {
  const ConnectFaultCase& c = GetParam();
  const SignedIn ann = SignInDevice("ann-device", "ann");
  server().SetFault("socket/connect", c.fault.Times(1));
  unsigned status = 0;
  // Open blocks until the handshake has ended, so a clock started just before it measures the
  // server's delay as well.
  const auto started = Clock::now();
  auto socket = TestSocket::Open(endpoint(), Bearer(ann.token), "?status=true&lang=en", &status);
  const auto tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
  EXPECT_EQ(socket != nullptr, c.opens);
  EXPECT_EQ(status, c.refusedStatus);
  // Only a lower bound is checked. A slow machine makes the time longer, which cannot fail the
  // test, while an ignored delay of 300 ms would.
  EXPECT_GE(tookMs, c.atLeastMs);
  // Only the delayed row gets a socket. The join shows that the connection is usable after the
  // wait and not merely open.
  if (socket) {
    socket->Send(JoinGeneral("1"));
    const auto answer = socket->NextWith("cid");
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->contains("channel")) << boost::json::serialize(*answer) << ": the late socket works";
  }
  EXPECT_NE(OpenSocket(ann), nullptr) << "the counted fault has run out";
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DevServerSocketConnectFault,
    ::testing::Values(ConnectFaultCase{"Refused", Fault::Refuse(503, 14, "Down."), false, 503u, 0},
                      ConnectFaultCase{"Delayed", Fault::Delay(300), true, 0u, 300},
                      ConnectFaultCase{"Dropped", Fault::Of(FaultMode::Drop), false, 0u, 0}),
    testing_support::CaseName());

// One row per mode of a request's fault. The fields describe the answer frame from the outside in:
// whether it comes, whether it is JSON, whether it holds an error, and what its "channel" member
// is.
struct RequestFaultCase {
  const char* name;
  Fault fault;
  bool answered;      // false: the connection closes without an answer
  int atLeastMs;      // how late the answer comes
  const char* error;  // the error frame's message; nullptr: no error
  int errorCode;
  const char* notJson;  // the frame's whole text where it is not JSON; nullptr: it is
  const char* field;  // a member of the result and its kind, or "" for the result itself
  kind resultKind;    // the result's kind (or the field's); null with hasResult false: no result
  bool hasResult;
  // Tells a fault that replaces the handling of the request from one that spoils only its answer.
  // Empty and Null leave the user outside the room, while WrongType changes the answer of a join
  // that did take place.
  bool joined;        // whether the socket is in the room after it
};
QV_PRINT_CASE(RequestFaultCase, c.name)

class DevServerSocketRequestFault : public DevServerFixture, public ::testing::WithParamInterface<RequestFaultCase> {};

// Sends one join under the fault and checks its answer frame, then sends a message to the room.
// The second step is needed because a spoiled answer does not show whether the join itself was
// carried out.
TEST_P(DevServerSocketRequestFault, TheJoinIsAnsweredAsTheModeSays) {
  const RequestFaultCase& c = GetParam();
  const SignedIn ann = SignInDevice("ann-device", "ann");
  auto socket = OpenSocket(ann);
  ASSERT_TRUE(socket);
  // The socket is open by now, so the single count is left for the join.
  server().SetFault("socket/channel_join", c.fault.Times(1));
  const auto started = Clock::now();
  socket->Send(JoinGeneral("7"));
  // A dropped request has no frame to look at, so the test ends here, after checking that the
  // fault closed this connection and did not keep the server from taking another.
  if (!c.answered) {
    EXPECT_TRUE(socket->WaitClosed()) << "the server closes the connection";
    EXPECT_NE(OpenSocket(ann), nullptr) << "a new connection is taken";
    return;
  }
  // Next and not NextWith("cid"): a malformed frame has no readable cid, so NextWith would drop it
  // and wait for another.
  const auto answer = socket->Next();
  const auto tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
  ASSERT_TRUE(answer);
  const std::string text = boost::json::serialize(*answer);
  EXPECT_GE(tookMs, c.atLeastMs);
  // Next wraps text it cannot parse as {"not_json": text}, so the raw frame can be compared here.
  // A frame that did parse must carry the request's own cid, even where the fault leaves nothing
  // else in it.
  if (c.notJson != nullptr) {
    EXPECT_EQ(Text(*answer, "not_json"), c.notJson);
  } else {
    EXPECT_EQ(Text(*answer, "cid"), "7") << text;
  }
  if (c.error != nullptr) {
    ASSERT_TRUE(answer->contains("error")) << text;
    EXPECT_EQ(answer->at("error").at("code").as_int64(), c.errorCode) << text;
    EXPECT_EQ(Text(answer->at("error").as_object(), "message"), c.error);
  } else {
    EXPECT_FALSE(answer->contains("error")) << text;
  }
  const boost::json::value* result = answer->if_contains("channel");
  // A "channel" that is null differs from no "channel" at all. For the Null row if_contains gives
  // a pointer to a null value, so hasResult is true; for OnlyTheCid it gives nullptr.
  EXPECT_EQ(result != nullptr, c.hasResult) << text;
  if (result != nullptr) {
    const boost::json::value* checked = result;
    if (*c.field != '\0') {
      ASSERT_TRUE(result->is_object()) << text;
      checked = result->as_object().if_contains(c.field);
      ASSERT_NE(checked, nullptr) << text;
    }
    EXPECT_EQ(checked->kind(), c.resultKind) << text;
  }
  // A message to the room is taken only from a member.
  socket->Send(SendHello("8"));
  // The fault's count is used up and named another kind, so this answer depends on membership
  // alone. Frames without a cid that arrive in between are skipped.
  const auto sent = socket->NextWith("cid");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->contains("channel_message_ack"), c.joined) << boost::json::serialize(*sent);
}

// The two WrongType rows belong together. With "id" the room's id turns from a string into an
// integer, so the kind is int64. With "level", which the answer does not hold, an error with code
// 13 comes instead, yet the user has joined in both.
INSTANTIATE_TEST_SUITE_P(
    Modes, DevServerSocketRequestFault,
    ::testing::Values(
        RequestFaultCase{"Refused", Fault::Refuse(503, 14, "Down."), true, 0, "Down.", 14, nullptr, "", kind::null,
                         false, false},
        RequestFaultCase{"Delayed", Fault::Delay(300), true, 300, nullptr, 0, nullptr, "id", kind::string, true,
                         true},
        RequestFaultCase{"Dropped", Fault::Of(FaultMode::Drop), false, 0, nullptr, 0, nullptr, "", kind::null, false,
                         false},
        RequestFaultCase{"Empty", Fault::Of(FaultMode::Empty), true, 0, nullptr, 0, nullptr, "", kind::string, true,
                         false},
        RequestFaultCase{"Null", Fault::Of(FaultMode::Null), true, 0, nullptr, 0, nullptr, "", kind::null, true,
                         false},
        RequestFaultCase{"Malformed", Fault::Of(FaultMode::Malformed), true, 0, nullptr, 0, "{\"broken\": ", "",
                         kind::null, false, false},
        RequestFaultCase{"OnlyTheCid", Fault::Of(FaultMode::None), true, 0, nullptr, 0, nullptr, "", kind::null, false,
                         false},
        RequestFaultCase{"WrongType", Fault::WrongType("id"), true, 0, nullptr, 0, nullptr, "id", kind::int64, true,
                         true},
        RequestFaultCase{"WrongTypeUnknownField", Fault::WrongType("level"), true, 0,
                         "The wrong_type fault found no field \"level\" in the answer.", 13, nullptr, "", kind::null,
                         false, true}),
    testing_support::CaseName());

using DevServerSocketFault = DevServerFixture;

// The order of the two calls is the point. The fault counts one connection: if the bogus token
// used it up, the second call would open a socket instead of getting 503.
TEST_F(DevServerSocketFault, TheSessionIsCheckedBeforeTheConnectionsFault) {
  const SignedIn ann = SignInDevice("ann-device", "ann");
  server().SetFault("socket/connect", Fault::Refuse(503, 14, "Down.").Times(1));
  unsigned status = 0;
  EXPECT_EQ(TestSocket::Open(endpoint(), Bearer("bogus"), "?status=true&lang=en", &status), nullptr);
  EXPECT_EQ(status, 401u) << "a caller without a session learns nothing of the fault";
  EXPECT_EQ(TestSocket::Open(endpoint(), Bearer(ann.token), "?status=true&lang=en", &status), nullptr);
  EXPECT_EQ(status, 503u) << "the counted fault is still there";
}

// An upgrade has no JSON answer to empty, garble or retype, so these five modes are refused when
// the fault is set and not later, when a client connects.
TEST_F(DevServerSocketFault, AConnectionsFaultThatWouldSpoilABodyIsRefused) {
  for (FaultMode mode : {FaultMode::Empty, FaultMode::Null, FaultMode::Malformed, FaultMode::None,
                         FaultMode::WrongType}) {
    SCOPED_TRACE(std::string(devserver::ToString(mode)));
    EXPECT_THROW(server().SetFault("socket/connect", Fault::Of(mode)), devserver::Refusal);
  }
  // The same rule seen over HTTP: the refusal becomes status 400. The accepted "drop" shows that
  // it is the mode which is refused and not the function's name.
  EXPECT_EQ(Post("/dev/faults", {{"function", "socket/connect"}, {"mode", "null"}}, "").status, 400u);
  EXPECT_EQ(Post("/dev/faults", {{"function", "socket/connect"}, {"mode", "drop"}}, "").status, 200u);
}

// Both faults are set without a count, so they are still in force for each step below. The join
// must pass, the message must fail, and a further connection must open.
TEST_F(DevServerSocketFault, ARequestsFaultTouchesItsOwnKindOnly) {
  const SignedIn ann = SignInDevice("ann-device", "ann");
  auto socket = OpenSocket(ann);
  ASSERT_TRUE(socket);
  server().SetFault("socket/channel_message_send", Fault::Refuse(503, 14, "Down."));
  // A fault on a function with a similar name that is no socket request. It must not reach the
  // join either.
  server().SetFault("channel/messages", Fault::Refuse(503, 14, "Down."));
  socket->Send(JoinGeneral("1"));
  const auto joined = socket->NextWith("cid");
  ASSERT_TRUE(joined);
  EXPECT_TRUE(joined->contains("channel")) << boost::json::serialize(*joined);
  socket->Send(SendHello("2"));
  const auto sent = socket->NextWith("cid");
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->contains("error")) << boost::json::serialize(*sent);
  EXPECT_NE(OpenSocket(ann), nullptr) << "the connection has no fault";
}

}  // namespace
}  // namespace devserver_test
