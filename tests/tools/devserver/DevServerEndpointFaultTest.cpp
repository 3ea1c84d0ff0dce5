// Faults of the chat's endpoints ("channel/messages", "friends/list"), set by the endpoint's name
// as the sign-ins' are: each mode's answer, the session checked before the fault, and a
// fault that touches its own endpoint only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/tools/devserver/DevServerFixture.h"
#include "tools/devserver/Fault.h"

namespace devserver_test {
namespace {

// No test here posts to this channel, yet an unfaulted read of it must answer 200 with a messages
// array.
constexpr const char* kHistory = "/v1/channels/2.General/messages";
constexpr const char* kFriends = "/v1/friends";

// One fault and the answer it must produce. The test stops reading a row at answered when that is
// false, so the dropped row fills the remaining members with 0, nullptr and an empty name.
struct EndpointFaultCase {
  const char* name;
  const char* target;  // the fault's name
  const char* path;    // the endpoint it stands for
  devserver::Fault fault;
  bool answered;
  unsigned status;
  const char* body;    // the whole body, where the mode writes it; nullptr: not compared
  // Must not be nullptr, because the test reads its first character to see whether there is a
  // member to check.
  const char* member;  // a member the answer holds, and its JSON kind ("" where none is read)
  boost::json::kind kind;
};
QV_PRINT_CASE(EndpointFaultCase, c.name)

class DevServerEndpointFaultModes : public DevServerFixture,
                                    public ::testing::WithParamInterface<EndpointFaultCase> {};

TEST_P(DevServerEndpointFaultModes, AnswerAsTheModeSays) {
  const EndpointFaultCase& c = GetParam();
  const SignedIn ann = SignInDevice("ann-device", "ann");
  server().SetFault(c.target, c.fault);
  const HttpResult result = Get(c.path, Bearer(ann.token));
  EXPECT_EQ(result.answered, c.answered);
  // A dropped request has neither status nor body, so nothing below applies to it.
  if (!c.answered) return;
  EXPECT_EQ(result.status, c.status) << result.body;
  if (c.body != nullptr) {
    EXPECT_EQ(result.body, c.body);
  }
  if (*c.member != '\0') {
    // The kind tells a proper answer from a wrong-typed one: messages is an array after a delay
    // but an int64 after WrongType, both with status 200.
    const boost::json::value json = result.json();
    ASSERT_TRUE(json.is_object()) << result.body;
    const boost::json::value* member = json.as_object().if_contains(c.member);
    // ASSERT rather than EXPECT, since the next line dereferences the pointer.
    ASSERT_NE(member, nullptr) << result.body;
    EXPECT_EQ(member->kind(), c.kind) << result.body;
  }
}

using boost::json::kind;
using devserver::Fault;
using devserver::FaultMode;

// These endpoints have no payload record around their answer, so a mode shapes the whole body:
// Null gives null and None gives an empty object. WrongType needs a field the answer really has.
// The history answer has messages, which becomes a number, but no level, so that row expects a 500
// with an error message instead.
INSTANTIATE_TEST_SUITE_P(
    Modes, DevServerEndpointFaultModes,
    ::testing::Values(
        EndpointFaultCase{"HistoryRefused", "channel/messages", kHistory, Fault::Refuse(503, 14, "Down."),
                          true, 503u, nullptr, "message", kind::string},
        EndpointFaultCase{"HistoryDelayed", "channel/messages", kHistory, Fault::Delay(20), true, 200u,
                          nullptr, "messages", kind::array},
        EndpointFaultCase{"HistoryDropped", "channel/messages", kHistory, Fault::Of(FaultMode::Drop), false,
                          0u, nullptr, "", kind::null},
        EndpointFaultCase{"HistoryEmpty", "channel/messages", kHistory, Fault::Of(FaultMode::Empty), true,
                          200u, "", "", kind::null},
        EndpointFaultCase{"HistoryNull", "channel/messages", kHistory, Fault::Of(FaultMode::Null), true, 200u,
                          "null", "", kind::null},
        EndpointFaultCase{"HistoryMalformed", "channel/messages", kHistory, Fault::Of(FaultMode::Malformed),
                          true, 200u, "{\"broken\": ", "", kind::null},
        EndpointFaultCase{"HistoryWithoutMembers", "channel/messages", kHistory, Fault::Of(FaultMode::None),
                          true, 200u, "{}", "", kind::null},
        EndpointFaultCase{"HistoryWrongType", "channel/messages", kHistory, Fault::WrongType("messages"),
                          true, 200u, nullptr, "messages", kind::int64},
        EndpointFaultCase{"HistoryWrongTypeUnknownField", "channel/messages", kHistory,
                          Fault::WrongType("level"), true, 500u, nullptr, "message", kind::string},
        EndpointFaultCase{"FriendsRefused", "friends/list", kFriends, Fault::Refuse(500, 13, "No."), true,
                          500u, nullptr, "message", kind::string},
        EndpointFaultCase{"FriendsNull", "friends/list", kFriends, Fault::Of(FaultMode::Null), true, 200u,
                          "null", "", kind::null},
        EndpointFaultCase{"FriendsWrongType", "friends/list", kFriends, Fault::WrongType("cursor"), true,
                          200u, nullptr, "cursor", kind::int64}),
    testing_support::CaseName());

using DevServerEndpointFault = DevServerFixture;

// The order of the requests matters. The fault is good for one use, and the request without a
// session, the friends list and the function call must all leave that use unspent. The next
// signed-in history request then spends it with a 503, and the one after gets 200.
TEST_F(DevServerEndpointFault, TheSessionIsCheckedFirstAndTheFaultTouchesItsOwnEndpointOnly) {
  const SignedIn ann = SignInDevice("ann-device", "ann");
  server().SetFault("channel/messages", Fault::Refuse(503, 14, "Down.").Times(1));
  EXPECT_EQ(Get(kHistory, "").status, 401u) << "a caller without a session learns nothing of the fault";
  EXPECT_EQ(Get(kFriends, Bearer(ann.token)).status, 200u);
  EXPECT_EQ(Call(ann, "get_user_info").status, 200u);

  EXPECT_EQ(Get(kHistory, Bearer(ann.token)).status, 503u) << "the counted fault is still there";
  EXPECT_EQ(Get(kHistory, Bearer(ann.token)).status, 200u) << "and has run out";
}

// The wire calls its target "function", yet the name of an endpoint is accepted there too. Both
// control requests pass an empty authorization, so setting and clearing faults needs no session.
TEST_F(DevServerEndpointFault, AFaultSetOverTheWireAppliesAndClears) {
  const SignedIn ann = SignInDevice("ann-device", "ann");
  ASSERT_EQ(Post("/dev/faults", {{"function", "friends/list"}, {"mode", "malformed"}}, "").status, 200u);
  EXPECT_EQ(Get(kFriends, Bearer(ann.token)).body, "{\"broken\": ");
  EXPECT_EQ(Post("/dev/faults/clear", {}, "").status, 200u);
  // The malformed text is no complete JSON value, so a body that reads as an object shows that the
  // clear took effect.
  EXPECT_TRUE(Get(kFriends, Bearer(ann.token)).json().is_object());
}

}  // namespace
}  // namespace devserver_test
