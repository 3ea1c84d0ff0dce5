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
  const std::int64_t frames = frames_.load();
  const std::int64_t next = frames + 1;
  // Counted first, so that the calendar time read during the frame is the frame's game time.
  frames_ = next;
  engine_.StepNs(next * kNsPerSecond / framesPerSecond_ - frames * kNsPerSecond / framesPerSecond_);
}

std::chrono::system_clock::time_point FastClock::Now() const {
  const std::int64_t frames = frames_.load();
  return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                      std::chrono::nanoseconds(frames * kNsPerSecond / framesPerSecond_));
}

void FastClock::HoldForAwaitedWork() {
  const engine::DispatchQueue& queue = *engine_.dispatchQueue();
  const int awaited = queue.awaitedCount();
  if (awaited == 0) gaveUpAt_.reset();
  if (awaited == 0 || (gaveUpAt_ && awaited <= *gaveUpAt_)) return;
  if (!queue.WaitForPost(holdLimit_)) gaveUpAt_ = awaited;
}

}  // namespace app
