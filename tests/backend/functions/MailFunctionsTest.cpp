// The mail functions over the scripted fake client: the requests, the log lines, the mails
// GameDataManager holds afterwards and the answers, per reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/MailRecords.h"
#include "tests/backend/functions/AccountMailGateway.h"
#include "tests/support/CaseNames.h"

namespace {
using account_mail_test::AccountMailGateway;
using account_mail_test::Outcome;

// The first mail is unseen and has one reward; the second is seen and has null in place of its
// rewards. The text doubles as the expected log line, so its spacing and key order matter there
// too.
const char* kTwoMails =
    R"([{"announcement_id":"ann-welcome","seen":false,"create_at":"2026-12-24T09:00:00.000Z",)"
    R"("list_rewards":[{"type":"DRAW","amount":3}],"claimed":false,"id":"mail-1001","user_id":"u-1",)"
    R"("title":"Welcome, rider!","content":"Your first gifts are waiting."},)"
    R"({"announcement_id":"ann-maintenance","seen":true,"create_at":"2026-12-22T18:30:00.000Z","list_rewards":null,)"
    R"("claimed":false,"id":"mail-1002","user_id":"u-1","title":"Maintenance","content":"Tuesday 02:00."}])";

// Sets the two texts a test may want to look at; requests are checked by the id alone.
MailServer Mail(const char* id) {
  MailServer mail;
  mail.id = id;
  mail.title = std::string("title of ") + id;
  return mail;
}

// Puts a comma between ids but none in front, so an empty list gives an empty text.
std::string Ids(const std::vector<MailServer>& mails) {
  std::string ids;
  for (const auto& mail : mails) ids += (ids.empty() ? "" : ",") + mail.id;
  return ids;
}

// One row: the reply, then what the caller, the holder and the log must show afterwards.
struct FetchCase {
  const char* name;
  Outcome outcome;
  // Null on rows whose outcome brings its own body or none at all.
  const char* reply;
  bool answer;
  // "mail-old" means the seeded list was kept; an empty text means it was replaced by an empty
  // one.
  const char* held;     // the ids of the mails held afterwards, comma-separated
  const char* logLine;  // the reply as logged, without a prefix
};
QV_PRINT_CASE(FetchCase, c.name)

class MailFetch : public AccountMailGateway, public ::testing::WithParamInterface<FetchCase> {
 protected:
  // Starts with one mail held, so that "left alone" and "emptied" give different results.
  MailFetch() { holder->mails = {Mail("mail-old")}; }
};

TEST_P(MailFetch, RequestLogHeldMailsAndAnswer) {
  const FetchCase& c = GetParam();
  Script("get_announcements_of_user", c.outcome, c.reply ? c.reply : "");
  EXPECT_EQ(Await(gateway->FetchMailServer()), c.answer);
  ASSERT_EQ(client->rpcCalls().size(), 1u);
  EXPECT_EQ(client->rpcCalls()[0].payload, R"({"page":1,"pageSize":100})") << "always the first hundred";
  EXPECT_EQ(Ids(holder->mails), c.held);
  // Two rows have an empty text here and so ask for no particular words in the log.
  EXPECT_TRUE(LogContains(c.logLine));
  EXPECT_EQ(Box(), "");
}

// "null" and "[]" both succeed and empty the list, while an empty body fails and keeps it. One
// unreadable mail, such as a null seen flag, rejects the whole reply.
INSTANTIATE_TEST_SUITE_P(
    Table, MailFetch,
    ::testing::Values(
        FetchCase{"TwoMails", Outcome::Reply, kTwoMails, true, "mail-1001,mail-1002", kTwoMails},
        FetchCase{"Null", Outcome::Null, nullptr, true, "", "null"},
        FetchCase{"EmptyArray", Outcome::Reply, "[]", true, "", "[]"},
        FetchCase{"Empty", Outcome::Empty, nullptr, false, "mail-old", ""},
        FetchCase{"NoPayload", Outcome::NoPayload, nullptr, false, "mail-old", ""},
        FetchCase{"Malformed", Outcome::Malformed, nullptr, false, "mail-old", account_mail_test::kMalformed},
        FetchCase{"AnObjectNotAList", Outcome::Reply, R"({"id":"mail-1"})", false, "mail-old",
                  R"({"id":"mail-1"})"},
        FetchCase{"NullSeenFlag", Outcome::Reply, R"([{"id":"mail-1","seen":null}])", false, "mail-old",
                  R"([{"id":"mail-1","seen":null}])"},
        FetchCase{"Refused", Outcome::Refused, nullptr, false, "mail-old",
                  "Exception : Requested resource was not found."},
        FetchCase{"Unreachable", Outcome::Unreachable, nullptr, false, "mail-old",
                  "Error: network unreachable"}),
    testing_support::CaseName());

TEST_F(AccountMailGateway, MailFetchFailingAfterAGoodOneKeepsTheEarlierList) {
  // The two scripted answers are used in order: the good one by the first fetch, the failure by
  // the second.
  client->ReplyTo("get_announcements_of_user", kTwoMails);
  client->FailTo("get_announcements_of_user");
  EXPECT_TRUE(Await(gateway->FetchMailServer()));
  EXPECT_FALSE(Await(gateway->FetchMailServer()));
  EXPECT_EQ(Ids(holder->mails), "mail-1001,mail-1002");
  // The second mail came with "list_rewards":null; the first one's single reward is read on the
  // next line.
  ASSERT_EQ(holder->mails[1].list_rewards.size(), 0u) << "a null reward list reads as none";
  EXPECT_EQ(holder->mails[0].list_rewards.at(0).amount, 3);
}

struct ClaimCase {
  const char* name;
  Outcome outcome;
  const char* reply;
  const char* result;  // the ids of the mails answered, or "error"
  // True when something arrived, even if it could not be read; false when the call was refused or
  // never got through.
  bool logged;         // whether "ClaimMail response : " was written
};
QV_PRINT_CASE(ClaimCase, c.name)

class MailClaim : public AccountMailGateway, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(MailClaim, SendsTheIdsOnTheClientItselfAndLetsErrorsThrough) {
  const ClaimCase& c = GetParam();
  Script("claim_reward_from_announcement", c.outcome, c.reply ? c.reply : "");
  std::vector<MailServer> mails{Mail("mail-1001"), Mail("mail-1002")};
  // The task is started and polled by hand because some rows expect it to fail: unlike the fetch,
  // a claim passes its error on to the caller.
  auto task = gateway->ClaimMail(mails);
  task.Start();
  ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
  // The result is read just when the task did not fail; a failed one is shown as "error".
  EXPECT_EQ(task.Failed() ? "error" : Ids(task.Result()), std::string(c.result));

