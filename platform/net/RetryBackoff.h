#pragma once
// The wait before a retry: baseDelayMs doubled per retry already made (the first retry
// waits baseDelayMs). The doubling stops at 2^20 so the delay cannot overflow.
#include <chrono>

#include "platform/net/RetryConfiguration.h"

namespace net {

// retryIndex counts from 0 (the first retry).
std::chrono::milliseconds RetryDelay(const RetryConfiguration& retry, int retryIndex);

}  // namespace net
