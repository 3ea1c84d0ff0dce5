/*
 * Checks the wait before a retry as a table of base delay, zero-based retry index and expected
 * milliseconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/net/RetryBackoff.h"
#include "tests/support/CaseNames.h"

namespace {

struct BackoffCase {
  int baseDelayMs;
  int retryIndex;
  std::int64_t delayMs;
};
QV_PRINT_CASE(BackoffCase, "base " << c.baseDelayMs << " ms, retry " << c.retryIndex)

// "Base500Retry3", "BaseMinus20Retry2".
std::string BackoffName(const ::testing::TestParamInfo<BackoffCase>& info) {
  // GoogleTest allows only letters, digits and underscores in these names, so a minus sign is
  // spelled out.
  const int base = info.param.baseDelayMs;
  return (base < 0 ? "BaseMinus" : "Base") + std::to_string(base < 0 ? -base : base) + "Retry" +
         std::to_string(info.param.retryIndex);
}

class RetryBackoff : public ::testing::TestWithParam<BackoffCase> {};

TEST_P(RetryBackoff, DoublesTheBaseDelayPerRetry) {
  net::RetryConfiguration retry;
  retry.baseDelayMs = GetParam().baseDelayMs;
  EXPECT_EQ(net::RetryDelay(retry, GetParam().retryIndex).count(), GetParam().delayMs);
}

// Base 500 at index 3 gives 500 * 2^3 = 4000. Zero and negative bases give 0. Index 1000 gives the
// same factor as index 20, 2^20 = 1048576, and the largest int base times that factor needs the
// 64-bit result.
INSTANTIATE_TEST_SUITE_P(Cases, RetryBackoff,
                         ::testing::Values(BackoffCase{500, 0, 500}, BackoffCase{500, 1, 1000},
                                           BackoffCase{500, 3, 4000}, BackoffCase{0, 3, 0},
                                           BackoffCase{-20, 2, 0}, BackoffCase{1, 20, 1 << 20},
                                           BackoffCase{1, 1000, 1 << 20},  // the doubling stops
                                           BackoffCase{2147483647, 1000, std::int64_t{2147483647} << 20}),
                         BackoffName);

}  // namespace
