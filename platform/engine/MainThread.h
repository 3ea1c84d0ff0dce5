#pragma once
// The main-thread dispatch queue: any thread may post work; the frame loop runs it
// first thing in the next frame, in posting order.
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

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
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
