#pragma once
// IoThread: the one thread on which a client's network I/O runs. It owns an io_context
// kept alive by a work guard; every Asio handler of the client and its socket runs here,
// and no exception leaves the thread (a handler that throws is logged).
//
// Operations in flight register an abort, so Stop can end them: Stop aborts them all, lets
// their handlers run to the end (each completes its waiter with a failure) and joins.
#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace net {

class IoThread {
 public:
  using AbortId = std::uint64_t;

  IoThread();
  ~IoThread();  // Stop()
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  boost::asio::io_context& context() { return context_; }
  bool IsCurrent() const;

  // Runs work on the I/O thread. Once Stop began nothing is taken: answers false.
  bool Post(std::function<void()> work);
  // Runs work on the I/O thread and waits for it; runs it inline on the I/O thread itself
  // and after the thread ended.
  void RunAndWait(const std::function<void()>& work);

  // I/O thread only. Answers 0 once Stop began: the operation must not start.
  AbortId AddAbort(std::function<void()> abort);
  void RemoveAbort(AbortId id);

  // Aborts what is in flight, lets it finish and joins. Idempotent; never on the I/O thread.
  void Stop();

 private:
  void Run();
  void WaitUntilJoined();

  boost::asio::io_context context_;
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard_;
  std::thread thread_;
  std::atomic<std::thread::id> threadId_{};

  std::mutex mutex_;  // guards the three below
  std::condition_variable joinedChanged_;
  bool accepting_ = true;
  bool joined_ = false;

  // I/O thread only.
  bool aborting_ = false;
  AbortId nextAbort_ = 1;
  std::map<AbortId, std::function<void()>> aborts_;
};

}  // namespace net
