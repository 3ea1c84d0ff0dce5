#pragma once
// How often a failed call is tried again: up to maxRetries more attempts after a delay of
// baseDelayMs doubled each time. The listener hears about each retry before it happens.
// 0 retries means exactly one attempt and the listener never runs.
#include <functional>

namespace net {

struct RetryConfiguration {
  int baseDelayMs = 500;
  int maxRetries = 4;
  std::function<void(int attempt)> listener;
};

}  // namespace net
