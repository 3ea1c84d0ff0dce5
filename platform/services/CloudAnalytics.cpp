/*
 * Runs dependency checks on one worker thread and records analytics events in memory.
 * CheckDependenciesAsync queues a continuation and RunPool takes them one at a time, calling each
 * without the lock. One mutex guards the queue, the status, the counters and the events; work_
 * wakes the worker and finished_ wakes the waiters.
 */
#include "platform/services/CloudAnalytics.h"

#include <exception>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace services {

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "UnavailableOther";
}

CloudAnalytics::CloudAnalytics() : defaultApp_(std::make_shared<const CloudApp>(CloudApp{"[DEFAULT]"})) {}

CloudAnalytics::~CloudAnalytics() {
  {
    // The flag is set under the mutex so that the worker cannot test its wait condition, miss the
    // change and then sleep through the notification.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  work_.notify_all();
  // The lock is released by now, because the worker needs it to leave its wait. Without any check
  // there is no thread to join.
  if (pool_.joinable()) pool_.join();
}

CloudAnalytics& CloudAnalytics::Current() {
  return engine::Engine::Current().Service<CloudAnalytics>();
}

void CloudAnalytics::CheckDependenciesAsync(DependencyContinuation continuation) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(continuation));
    // Started under the lock, so the new thread waits at its first lock until this scope ends, and
    // a second call finds it joinable.
    if (!pool_.joinable()) pool_ = std::thread([this] { RunPool(); });
  }
  work_.notify_one();
}

void CloudAnalytics::RunPool() {
  std::unique_lock lock(mutex_);
  while (true) {
    work_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    // Tested before the queue is touched, since a stop also wakes the wait with nothing queued.
    if (stopping_) return;
    DependencyContinuation continuation = std::move(queued_.front());
    queued_.pop_front();
    // The status is taken when the check begins, so a SetDependencyStatus made while it was still
    // queued counts.
    const DependencyStatus status = status_;
    // Set under the same lock as the pop; otherwise a waiter could see an empty queue and no
    // running check while the continuation was still to be called.
    checkRunning_ = true;
    // The mutex is not recursive, so a continuation that reads events() would deadlock if the lock
    // were still held.
    lock.unlock();
    try {
      if (continuation) continuation(status);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("CloudAnalytics: error in a dependency check continuation: ") +
                         e.what());
    } catch (...) {
      engine::Log::Error("CloudAnalytics: error in a dependency check continuation: unknown exception");
    }
    continuation = nullptr;  // whatever it captured goes before the check counts as done
    lock.lock();
    checkRunning_ = false;
    ++completedChecks_;
    finished_.notify_all();
  }
}

void CloudAnalytics::LogEvent(std::string_view name) {
  LogEvent(name, {});
}

void CloudAnalytics::LogEvent(std::string_view name, std::vector<EventParameter> parameters) {
  AnalyticsEvent event{std::string(name), std::move(parameters)};
  // Described before the move below empties the event.
  engine::Log::Info("Analytics event: " + Describe(event));
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<AnalyticsEvent> CloudAnalytics::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

void CloudAnalytics::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}

void CloudAnalytics::WaitForDependencyChecks() {
  std::unique_lock lock(mutex_);
  // Must not be called from a continuation: its own check counts as running until it returns, so
  // the wait would not end.
  finished_.wait(lock, [this] { return queued_.empty() && !checkRunning_; });
}

int CloudAnalytics::completedDependencyChecks() const {
  std::lock_guard lock(mutex_);
  return completedChecks_;
}

}  // namespace services
