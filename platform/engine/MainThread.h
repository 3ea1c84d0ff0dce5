#pragma once
// The main-thread dispatch queue: any thread may post work; the frame loop runs it
// first thing in the next frame, in posting order.
//
// It also counts the awaited work other threads owe it (a Completion a task awaits and
// that is not delivered yet), so a clock that runs faster than real time can hold the next
// frame until a reply is in rather than run past it (the app's fast clock).
//
// A poller is work the main thread checks on itself instead of having another thread do it
// and post the outcome (the HTTP client reading an answer that has come in): each drain
// polls first, so what a poll delivers runs in the same drain. When the main thread blocks,
// it blocks in poll() on the pollers' sockets as well as on a signal that Post gives, so an
// answer wakes it as directly as a post does, and it reads the answer itself.
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/engine/WakeUpSignal.h"

namespace engine {

class MainThreadPoller {
 public:
  using Clock = std::chrono::steady_clock;
  virtual ~MainThreadPoller() = default;
  // Takes what has come in, without blocking; hands on what it may keep no longer.
  virtual void Poll() = 0;
  // Before the main thread blocks: the sockets whose readability should wake it, and the
  // moment by which it must Poll again at the latest (only ever made earlier).
  virtual void AddWakeUps(std::vector<int>& readable, Clock::time_point& pollBy) = 0;
};

class DispatchQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before this call; work posted meanwhile waits for the next drain.
  void Drain();
  bool empty() const;
  // Main thread only. Blocks until something is pending or the time-out passes, taking the
  // pollers' answers as they land; answers whether something is pending.
  bool WaitForPost(std::chrono::nanoseconds timeout) const;
  // Main thread only. Blocks until `until`, taking the pollers' answers as they land; what is
  // posted meanwhile waits for the next drain (the frame loop's wait for its next frame).
  void ServePollersUntil(std::chrono::steady_clock::time_point until) const;

  // Main thread only. Polled until the poller is gone.
  void AddPoller(std::weak_ptr<MainThreadPoller> poller);

  // Awaited work outstanding: a waiter registered and not yet answered. Any thread.
  void AddAwaited();
  void RemoveAwaited();
  int awaitedCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  int awaited_ = 0;
  // The main thread is in poll() and wants a signal for the next post.
  mutable bool blocked_ = false;
  WakeUpSignal posted_;
  // Main thread only; the waits poll them, so they change under a const queue.
  mutable std::vector<std::weak_ptr<MainThreadPoller>> pollers_;
  mutable int visiting_ = 0;  // EachPoller passes under way (one may run inside another)

  template <class F>
  void EachPoller(F&& visit) const;
  // Polls until `until`, or until something is pending when wakeForPosts; answers whether
  // something is pending.
  bool Block(std::chrono::steady_clock::time_point until, bool wakeForPosts) const;
};

class MainThread {
 public:
  // Posts to the current engine's queue. Safe from any thread while the engine lives.
  static void Post(std::function<void()> work);
  // True on the thread that made the current engine.
  static bool IsMainThread();
};

namespace detail {
// The engine publishes its queue here for posts from other threads (nullptr withdraws it).
void PublishDispatchQueue(const std::shared_ptr<DispatchQueue>& queue);
}  // namespace detail

}  // namespace engine
