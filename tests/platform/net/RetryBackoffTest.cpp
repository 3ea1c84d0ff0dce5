#include <gtest/gtest.h>

#include "platform/net/RetryBackoff.h"

namespace {

struct BackoffCase {
  int baseDelayMs;
  int retryIndex;
  std::int64_t delayMs;
};

class RetryBackoff : public ::testing::TestWithParam<BackoffCase> {};

TEST_P(RetryBackoff, DoublesTheBaseDelayPerRetry) {
  net::RetryConfiguration retry;
  retry.baseDelayMs = GetParam().baseDelayMs;
  EXPECT_EQ(net::RetryDelay(retry, GetParam().retryIndex).count(), GetParam().delayMs);
}

INSTANTIATE_TEST_SUITE_P(Cases, RetryBackoff,
                         ::testing::Values(BackoffCase{500, 0, 500}, BackoffCase{500, 1, 1000},
                                           BackoffCase{500, 3, 4000}, BackoffCase{0, 3, 0},
                                           BackoffCase{-20, 2, 0}, BackoffCase{1, 20, 1 << 20},
                                           BackoffCase{1, 1000, 1 << 20},  // the doubling stops
                                           BackoffCase{2147483647, 1000, std::int64_t{2147483647} << 20}));

}  // namespace
