// The account records: the user info reply and the account request payloads.
#include <gtest/gtest.h>

#include <string>

#include "backend/records/AccountRequests.h"
#include "backend/records/UserInfo.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

// Reads user info through the JSON serializer and writes the account requests as JSON text. The
// reply is checked as a whole against its expected round trip, then field by field, and the text
// null has to give an empty optional. The requests go one way only: each record is built,
// serialized and compared with a literal, so a moved, renamed or dropped key fails. The tests
// share no state, but the first two rest on the same get_user_info fixture.
TEST(AccountRecords, UserInfoFixtureRoundTripsInWireKeyOrder) {
  const RoundTripCase row{"get_user_info", &records_test::SerializerRoundTrip<UserInfo>, {}};
  EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row));
}

TEST(AccountRecords, UserInfoFieldsLandWhereTheServerPutThem) {
  const std::optional<UserInfo> info =
      json::Deserialize<UserInfo>(records_test::FixtureText("get_user_info"));
  // The test has to stop here on an empty optional, because the lines below dereference it.
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->draw, 12);
  EXPECT_EQ(info->arena_ticket, 5);
  EXPECT_EQ(info->wood, 9100);
  EXPECT_EQ(info->redeem_referral_code, "");
  EXPECT_TRUE(info->online);
  EXPECT_FALSE(info->isLinkApple);
  EXPECT_TRUE(info->isLinkGoogle);
}

TEST(AccountRecords, NullReplyIsNoUserInfo) {
  EXPECT_FALSE(json::Deserialize<UserInfo>("null").has_value());
}

struct PayloadCase {
  const char* name;
  // Holds its own copy of the serialized text, while name and expected point at literals.
  std::string written;
  const char* expected;
};

TEST(AccountRecords, RequestPayloadsCarryTheirKeysInTheServersOrder) {
  // The records are filled by position, so the values must follow the member order. The last three
  // rows tell a missing referral, written as null, from an empty one, written as "", and show that
  // a default AccountProfile still writes its five keys, each as null.
  const PayloadCase cases[] = {
      {"AccountProfile",
       json::Serialize(AccountProfile{"rider", "rider@example.com", "Pa ss", "Pa ss", "EMB3R7"}),
       R"({"username":"rider","email":"rider@example.com","password":"Pa ss","verify_password":"Pa ss","referral":"EMB3R7"})"},
      {"SendCode", json::Serialize(SendCode{"rider@example.com"}), R"({"email":"rider@example.com"})"},
      {"ResetPassword", json::Serialize(ResetPassword{"AB12cd", "n3w", "n3w", "rider@example.com"}),
       R"({"verify_code":"AB12cd","new_password":"n3w","verify_password":"n3w","email":"rider@example.com"})"},
      {"ChangePass", json::Serialize(ChangePass{"old", "n3w", "n3w"}),
       R"({"old_password":"old","new_password":"n3w","verify_password":"n3w"})"},
      {"VerifyCode", json::Serialize(VerifyCode{"ab12cd"}), R"({"verify_code":"ab12cd"})"},
      {"AccountProfile without a referral",
       json::Serialize(AccountProfile{"rider", "rider@example.com", "Pa ss", "Pa ss", std::nullopt}),
       R"({"username":"rider","email":"rider@example.com","password":"Pa ss","verify_password":"Pa ss","referral":null})"},
      {"AccountProfile with an empty referral",
       json::Serialize(AccountProfile{"rider", "rider@example.com", "Pa ss", "Pa ss", ""}),
       R"({"username":"rider","email":"rider@example.com","password":"Pa ss","verify_password":"Pa ss","referral":""})"},
      {"empty AccountProfile", json::Serialize(AccountProfile{}),
       R"({"username":null,"email":null,"password":null,"verify_password":null,"referral":null})"},
  };
  for (const PayloadCase& c : cases) EXPECT_EQ(c.written, c.expected) << c.name;
}

}  // namespace
