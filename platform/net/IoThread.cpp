/*
 * Runs an io_context on one background thread until Stop. The mutex orders posts against the
 * shutdown, so a post is either accepted before it or refused; the abort list has no lock because
 * only handlers on that thread touch it. Stop queues the abort pass, lets the remaining work run
 * out, joins, and then wakes whoever waits for the end.
 */
#include "platform/net/IoThread.h"

#include <boost/asio/post.hpp>
#include <exception>
#include <future>

#include "platform/engine/Log.h"
#include "platform/engine/Task.h"

namespace net {
namespace {

void RunGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    engine::Log::Error("Error on the network thread: " +
                       engine::detail::DescribeError(std::current_exception()));
  }
}

}  // namespace

// The guard exists before the thread starts, else run() could find no work and return at once. The
// thread starts in the body, when all members are constructed.
IoThread::IoThread() : guard_(boost::asio::make_work_guard(context_)) {
  thread_ = std::thread([this] { Run(); });
}

IoThread::~IoThread() {
  Stop();
}

void IoThread::Run() {
  // Stored before any handler runs, so IsCurrent holds in each of them.
  threadId_.store(std::this_thread::get_id());
  for (;;) {
    try {
      context_.run();
      return;
    } catch (...) {
      // Asio lets run() go on after a handler threw; the handler itself is gone.
      engine::Log::Error("Error on the network thread: " +
                         engine::detail::DescribeError(std::current_exception()));
    }
  }
}

bool IoThread::IsCurrent() const {
  return threadId_.load() == std::this_thread::get_id();
}

bool IoThread::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  // Posting under the lock orders every accepted post before Stop's abort pass, and keeps
  // it counted as work until it ran.
  if (!accepting_) return false;
  boost::asio::post(context_, [work = std::move(work)] { RunGuarded(work); });
  return true;
}

void IoThread::RunAndWait(const std::function<void()>& work) {
  // Waiting here would block the very thread that has to do the work.
  if (IsCurrent()) {
    RunGuarded(work);
    return;
  }
  std::promise<void> done;
  std::future<void> finished = done.get_future();
  if (Post([&] {
        // RunGuarded logs and swallows what the work throws, so the promise is always set and the
        // caller never sees the exception.
        RunGuarded(work);
        done.set_value();
      })) {
    finished.wait();
    return;
  }
  // The post was refused, but handlers may still be running; waiting for the join keeps the inline
  // work from overlapping them.
  WaitUntilJoined();
  RunGuarded(work);
}

IoThread::AbortId IoThread::AddAbort(std::function<void()> abort) {
  // Ids start at 1, so 0 can only mean refused.
  if (aborting_) return 0;
  const AbortId id = nextAbort_++;
  aborts_.emplace(id, std::move(abort));
  return id;
}

void IoThread::RemoveAbort(AbortId id) {
  aborts_.erase(id);
}

void IoThread::Stop() {
  {
    std::unique_lock lock(mutex_);
    if (!accepting_) {
      lock.unlock();
      WaitUntilJoined();
      return;
    }
    accepting_ = false;
    boost::asio::post(context_, [this] {
      aborting_ = true;
      // Taken out first, so an abort that calls RemoveAbort cannot disturb this loop; it erases
      // from an empty map.
      auto aborts = std::exchange(aborts_, {});
      for (auto& entry : aborts) RunGuarded(entry.second);
    });
    // Dropped after the abort pass is queued, else run() could return before that pass existed.
    guard_.reset();
  }
  // Joined without the lock, since a handler still running may call Post, which takes it.
  if (thread_.joinable()) thread_.join();
  {
    std::lock_guard lock(mutex_);
    joined_ = true;
  }
  joinedChanged_.notify_all();
}

void IoThread::WaitUntilJoined() {
  std::unique_lock lock(mutex_);
  joinedChanged_.wait(lock, [this] { return joined_; });
}

}  // namespace net
