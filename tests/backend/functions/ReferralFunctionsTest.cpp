// The referral functions over the scripted fake client: the request, the log lines, what
// GameDataManager holds afterwards, the box shown and the answer, per reply.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/backend/functions/AccountMailGateway.h"
#include "tests/support/CaseNames.h"

namespace {
using account_mail_test::AccountMailGateway;
using account_mail_test::Outcome;

// One gateway operation and the texts it is expected to leave behind. The cases point at the four
// constants below instead of copying them, so Stored can tell the read from the claims by
// comparing addresses.
struct ReferralOp {
  const char* id;
  std::function<engine::Task<bool>(BackendConnection&)> call;
  const char* payload;
  const char* before;      // nullptr: no line of the operation's own before the call
  const char* afterLabel;  // the label the reply is logged under
};

// The read sends the empty payload and has no line of its own to look for, so its log check covers
// just the reply line.
const ReferralOp kRead{"get_user_referral", [](BackendConnection& g) { return g.GetUserReferral(); }, "",
                       nullptr, "GetUserReferral: "};
// The ids come from the fixture's constructor: "old-1" is the seeded ReferralListID and "u-self"
// the seeded holder id. Changing either there means changing the payload and the log line here.
const ReferralOp kClaimAll{
    "claim_user_referral_reward", [](BackendConnection& g) { return g.ClaimAllUserReferralReward(); },
    R"({"fromIds":["old-1","u-self"]})", R"(ClaimAllUserReferralReward {"fromIds":["old-1","u-self"]})",
    "ClaimUserReferralRewar: "};
// Shares function id and reply label with claim-all, so the line logged before the call is what
// tells the two apart in the log. The id passed goes out alone; neither the seeded "old-1" nor the
// player's own id is added.
const ReferralOp kClaimOne{"claim_user_referral_reward",
                           [](BackendConnection& g) { return g.ClaimUserReferralReward("9a2c4f70"); },
                           R"({"fromIds":["9a2c4f70"]})",
                           R"(ClaimUserReferralReward {"fromIds":["9a2c4f70"]})", "ClaimUserReferralRewar: "};
// The line expected before this call is the bare payload, without a function name in front.
const ReferralOp kRedeem{"user_redeem_referral",
                         [](BackendConnection& g) { return g.UseReferralReward("EMB3R7"); },
                         R"({"referral":"EMB3R7"})", R"({"referral":"EMB3R7"})", "UseReferralReward: "};

// The totals agree with the rows: claimed 40 is 30 + 10, claimable 15 is 10 + 5. One last_claim is
// a full timestamp and the other a bare date, and the read has to accept a reply holding both. The
// order of the ids matters, since claim-all is expected to repeat it.
const char* kTwoInvited =
    R"({"discount":{"claimed":40,"claimable":15},"invited_user":[{"reward":10,"claimed":30,"last_claim":"2026-12-20T08:15:00.000Z",)"
    R"("username":"moss_wyrm","id":"0b7d3e51","race":"Dark Elf"},{"reward":5,"claimed":10,"last_claim":"2026-12-24",)"
    R"("username":"tide_caller","id":"9a2c4f70","race":"Orc"}]})";
const char* kNoneInvited = R"({"discount":{"claimed":0,"claimable":0},"invited_user":[]})";
const char* kClaimed = R"({"message":["Claimed 15 vyre."],"status":true})";
const char* kNotYours = R"({"message":["You cannot redeem your own code."],"status":false})";

struct ReferralCase {
  const char* name;
  const ReferralOp* op;
  Outcome outcome;
  // nullptr where the outcome needs no text of its own; the test turns it into "" because a
  // std::string must not be built from a null pointer.
  const char* reply;
  bool answer;
  const char* box;     // "title|text", "" for none
  const char* stored;  // read: "ids:<ids> claimable:<n>" or "kept"; the others: StatusRPC "status:<flag>",
                       // "none", "kept"
};
QV_PRINT_CASE(ReferralCase, c.name)

class ReferralFunctions : public AccountMailGateway, public ::testing::WithParamInterface<ReferralCase> {
 protected:
  // Seeds the holder with records the test can recognise, so that a reply which leaves them alone
  // ("kept") differs from one which clears them ("none"). The two records are member initialisers
  // and therefore exist before this body runs.
  ReferralFunctions() {
    holder->id = "u-self";
    holder->referralUser = earlierReferral;
    holder->ReferralListID = {"old-1"};
    holder->StatusRPC = earlierStatus;
  }
  // Sums up what the holder has after the call as one string for the table. Records are compared
  // by pointer, so a new record with equal contents still counts as a replacement.
  std::string Stored(const ReferralOp* op) const {
    if (op == &kRead) {
      // Both halves must be untouched. If a failed read emptied the list but left the record, this
      // would fall through to the "ids:" text and the case would fail.
      if (holder->referralUser == earlierReferral &&
          holder->ReferralListID == std::vector<std::string>{"old-1"}) {
        return "kept";
      }
      std::string ids;
      // The comma goes in front of every id but the first: "0b7d3e51", then "0b7d3e51,9a2c4f70".
      // An empty list gives "ids:" followed directly by the blank before "claimable".
      for (const auto& id : holder->ReferralListID) ids += (ids.empty() ? "" : ",") + id;
      return "ids:" + ids + " claimable:" + std::to_string(holder->referralUser->discount.claimable);
    }
    if (holder->StatusRPC == earlierStatus) return "kept";
    if (!holder->StatusRPC) return "none";
    return holder->StatusRPC->status ? "status:true" : "status:false";
  }
  // Holding these for the whole test also keeps their addresses from being reused by a new record,
  // which the pointer comparisons in Stored rely on.
  std::shared_ptr<ReferralUser> earlierReferral = std::make_shared<ReferralUser>();
  std::shared_ptr<StatusRPC> earlierStatus = std::make_shared<StatusRPC>();
};

TEST_P(ReferralFunctions, RequestLogHolderBoxAndAnswer) {
  const ReferralCase& c = GetParam();
  Script(c.op->id, c.outcome, c.reply ? c.reply : "");
  const bool answer = Await(c.op->call(*gateway));
  // Gives anything the operation leaves running time to appear before the box and the log are
  // read. The cases that expect no box would otherwise miss one that opens late.
  RunFor(0.6);

  ExpectOneCall(c.op->id, c.op->payload);
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(Box(), c.box);
  EXPECT_EQ(Stored(c.op), c.stored);

  const std::string replyText = LoggedReply(c.outcome, c.reply ? c.reply : "");
  std::vector<std::string> lines;
  // For the claims and the redeem, the request line has to come before the reply line.
  // ClaimOneDone, for example, expects the line with "9a2c4f70" first and the labelled reply
  // second.
  if (c.op->before) lines.push_back(c.op->before);
  lines.push_back(c.op->afterLabel + replyText);
  EXPECT_TRUE(LogHasInOrder(lines)) << ::testing::PrintToString(LogTexts());
}

// The groups differ in what a failure does to the holder. A failed read keeps the earlier data,
// and "[]" counts as failed although it is valid JSON. A failed claim or redeem clears StatusRPC
// when the reply is empty, null, refused or unreachable, but leaves it when the text is malformed.
// The answer tells whether an envelope was read, not whether its status is true. Each box text
// ends in a newline after the message.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferralFunctions,
    ::testing::Values(
        ReferralCase{"ReadTwoInvited", &kRead, Outcome::Reply, kTwoInvited, true, "",
                     "ids:0b7d3e51,9a2c4f70 claimable:15"},
        ReferralCase{"ReadNoneInvited", &kRead, Outcome::Reply, kNoneInvited, true, "", "ids: claimable:0"},
        ReferralCase{"ReadEmpty", &kRead, Outcome::Empty, nullptr, false, "", "kept"},
        ReferralCase{"ReadNull", &kRead, Outcome::Null, nullptr, false, "", "kept"},
        ReferralCase{"ReadMalformed", &kRead, Outcome::Malformed, nullptr, false, "", "kept"},
        ReferralCase{"ReadBareArray", &kRead, Outcome::Reply, "[]", false, "", "kept"},
        ReferralCase{"ReadRefused", &kRead, Outcome::Refused, nullptr, false, "", "kept"},
        ReferralCase{"ReadUnreachable", &kRead, Outcome::Unreachable, nullptr, false, "", "kept"},
        ReferralCase{"ClaimAllDone", &kClaimAll, Outcome::Reply, kClaimed, true,
                     "Notification|Claimed 15 vyre.\n", "status:true"},
        ReferralCase{"ClaimAllEmpty", &kClaimAll, Outcome::Empty, nullptr, false, "", "none"},
        ReferralCase{"ClaimAllNull", &kClaimAll, Outcome::Null, nullptr, false, "", "none"},
        ReferralCase{"ClaimAllMalformed", &kClaimAll, Outcome::Malformed, nullptr, false, "", "kept"},
        ReferralCase{"ClaimAllRefused", &kClaimAll, Outcome::Refused, nullptr, false, "", "none"},
        ReferralCase{"ClaimAllUnreachable", &kClaimAll, Outcome::Unreachable, nullptr, false, "", "none"},
        ReferralCase{"ClaimOneDone", &kClaimOne, Outcome::Reply, kClaimed, true,
                     "Notification|Claimed 15 vyre.\n", "status:true"},
        ReferralCase{"ClaimOneUnreachable", &kClaimOne, Outcome::Unreachable, nullptr, false, "", "none"},
        // A refusal sent as an envelope is shown like a success.
        ReferralCase{"RedeemNotYours", &kRedeem, Outcome::Reply, kNotYours, true,
                     "Notification|You cannot redeem your own code.\n", "status:false"},
        ReferralCase{"RedeemDone", &kRedeem, Outcome::Reply, kClaimed, true,
                     "Notification|Claimed 15 vyre.\n", "status:true"},
        ReferralCase{"RedeemMalformed", &kRedeem, Outcome::Malformed, nullptr, false, "", "kept"},
        ReferralCase{"RedeemRefused", &kRedeem, Outcome::Refused, nullptr, false, "", "none"}),
    testing_support::CaseName());

