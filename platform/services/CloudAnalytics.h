#pragma once
// CloudAnalytics: the cloud analytics service stand-in, one per engine (Engine::Service).
// Named events are recorded in order and logged ("Analytics event: <name>"); nothing leaves
// the process.
//
// Before use the service checks its dependencies. The check runs on the service's own pool
// thread and its continuation is called there, with the status; the app handle of a
// successful check is DefaultInstance(). The continuation must only store or log: it may
// run while the main thread works on, and at shutdown (objects go before services) after the
// component that started it is gone, so it should capture shared state, not a component.
// Destroying the service drops checks not begun yet, lets a running one finish and joins the
// thread; an exception thrown by a continuation is logged on that thread and goes no further.
//
// Current(), LogEvent and the test controls are for the main thread; DefaultInstance() and
// events() may be read from any thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/AnalyticsEvent.h"

namespace services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

// The service's app handle; the one default app lives as long as the service.
struct CloudApp {
  std::string name;
};

class CloudAnalytics {
 public:
  using DependencyContinuation = std::function<void(DependencyStatus)>;

  CloudAnalytics();
  ~CloudAnalytics();
  CloudAnalytics(const CloudAnalytics&) = delete;
  CloudAnalytics& operator=(const CloudAnalytics&) = delete;

  // The stand-in of the current engine.
  static CloudAnalytics& Current();

  // Starts a dependency check; the continuation runs on the pool thread when it completes.
  void CheckDependenciesAsync(DependencyContinuation continuation);
  // The default app, named "[DEFAULT]".
  std::shared_ptr<const CloudApp> DefaultInstance() const { return defaultApp_; }

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::vector<EventParameter> parameters);
  // Every event sent so far, in sending order.
  std::vector<AnalyticsEvent> events() const;

  // ---- test controls ----
  // The status that checks completing from now on report (Available by default).
  void SetDependencyStatus(DependencyStatus status);
  // Blocks until every check started so far has completed and its continuation returned.
  void WaitForDependencyChecks();
  int completedDependencyChecks() const;

 private:
  void RunPool();

  const std::shared_ptr<const CloudApp> defaultApp_;
  mutable std::mutex mutex_;
  std::condition_variable work_;      // the pool: a check queued, or stop
  std::condition_variable finished_;  // waiters: a check completed
  std::deque<DependencyContinuation> queued_;
  bool checkRunning_ = false;
  bool stopping_ = false;
  int completedChecks_ = 0;
  DependencyStatus status_ = DependencyStatus::Available;
  std::vector<AnalyticsEvent> events_;
  std::thread pool_;  // started by the first check
};

}  // namespace services
