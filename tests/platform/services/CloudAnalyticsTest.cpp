/*
 * Checks an analytics service that answers dependency checks on a pool thread and records events
 * in order. The threaded tests queue continuations with CheckDependenciesAsync, call
 * WaitForDependencyChecks, and only then judge what the continuations left behind. Results cross
 * threads through a locked record or atomics. The event tests stay on the test thread and compare
 * the recorded events and their log lines.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/services/CloudAnalytics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace {
using services::AnalyticsEvent;
using services::CloudAnalytics;
using services::DependencyStatus;
using services::EventParameter;

// What a dependency continuation saw, written on the pool thread and read after the wait.
struct CheckRecord {
  // Guards both vectors. They are filled under one lock, so the same index in each belongs to the
  // same continuation.
  std::mutex mutex;
  std::vector<DependencyStatus> statuses;
  std::vector<std::thread::id> threads;
  void Add(DependencyStatus status) {
    std::lock_guard lock(mutex);
    statuses.push_back(status);
    threads.push_back(std::this_thread::get_id());
  }
};

class CloudAnalyticsThreaded : public testing_support::EngineTest {
 protected:
  CloudAnalytics& service() { return CloudAnalytics::Current(); }
};

TEST_F(CloudAnalyticsThreaded, DependencyCheckCompletesOnThePoolThreadWithTheSetStatus) {
  // Shared with the continuations by value, so the record stays alive for as long as one of them
  // still holds it, even if the test returns early.
  auto record = std::make_shared<CheckRecord>();
  service().CheckDependenciesAsync([record](DependencyStatus status) { record->Add(status); });
  service().SetDependencyStatus(DependencyStatus::UnavailableMissing);
  service().WaitForDependencyChecks();
  service().CheckDependenciesAsync([record](DependencyStatus status) { record->Add(status); });
  service().WaitForDependencyChecks();

  // Held to the end of the test, which works because both checks are over; a continuation still
  // waiting to call Add would block here.
  std::lock_guard lock(record->mutex);
  ASSERT_EQ(record->statuses.size(), 2u);
  // The first check may have read the status before or after the change; the second did after.
  EXPECT_EQ(record->statuses[1], DependencyStatus::UnavailableMissing);
  for (const auto& thread : record->threads) EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_EQ(record->threads[0], record->threads[1]);  // one pool thread serves every check
  EXPECT_EQ(service().completedDependencyChecks(), 2);
}

TEST_F(CloudAnalyticsThreaded, ContinuationStoresTheDefaultAppOnlyWhenAvailable) {
  struct Case {
    DependencyStatus status;
    bool stored;
  };
  for (const Case& c :
       {Case{DependencyStatus::Available, true}, Case{DependencyStatus::UnavailableUpdating, false}}) {
    SCOPED_TRACE(std::string(services::ToString(c.status)));
    // Atomic because the pool thread writes it and the test thread reads it. A new flag for each
    // case keeps the true of the first from leaking into the second.
    auto stored = std::make_shared<std::atomic<bool>>(false);
    service().SetDependencyStatus(c.status);
    // The app is fetched here on the test thread, when the lambda is built; the pool thread only
    // tests the captured value.
    service().CheckDependenciesAsync([stored, app = service().DefaultInstance()](DependencyStatus status) {
      if (status == DependencyStatus::Available && app) stored->store(true);
    });
    service().WaitForDependencyChecks();
    EXPECT_EQ(stored->load(), c.stored);
  }
  EXPECT_EQ(service().DefaultInstance()->name, "[DEFAULT]");
}

TEST_F(CloudAnalyticsThreaded, ThrowingContinuationIsLoggedAndThePoolGoesOn) {
  // The throwing check is queued first, so the second one running shows that the exception did not
  // end the pool thread. The failed check still counts as completed, hence 2 below.
  service().CheckDependenciesAsync([](DependencyStatus) { throw std::runtime_error("boom"); });
  auto ran = std::make_shared<std::atomic<bool>>(false);
  service().CheckDependenciesAsync([ran](DependencyStatus) { ran->store(true); });
  service().WaitForDependencyChecks();
  EXPECT_TRUE(ran->load());
  EXPECT_TRUE(LogContains("CloudAnalytics: error in a dependency check continuation: boom"));
  EXPECT_EQ(service().completedDependencyChecks(), 2);
}

TEST_F(CloudAnalyticsThreaded, ContinuationMayLogFromThePoolThread) {
  service().SetDependencyStatus(DependencyStatus::UnavailableOther);
  service().CheckDependenciesAsync([](DependencyStatus status) {
    engine::Log::Error("Could not resolve all Cloud dependencies: " +
                       std::string(services::ToString(status)));
  });
  service().WaitForDependencyChecks();
  EXPECT_TRUE(LogContains("Could not resolve all Cloud dependencies: UnavailableOther"));
}

TEST(CloudAnalyticsShutdownThreaded, DestroyingTheServiceLetsNoContinuationOutliveIt) {
  // Declared before the service, so it is destroyed after it and can still take log lines during
  // the service's shutdown.
  testing_support::LogCapture log;
  // The continuations hold these counters by reference, so they must live outside the block in
  // which the service is destroyed.
  std::atomic<int> started = 0;
  std::atomic<int> finished = 0;
  {
    CloudAnalytics service;
    // There is no wait after queuing, so the destructor meets checks that may not have begun. It
    // may drop those: 12 started and 12 finished passes, 12 started and 11 finished does not.
    for (int i = 0; i < 50; ++i) {
      service.CheckDependenciesAsync([&](DependencyStatus) {
        ++started;
        ++finished;
      });
    }
  }
  // Whatever began has ended by the time the destructor returned (the sanitizers see any
  // continuation still running on the counters).
  EXPECT_EQ(finished.load(), started.load());
  EXPECT_LE(started.load(), 50);
}

class CloudAnalyticsEvents : public testing_support::EngineTest {};

TEST_F(CloudAnalyticsEvents, EventsAreRecordedInOrderWithTheirParametersAndLogged) {
  auto& service = CloudAnalytics::Current();
  service.LogEvent("enter_lobby");
  service.LogEvent("level_end", {{"stage", std::int64_t{3}}, {"mode", std::string("pve")}, {"ratio", 0.5}});

  const std::vector<AnalyticsEvent> expected{
      {"enter_lobby", {}},
      {"level_end", {{"stage", std::int64_t{3}}, {"mode", std::string("pve")}, {"ratio", 0.5}}},
  };
  EXPECT_EQ(service.events(), expected);
  // An event without parameters is logged by its name alone, with no empty braces.
  EXPECT_TRUE(LogContains("Analytics event: enter_lobby"));
  EXPECT_TRUE(LogContains("Analytics event: level_end {stage=3, mode=pve, ratio=0.5}"));
}

TEST_F(CloudAnalyticsEvents, EachEngineHasItsOwnService) {
  CloudAnalytics::Current().LogEvent("enter_lobby");
  {
    // While this second engine lives, Current() resolves to its service; once it is destroyed, the
    // fixture's engine is current again with its one event intact.
    engine::Engine other;
    EXPECT_TRUE(CloudAnalytics::Current().events().empty());
  }
  EXPECT_EQ(CloudAnalytics::Current().events().size(), 1u);
}

}  // namespace
