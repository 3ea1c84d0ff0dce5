// GetGameVersion over the scripted fake client: what the holder keeps, the answer and the
// log per reply, and the call made on another session than the gateway's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/backend/functions/AccountMailGateway.h"
#include "tests/backend/records/FixtureReply.h"
#include "tests/support/CaseNames.h"

namespace {
using account_mail_test::AccountMailGateway;
using account_mail_test::Outcome;

struct VersionReplyCase {
  const char* name;
  Outcome outcome;
  // False for malformed text alone. A refused or unreachable call answers true as well, so true
  // does not tell that a record arrived.
  bool answer;
  bool stored;          // the fixture's record replaced the one held before
  // May be just the beginning of the line, as in the Fixture case, which stops after the status.
  const char* logLine;  // a line the call must log
};
QV_PRINT_CASE(VersionReplyCase, c.name)

class VersionFunction : public AccountMailGateway, public ::testing::WithParamInterface<VersionReplyCase> {
 protected:
  // Puts a known record in place, so the test can see by pointer whether the call replaced it.
  VersionFunction() { holder->lastestVersion = earlier; }
  std::shared_ptr<LastestVersion> earlier = std::make_shared<LastestVersion>();
};

TEST_P(VersionFunction, KeepsTheRecordOnlyWhenTheReplyHoldsOne) {
  const VersionReplyCase& c = GetParam();
  // The "1.0.0" and "0.0.0" expected further down are values of this fixture and have to change
  // with it.
  const std::string fixture = fixture_reply::FixtureReply("get_lastest_version");
  Script("get_lastest_version", c.outcome, fixture);

  EXPECT_EQ(Await(gateway->GetGameVersion()), c.answer);

  ASSERT_EQ(client->rpcCalls().size(), 1u);
  EXPECT_EQ(client->rpcCalls()[0].payload, std::string()) << "sent with the empty payload";
  // Called without a session argument, the function uses the gateway's own.
  EXPECT_EQ(client->rpcCalls()[0].session, gateway->Session);
  // The retry settings are optional, so their presence is asserted before they are read. Zero
  // retries fits the single call counted above: a refused or unreachable request is not repeated.
  ASSERT_TRUE(client->rpcCalls()[0].retry.has_value());
  EXPECT_EQ(client->rpcCalls()[0].retry->maxRetries, 0);
  // Holds for the failures too, as they leave the earlier record in place instead of clearing it;
  // the checks below dereference the pointer.
  ASSERT_NE(holder->lastestVersion, nullptr);
  if (c.stored) {
    EXPECT_NE(holder->lastestVersion, earlier);
    EXPECT_EQ(holder->lastestVersion->data.android, "1.0.0");
    EXPECT_EQ(holder->lastestVersion->data.config.android.testEnvironment.version, "0.0.0");
  } else {
    EXPECT_EQ(holder->lastestVersion, earlier);
  }
  EXPECT_TRUE(LogContains(c.logLine)) << c.logLine;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, VersionFunction,
    ::testing::Values(
        VersionReplyCase{"Fixture", Outcome::Reply, true, true, "GetGameVersion: {\"status\":\"success\""},
        VersionReplyCase{"Empty", Outcome::Empty, true, false, "GetGameVersion: "},
        VersionReplyCase{"Null", Outcome::Null, true, false, "GetGameVersion: null"},
        VersionReplyCase{"NoPayload", Outcome::NoPayload, true, false, "GetGameVersion: "},
        VersionReplyCase{"Malformed", Outcome::Malformed, false, false, "Error: "},
        VersionReplyCase{"Refused", Outcome::Refused, true, false,
                         "Exception : Requested resource was not found."},
        VersionReplyCase{"Unreachable", Outcome::Unreachable, true, false, "Error: network unreachable"}),
    testing_support::CaseName());

// Passes a session of its own to the call and checks that both requests carry it while the
// gateway's session and, after the refusal, the stored record stay as they were.
TEST_F(AccountMailGateway, GetGameVersionOnAnotherSessionLeavesTheGatewaysSessionAlone) {
  // The first call is refused, the second answered.
  client->RefuseTo("get_lastest_version", "Requested resource was not found.", 404, 5);
  client->ReplyTo("get_lastest_version", fixture_reply::FixtureReply("get_lastest_version"));
  auto device = std::make_shared<net::Session>();
  device->UserId = "device-user";
  device->AuthToken = "device-auth";
  // Both pointers are taken before the first call, as the reference for the comparisons by
  // identity below.
  const net::SessionPtr player = gateway->Session;
  const std::shared_ptr<LastestVersion> earlier = holder->lastestVersion;

  // The refused call answers true like the successful one, so the log line and the unchanged
  // record are what show the failure.
  EXPECT_TRUE(Await(gateway->GetGameVersion(device)));
  EXPECT_TRUE(LogContains("Exception : Requested resource was not found."));
  EXPECT_EQ(holder->lastestVersion, earlier) << "a failed call stores nothing";

  EXPECT_TRUE(Await(gateway->GetGameVersion(device)));
  ASSERT_EQ(client->rpcCalls().size(), 2u);
  // Covers the refused call as well as the answered one: each must carry the device session, the
  // empty payload and no retries.
  for (const auto& call : client->rpcCalls()) {
    EXPECT_EQ(call.id, "get_lastest_version");
    EXPECT_EQ(call.session, device);
    EXPECT_EQ(call.payload, std::string());
    ASSERT_TRUE(call.retry.has_value());
    EXPECT_EQ(call.retry->maxRetries, 0);
  }
  EXPECT_EQ(gateway->Session, player);
  EXPECT_EQ(holder->lastestVersion->data.ios, "1.0.0");
  EXPECT_TRUE(LogContains("Session " + device->ToString() + "\n ID get_lastest_version\n jsonContent "));
  // The session's text form is part of the logged line, so this also guards against ToString
  // giving away the token.
  EXPECT_FALSE(LogContains("device-auth")) << "no token in the log";
}

}  // namespace
