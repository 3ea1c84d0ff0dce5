#include "platform/engine/MainThread.h"

#include <exception>
#include <thread>

#include "platform/engine/Completion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"

namespace engine {

void DispatchQueue::Post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
  }
  posted_.notify_all();
}

template <class F>
void DispatchQueue::EachPoller(F&& visit) const {
  if (pollers_.empty()) return;
  // A copy: a poller may add another (a resumed task makes a request) while it runs.
  std::vector<std::weak_ptr<MainThreadPoller>> pollers = pollers_;
  std::erase_if(pollers_, [](const std::weak_ptr<MainThreadPoller>& p) { return p.expired(); });
  for (const auto& weak : pollers) {
    if (std::shared_ptr<MainThreadPoller> poller = weak.lock()) {
      try {
        visit(*poller);
      } catch (...) {
        Log::Error("Error in main-thread work: " + detail::DescribeError(std::current_exception()));
      }
    }
  }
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
  EachPoller([](MainThreadPoller& poller) { poller.BeforeWait(); });
  std::unique_lock lock(mutex_);
  return posted_.wait_for(lock, timeout, [this] { return !pending_.empty(); });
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
