#include "platform/engine/MainThread.h"

#include <poll.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>

#include "platform/engine/Completion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"

namespace engine {

void DispatchQueue::Post(std::function<void()> work) {
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
    wake = std::exchange(blocked_, false);  // one signal per blocked wait is enough
  }
  if (wake) posted_.Signal();
}

template <class F>
void DispatchQueue::EachPoller(F&& visit) const {
  if (pollers_.empty()) return;
  // Gone pollers are dropped only outside any visit, so the indices below hold. By index
  // over the pollers there were at the start: a poller may add another (a resumed task makes
  // a request) while it runs, which the next pass visits.
  if (visiting_ == 0)
    std::erase_if(pollers_, [](const std::weak_ptr<MainThreadPoller>& p) { return p.expired(); });
  ++visiting_;
  const std::size_t count = pollers_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (std::shared_ptr<MainThreadPoller> poller = pollers_[i].lock()) {
      try {
        visit(*poller);
      } catch (...) {
        Log::Error("Error in main-thread work: " + detail::DescribeError(std::current_exception()));
      }
    }
  }
  --visiting_;
}

void DispatchQueue::AddPoller(std::weak_ptr<MainThreadPoller> poller) {
  pollers_.push_back(std::move(poller));
}

void DispatchQueue::Drain() {
  EachPoller([](MainThreadPoller& poller) { poller.Poll(); });
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (...) {
      Log::Error("Error in main-thread work: " + detail::DescribeError(std::current_exception()));
    }
  }
}

bool DispatchQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

bool DispatchQueue::WaitForPost(std::chrono::nanoseconds timeout) const {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  const auto room = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::time_point::max() - now);
  return Block(now + std::min(timeout, room), true);
}

void DispatchQueue::ServePollersUntil(std::chrono::steady_clock::time_point until) const {
  Block(until, false);
}

bool DispatchQueue::Block(std::chrono::steady_clock::time_point until, bool wakeForPosts) const {
  using Clock = std::chrono::steady_clock;
  std::vector<int> readable;
  std::vector<pollfd> polled;
  for (;;) {
    readable.clear();
    Clock::time_point pollBy = until;
    EachPoller([&](MainThreadPoller& poller) { poller.AddWakeUps(readable, pollBy); });
    {
      std::lock_guard lock(mutex_);
      if (wakeForPosts && !pending_.empty()) return true;
      blocked_ = wakeForPosts;
    }
    polled.clear();
    if (wakeForPosts) polled.push_back(pollfd{posted_.fd(), POLLIN, 0});
    for (int fd : readable) polled.push_back(pollfd{fd, POLLIN, 0});
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::max(pollBy - Clock::now(), Clock::duration::zero()));
    const timespec wait{static_cast<time_t>(left.count() / 1'000'000'000),
                        static_cast<long>(left.count() % 1'000'000'000)};
    // Also with nothing to wait on (a zero time-out still looks at the sockets once).
    const int ready = ppoll(polled.data(), polled.size(), &wait, nullptr);
    bool socketReady = ready > 0;
    if (wakeForPosts) {
      {
        std::lock_guard lock(mutex_);
        blocked_ = false;
      }
      if (ready > 0 && polled.front().revents != 0) {
        posted_.Clear();
        socketReady = ready > 1;
      }
    }
    const Clock::time_point now = Clock::now();
    // Only when an answer may have come or a poller asked to be polled by now: a post alone
    // reads nothing.
    if (socketReady || now >= pollBy) EachPoller([](MainThreadPoller& poller) { poller.Poll(); });
    if (now >= until) {
      std::lock_guard lock(mutex_);
      return !pending_.empty();
    }
  }
}

void DispatchQueue::AddAwaited() {
  std::lock_guard lock(mutex_);
  ++awaited_;
}

void DispatchQueue::RemoveAwaited() {
  std::lock_guard lock(mutex_);
  --awaited_;
}

int DispatchQueue::awaitedCount() const {
  std::lock_guard lock(mutex_);
  return awaited_;
}

namespace {
std::mutex published_mutex;
std::weak_ptr<DispatchQueue> published_queue;
std::thread::id main_thread_id;
}  // namespace

void detail::PublishDispatchQueue(const std::shared_ptr<DispatchQueue>& queue) {
  std::lock_guard lock(published_mutex);
  published_queue = queue;
  main_thread_id = std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> work) {
  // Called from any thread: only the queue is touched, never the engine itself.
  std::shared_ptr<DispatchQueue> queue;
  {
    std::lock_guard lock(published_mutex);
    queue = published_queue.lock();
  }
  if (queue) queue->Post(std::move(work));
}

bool MainThread::IsMainThread() {
  std::lock_guard lock(published_mutex);
  return std::this_thread::get_id() == main_thread_id;
}

std::shared_ptr<DispatchQueue> CurrentDispatchQueue() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->dispatchQueue() : nullptr;
}

}  // namespace engine