// Claim-all sends the ids of the last read, in reply order, then the player's own id; a
// failed read afterwards keeps them.
struct ReadThenClaimCase {
  const char* name;
  const char* read;
  const char* claimAll;
};
QV_PRINT_CASE(ReadThenClaimCase, c.name)

class ReferralReadThenClaimAll : public AccountMailGateway,
                                 public ::testing::WithParamInterface<ReadThenClaimCase> {};

TEST_P(ReferralReadThenClaimAll, SendsTheInvitedOfTheLastGoodReadThenTheOwnId) {
  holder->id = "u-self";
  // Answers to the same function are used up in the order they are scripted: the first read gets
  // the reply, the second the network error.
  client->ReplyTo("get_user_referral", GetParam().read);
  client->FailTo("get_user_referral");
  client->ReplyTo("claim_user_referral_reward", kClaimed);
  EXPECT_TRUE(Await(gateway->GetUserReferral()));
  EXPECT_FALSE(Await(gateway->GetUserReferral()));
  EXPECT_TRUE(Await(gateway->ClaimAllUserReferralReward()));
  // The claim is the third call, after the two reads, so the last recorded call is the one to look
  // at.
  EXPECT_EQ(client->rpcCalls().back().payload, GetParam().claimAll);
}

// With nobody invited the list is empty, yet the claim still goes out, carrying the player's own
// id alone.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferralReadThenClaimAll,
    ::testing::Values(ReadThenClaimCase{"TwoInvited", kTwoInvited,
                                        R"({"fromIds":["0b7d3e51","9a2c4f70","u-self"]})"},
                      ReadThenClaimCase{"NoneInvited", kNoneInvited, R"({"fromIds":["u-self"]})"}),
    testing_support::CaseName());

}  // namespace
