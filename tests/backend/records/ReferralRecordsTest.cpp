// The referral reply (engine's JSON utility) and its two request payloads.
#include <gtest/gtest.h>

#include <string>

#include "backend/records/ReferralRecords.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

// The row names the fixture once and both sides are built from it: the text goes through the row's
// function and is compared with the expectation for that same row.
TEST(ReferralRecords, ReplyFixtureRoundTripsInWireKeyOrder) {
  const RoundTripCase row{"get_user_referral", &records_test::UtilityRoundTrip<ReferralUser>, {}};
  EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row));
}

TEST(ReferralRecords, InvitedPlayersKeepTheReplysOrder) {
  const auto user = json::JsonUtility::FromJson<ReferralUser>(records_test::FixtureText("get_user_referral"));
  // ASSERT rather than EXPECT, because the lines below read through the result and must not run
  // when the parse gave none.
  ASSERT_TRUE(user.has_value());
  EXPECT_EQ(user->discount.claimable, 15);
  // The size has to be settled first, since the indexes 0 and 1 below would otherwise read past
  // the end of a shorter list.
  ASSERT_EQ(user->invited_user.size(), 2u);
  EXPECT_EQ(user->invited_user[0].username, "moss_wyrm");
  EXPECT_EQ(user->invited_user[0].race, "Dark Elf");
  EXPECT_EQ(user->invited_user[1].reward, 5);
}

TEST(ReferralRecords, NullOrMissingPartsReadAsEmpty) {
  const auto user = json::JsonUtility::FromJson<ReferralUser>(R"({"discount":null,"invited_user":null})");
  ASSERT_TRUE(user.has_value());
  // Comparing with a default-made record covers the null discount and the null list in one step.
  EXPECT_EQ(*user, ReferralUser{});
  const auto bare = json::JsonUtility::FromJson<ReferralUser>("{}");
  ASSERT_TRUE(bare.has_value());
  EXPECT_TRUE(bare->invited_user.empty());
}

// A full timestamp is cut before its "T". The seven characters of "2026-12" and the empty text
// come back whole, so a short value must not be treated as an error.
TEST(ReferralRecords, LastClaimDateIsTheFirstTenCharacters) {
  struct Case {
    const char* lastClaim;
    const char* date;
  } cases[] = {
      {"2026-12-20T08:15:00.000Z", "2026-12-20"},
      {"2026-12-20", "2026-12-20"},
      {"2026-12", "2026-12"},
      {"", ""},
  };
  for (const Case& c : cases) {
    ReferralDetail detail;
    detail.last_claim = c.lastClaim;
    EXPECT_EQ(detail.LastClaimDate(), c.date) << c.lastClaim;
  }
}

TEST(ReferralRecords, PayloadsAreWrittenAsTyped) {
  // The ids are deliberately out of alphabetical order, so sorting them on the way out would fail
  // here.
  EXPECT_EQ(json::Serialize(ReferralListID{{"id-b", "id-a", "own-id"}}), R"({"fromIds":["id-b","id-a","own-id"]})");
  EXPECT_EQ(json::Serialize(ReferralListID{}), R"({"fromIds":[]})");
  // The blanks around the code must survive, which rules out trimming during serialization.
  EXPECT_EQ(json::Serialize(RedeemReferral{" Ab12 "}), R"({"referral":" Ab12 "})");
}

}  // namespace
