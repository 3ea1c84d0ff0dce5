/*
 * Checks two things about a session: that its text form tells who and when without giving away a
 * token, and at which moment a refresh becomes due. The tests start from the same MakeSession
 * value, and the refresh cases overwrite its times relative to a fixed clock, so no result depends
 * on the real time.
 */
#include <gtest/gtest.h>

#include "platform/net/Session.h"
#include "platform/net/SessionRefresh.h"
#include "tests/support/CaseNames.h"

namespace {

// The session expires one hour after its creation (1700003600 - 1700000000 = 3600) and its refresh
// token after one day (86400).
net::Session MakeSession() {
  net::Session s;
  s.AuthToken = "auth-0123456789abcdef";
  s.RefreshToken = "refresh-fedcba9876543210";
  s.UserId = "user-7";
  s.Username = "Ash";
  s.CreateTime = 1700000000;
  s.ExpireTime = 1700003600;
  s.RefreshExpireTime = 1700086400;
  s.Created = true;
  return s;
}

TEST(Session, ToStringNamesTheUserAndTimes) {
  EXPECT_EQ(
      MakeSession().ToString(),
      "user id: user-7, username: Ash, created: true, create time: 1700000000, expire time: 1700003600, "
      "refresh expire time: 1700086400");
}

TEST(Session, ToStringNeverContainsATokenOrPartOfOne) {
  const net::Session s = MakeSession();
  const std::string text = s.ToString();
  for (const std::string& secret : {s.AuthToken, s.RefreshToken}) {
    EXPECT_EQ(text.find(secret), std::string::npos);
    // The last eight characters are searched for too, here "89abcdef" and "76543210", so a
    // shortened form such as "...89abcdef" would fail as well.
    EXPECT_EQ(text.find(secret.substr(secret.size() - 8)), std::string::npos) << "a token's tail leaked";
  }
}

struct RefreshCase {
  const char* name;
  std::int64_t expiresIn;         // seconds from now
  std::int64_t refreshExpiresIn;  // seconds from now
  bool hasRefreshToken;
  bool due;
};
QV_PRINT_CASE(RefreshCase, c.name)

class SessionRefreshDue : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(SessionRefreshDue, FollowsTheMarginAndTheRefreshToken) {
  const RefreshCase& c = GetParam();
  constexpr std::int64_t kNow = 1700000000;
  net::Session s = MakeSession();
  s.ExpireTime = kNow + c.expiresIn;
  s.RefreshExpireTime = kNow + c.refreshExpiresIn;
  // An empty refresh token stands for having none, while its expiry time stays in the future, so
  // the missing token alone decides the case.
  if (!c.hasRefreshToken) s.RefreshToken.clear();
  EXPECT_EQ(net::IsRefreshDue(s, kNow), c.due);
}

// The margin itself counts as due and one second more does not. An expired session is still due
// while its refresh token lives; a refresh token that expires exactly now (0 seconds left) is
// already too old to use.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRefreshDue,
    ::testing::Values(RefreshCase{"WellBeforeTheMargin", 3600, 86400, true, false},
                      RefreshCase{"JustOutsideTheMargin", net::kSessionRefreshMarginSeconds + 1, 86400, true,
                                  false},
                      RefreshCase{"AtTheMargin", net::kSessionRefreshMarginSeconds, 86400, true, true},
                      RefreshCase{"AboutToExpire", 2, 86400, true, true},
                      RefreshCase{"AlreadyExpired", -10, 86400, true, true},
                      RefreshCase{"NoRefreshToken", 2, 86400, false, false},
                      RefreshCase{"RefreshTokenExpiredToo", -10, 0, true, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