  ASSERT_EQ(client->rpcCalls().size(), 1u);
  const auto& call = client->rpcCalls()[0];
  EXPECT_EQ(call.id, "claim_reward_from_announcement");
  // Both ids travel in one request, in the order of the list passed in.
  EXPECT_EQ(call.payload, R"({"id":["mail-1001","mail-1002"]})");
  // The call must carry its own retry setting of zero retries and zero delay, so a claim is not
  // sent again by itself.
  ASSERT_TRUE(call.retry.has_value());
  EXPECT_EQ(call.retry->maxRetries, 0);
  EXPECT_EQ(call.retry->baseDelayMs, 0);
  EXPECT_EQ(call.session, gateway->Session);
  EXPECT_EQ(LogContains("ClaimMail response : "), c.logged);
  EXPECT_FALSE(LogContains("API : ")) << "no helper is involved";
}

// Null and "[]" count as a claim of nothing, whereas an empty body, a missing payload or a lone
// object is an error.
INSTANTIATE_TEST_SUITE_P(
    Table, MailClaim,
    ::testing::Values(
        ClaimCase{
            "TwoClaimed", Outcome::Reply,
            R"([{"id":"mail-1001","claimed":true,"list_rewards":[{"type":"DRAW","amount":3}]},{"id":"mail-1002","claimed":true}])",
            "mail-1001,mail-1002", true},
        ClaimCase{"EmptyArray", Outcome::Reply, "[]", "", true},
        ClaimCase{"Null", Outcome::Null, nullptr, "", true},
        ClaimCase{"Empty", Outcome::Empty, nullptr, "error", true},
        ClaimCase{"NoPayload", Outcome::NoPayload, nullptr, "error", true},
        ClaimCase{"Malformed", Outcome::Malformed, nullptr, "error", true},
        ClaimCase{"AnObjectNotAList", Outcome::Reply, R"({"id":"mail-1001"})", "error", true},
        ClaimCase{"Refused", Outcome::Refused, nullptr, "error", false},
        ClaimCase{"Unreachable", Outcome::Unreachable, nullptr, "error", false}),
    testing_support::CaseName());

TEST_F(AccountMailGateway, MailSeenAnswersTrueWhateverTheCallDid) {
  client->ReplyTo("seen_announcement", "{}");
  EXPECT_TRUE(Await(gateway->UpdateSeenMail(Mail("mail-1001"))));
  // The failure is swallowed: the second update still answers true, so callers cannot learn from
  // the answer whether the server took note.
  client->FailTo("seen_announcement");
  EXPECT_TRUE(Await(gateway->UpdateSeenMail(Mail("mail-1002"))));
  ASSERT_EQ(client->rpcCalls().size(), 2u);
  EXPECT_EQ(client->rpcCalls()[0].payload, R"({"id":"mail-1001"})");
  EXPECT_EQ(client->rpcCalls()[1].payload, R"({"id":"mail-1002"})");
}

TEST_F(AccountMailGateway, MailDeleteAllCallsOncePerMailEachAfterTheLastGoesOnPastFailuresAndAnswersTheDeleted) {
  client->ReplyTo("delete_announcement", R"({"message":["Deleted."],"status":true})");
  client->FailTo("delete_announcement");
  client->ReplyTo("delete_announcement", R"({"message":["Deleted."],"status":true})");
  // Three mails against the answers good, failed, good: the failure in the middle shows that the
  // loop carries on and leaves just that id out.
  auto task = gateway->DeleteAllMails({Mail("mail-1"), Mail("mail-2"), Mail("mail-3")});
  task.Start();
  // Checked right after Start, before any reply has been handled, so a version that sent its
  // requests at once would show 3 here.
  EXPECT_EQ(client->rpcCalls().size(), 1u) << "the second call waits for the first reply";
  ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
  EXPECT_FALSE(task.Failed());
  EXPECT_EQ(task.Result(), (std::vector<std::string>{"mail-1", "mail-3"})) << "the failed one is not answered";
  ASSERT_EQ(client->rpcCalls().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(client->rpcCalls()[i].id, "delete_announcement");
    // The ids run from mail-1 to mail-3, so call i carries mail i + 1 and the calls follow the
    // list's order.
    EXPECT_EQ(client->rpcCalls()[i].payload, "{\"id\":\"mail-" + std::to_string(i + 1) + "\"}");
  }

  EXPECT_TRUE(Await(gateway->DeleteAllMails({})).empty());
  EXPECT_EQ(client->rpcCalls().size(), 3u) << "no mail, no call";
}

TEST_F(AccountMailGateway, MailDeleteCountsOnlyADeletionTheServerConfirmed) {
  // One answer per mail, in order: only the last says the mail is gone.
  client->ReplyTo("delete_announcement", R"({"message":["Not yours."],"status":false})");
  // A null reply, a missing payload, broken JSON and a refusal follow the plain "status":false
  // above; none of them may count as a deletion.
  client->ReplyTo("delete_announcement", "null");
  client->ReplyWithoutPayload("delete_announcement");
  client->ReplyTo("delete_announcement", "{\"broken\": ");
  client->RefuseTo("delete_announcement", "No such mail.");
  client->ReplyTo("delete_announcement", R"({"message":["Deleted."],"status":true})");
  // Six mails meet six answers by position, so the single good answer belongs to mail-6.
  const std::vector<std::string> deleted = Await(gateway->DeleteAllMails(
      {Mail("mail-1"), Mail("mail-2"), Mail("mail-3"), Mail("mail-4"), Mail("mail-5"), Mail("mail-6")}));
  EXPECT_EQ(client->rpcCalls().size(), 6u);
  EXPECT_EQ(deleted, std::vector<std::string>{"mail-6"});
}

}  // namespace
