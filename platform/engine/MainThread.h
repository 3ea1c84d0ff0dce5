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
// polls first, so what a poll delivers runs in the same drain, and the queue lets the
// pollers hand what they hold to another thread before it blocks for a post.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadPoller {
 public:
  virtual ~MainThreadPoller() = default;
  virtual void Poll() = 0;
  // Before the main thread blocks: what is still to come must reach the queue as a post.
  virtual void BeforeWait() = 0;
};

class DispatchQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before this call; work posted meanwhile waits for the next drain.
  void Drain();
  bool empty() const;
  // Blocks until something is pending or the time-out passes; answers whether something is.
  bool WaitForPost(std::chrono::nanoseconds timeout) const;

  // Main thread only. Polled until the poller is gone.
  void AddPoller(std::weak_ptr<MainThreadPoller> poller);

  // Awaited work outstanding: a waiter registered and not yet answered. Any thread.
  void AddAwaited();
  void RemoveAwaited();
  int awaitedCount() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable posted_;
  std::vector<std::function<void()>> pending_;
  int awaited_ = 0;
  // Main thread only; WaitForPost hands their work over, so they change under a const queue.
  mutable std::vector<std::weak_ptr<MainThreadPoller>> pollers_;

  template <class F>
  void EachPoller(F&& visit) const;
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
