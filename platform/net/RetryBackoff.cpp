/*
 * Computes a retry delay by shifting the base.
 */
#include "platform/net/RetryBackoff.h"

#include <algorithm>
#include <cstdint>

namespace net {

std::chrono::milliseconds RetryDelay(const RetryConfiguration& retry, int retryIndex) {
  constexpr int kMaxDoublings = 20;
  // Negative inputs count as 0. Base 500 at index 2 gives 500 << 2 = 2000 ms.
  const std::int64_t base = std::max(0, retry.baseDelayMs);
  const int doublings = std::clamp(retryIndex, 0, kMaxDoublings);
  return std::chrono::milliseconds(base << doublings);
}

}  // namespace net
