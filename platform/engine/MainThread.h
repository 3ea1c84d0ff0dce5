#pragma once
// The main-thread dispatch queue: any thread may post work; the frame loop runs it
// first thing in the next frame, in posting order.
//
// It also counts the awaited work other threads owe it (a Completion a task awaits and
// that is not delivered yet), so a clock that runs faster than real time can hold the next
// frame until a reply is in rather than run past it (the app's fast clock).
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class DispatchQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before this call; work posted meanwhile waits for the next drain.
  void Drain();
  bool empty() const;
  // Blocks until something is pending or the time-out passes; answers whether something is.
  bool WaitForPost(std::chrono::nanoseconds timeout) const;

  // Awaited work outstanding: a waiter registered and not yet answered. Any thread.
  void AddAwaited();
  void RemoveAwaited();
  int awaitedCount() const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable posted_;
  std::vector<std::function<void()>> pending_;
  int awaited_ = 0;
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
