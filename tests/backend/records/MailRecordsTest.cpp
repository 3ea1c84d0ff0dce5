// The mail records: the bare-list reply and the request payloads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/MailRecords.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

// The record read here is the vector itself, since this reply is a bare JSON array with no
// envelope around it.
TEST(MailRecords, MailListFixtureRoundTripsInWireKeyOrder) {
  const RoundTripCase rows[] = {
      {"get_announcements_of_user", &records_test::SerializerRoundTrip<std::vector<MailServer>>, {}},
  };
  for (const RoundTripCase& row : rows) {
    EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row)) << row.fixture;
  }
}

// Mail "a" lacks the key, "b" has null and "c" an empty list. HasRewards must be false for all
// three, because IsFinished depends on the difference between having rewards and having none.
TEST(MailRecords, AbsentOrNullRewardsAreNoRewards) {
  const auto mails = json::Deserialize<std::vector<MailServer>>(
      R"([{"id":"a","seen":false},{"id":"b","list_rewards":null},{"id":"c","list_rewards":[]}])");
  ASSERT_TRUE(mails.has_value());
  ASSERT_EQ(mails->size(), 3u);
  for (const MailServer& mail : *mails) EXPECT_FALSE(mail.HasRewards()) << mail.id;
}

// Which flag counts depends on the rewards: with rewards it is claimed, without them it is seen.
// An unseen mail with claimed rewards is therefore finished, while a claimed flag on a mail
// without rewards finishes nothing.
TEST(MailRecords, FinishedMailsAreSeenOnesWithoutRewardsAndClaimedOnesWithRewards) {
  const std::vector<MailReward> rewards{{"DRAW", 3}};
  struct Case {
    const char* name;
    bool withRewards;
    bool seen;
    bool claimed;
    bool finished;
  } cases[] = {
      {"unseen, no rewards", false, false, false, false},
      {"seen, no rewards", false, true, false, true},
      {"seen, rewards unclaimed", true, true, false, false},
      {"unseen, rewards claimed", true, false, true, true},
      {"seen, rewards claimed", true, true, true, true},
      {"claimed flag without rewards", false, false, true, false},
  };
  for (const Case& c : cases) {
    MailServer mail;
    // Rows without rewards leave list_rewards at its default, the same state that a missing key
    // gives after reading.
    if (c.withRewards) mail.list_rewards = rewards;
    mail.seen = c.seen;
    mail.claimed = c.claimed;
    EXPECT_EQ(mail.IsFinished(), c.finished) << c.name;
  }
}

// A default mail request asks for page 1 with 100 mails. An ID request without ids still writes an
// empty array, and with two ids it keeps the order given. The status update differs in sending a
// single id as plain text.
TEST(MailRecords, RequestPayloads) {
  EXPECT_EQ(json::Serialize(MailRequestServer{}), R"({"page":1,"pageSize":100})");
  EXPECT_EQ(json::Serialize(MailServerID{}), R"({"id":[]})");
  EXPECT_EQ(json::Serialize(MailServerID{{"mail-1001", "mail-1003"}}), R"({"id":["mail-1001","mail-1003"]})");
  EXPECT_EQ(json::Serialize(MailUpdateStatusServer{"mail-1002"}), R"({"id":"mail-1002"})");
}

}  // namespace
