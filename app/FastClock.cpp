#include "app/FastClock.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/MainThread.h"
#include "platform/net/HttpClient.h"

namespace app {
namespace {
constexpr std::int64_t kNsPerSecond = 1'000'000'000;
}

std::chrono::nanoseconds FastClock::DefaultHoldLimit() {
  return net::HttpClientOptions{}.requestTimeout + std::chrono::seconds(5);
}

FastClock::FastClock(engine::Engine& engine, int framesPerSecond, std::chrono::nanoseconds holdLimit)
    : engine_(engine), framesPerSecond_(std::max(1, framesPerSecond)), holdLimit_(holdLimit) {}

void FastClock::Tick() {
  HoldForAwaitedWork();
  // Frame n ends at n seconds / fps, rounded down: the frames' whole nanoseconds add up to
  // exactly one second every framesPerSecond frames.
  const std::int64_t next = frames_ + 1;
  engine_.StepNs(next * kNsPerSecond / framesPerSecond_ - frames_ * kNsPerSecond / framesPerSecond_);
  frames_ = next;
}

void FastClock::HoldForAwaitedWork() {
  const engine::DispatchQueue& queue = *engine_.dispatchQueue();
  if (queue.awaitedCount() == 0 || !queue.empty()) {
    holdingSince_.reset();
    return;
  }
  const Clock::time_point now = Clock::now();
  if (!holdingSince_) holdingSince_ = now;
  const Clock::duration left = holdLimit_ - (now - *holdingSince_);
  if (left > Clock::duration::zero() && queue.WaitForPost(left)) holdingSince_.reset();
}

}  // namespace app
