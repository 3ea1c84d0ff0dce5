// The upgrade task's countdown on the engine's clock: when its poll completes it, how often it
// announces that, and what its host's going away does.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "city/TaskInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Time.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using QV::Building::TaskInfo;

class Host : public engine::Behaviour {};

class UpgradeTask : public testing_support::EngineTest {
 protected:
  UpgradeTask() { host = engine::GameObject::Create("Building")->AddComponent<Host>(); }

  // A task of `seconds` that records when (in ns since its start) each completion came.
  std::shared_ptr<TaskInfo> Started(std::int32_t seconds) {
    auto task = std::make_shared<TaskInfo>(seconds, engine::LocalDateTime{2026, 3, 1, 12, 0, 0});
    const std::int64_t start = engine::Time::unscaledTimeNs();
    task->Listen([this, start, task = task.get()](const engine::Guid& id) {
      EXPECT_EQ(id, task->TaskGUID);
      completions.push_back(engine::Time::unscaledTimeNs() - start);
    });
    task->RunTask(*host);
    return task;
  }

  Host* host = nullptr;
  std::vector<std::int64_t> completions;
};

struct PollCase {
  const char* name;
  std::int32_t duration;
  double frameSeconds;
  float timeScale;
  std::int64_t completesAtNs;  // the frame the last poll lands in, after the task's start
};
QV_PRINT_CASE(PollCase, c.name)

class UpgradeTaskPoll : public UpgradeTask, public ::testing::WithParamInterface<PollCase> {};

TEST_P(UpgradeTaskPoll, CompletesOnceInThePollThatFindsNoTimeLeft) {
  const PollCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  auto task = Started(c.duration);
  RunFor(c.duration + 3.0, c.frameSeconds);
  engine::Time::SetTimeScale(1);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0], c.completesAtNs);
  EXPECT_TRUE(task->IsTaskCompleted());
  EXPECT_EQ(task->CrrDuration(), -3) << "3 s past its end";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpgradeTaskPoll,
    ::testing::Values(
        // At 60 frames a second each one-second wait is 60 frames, so the 60th poll lands on 60 s.
        PollCase{"SixtyFramesASecond", 60, 1.0 / 60.0, 1.0f, 3600 * testing_support::EngineTest::kStepFrameNs},
        // 0.7 s frames: polls at 0, 1.4, 2.8 and 4.2 s; the last finds 4 s gone of 3.
        PollCase{"CoarseFrames", 3, 0.7, 1.0f, 4'200'000'000},
        // The task counts real time: a paused game does not hold the upgrade.
        PollCase{"PausedTimeScale", 3, 0.5, 0.0f, 3'000'000'000},
        PollCase{"NoTimeCompletesAtTheFirstPoll", 0, 1.0 / 60.0, 1.0f, 0}),
    testing_support::CaseName());

TEST_F(UpgradeTask, RemainingTimeIsWholeSecondsAndGoesNegativeWhenOverdue) {
  TaskInfo task(60, engine::LocalDateTime{});
  RunFor(59.9);
  EXPECT_EQ(task.CrrDuration(), 1) << "elapsed seconds are truncated";
  RunFor(10.1);
  EXPECT_EQ(task.CrrDuration(), -10);
}

TEST_F(UpgradeTask, EveryWriteOfCompletedRaisesTheEventAndFalseOnlyStores) {
  TaskInfo task(60, engine::LocalDateTime{});
  int raised = 0;
  task.Listen([&](const engine::Guid&) { ++raised; });
  task.IsTaskCompleted(true);
  task.IsTaskCompleted(true);
  EXPECT_EQ(raised, 2);
  task.IsTaskCompleted(false);
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(task.IsTaskCompleted());
}

TEST_F(UpgradeTask, RemovedAndDisposedListenersHearNothing) {
  TaskInfo task(60, engine::LocalDateTime{});
  int first = 0, second = 0;
  const engine::ListenerId id = task.Listen([&](const engine::Guid&) { ++first; });
  task.Listen([&](const engine::Guid&) { ++second; });
  task.Remove(id);
  task.IsTaskCompleted(true);
  task.Dispose();
  task.IsTaskCompleted(true);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(UpgradeTask, EachTaskHasItsOwnIdAndTheEmptyTaskNone) {
  EXPECT_TRUE(TaskInfo().TaskGUID.IsEmpty());
  EXPECT_EQ(TaskInfo().CrrDuration(), 0);
  const TaskInfo a(5, engine::LocalDateTime{}), b(5, engine::LocalDateTime{});
  EXPECT_FALSE(a.TaskGUID.IsEmpty());
  EXPECT_NE(a.TaskGUID, b.TaskGUID);
}

TEST_F(UpgradeTask, HostGoneOrStoppedNeverCompletes) {
  Started(2);
  host->StopAllRoutines();
  RunFor(3);
  auto other = Started(2);
  engine::Destroy(host->gameObject());
  RunFor(3);
  EXPECT_TRUE(completions.empty());
  EXPECT_FALSE(other->IsTaskCompleted());
}

TEST_F(UpgradeTask, PollKeepsItsTaskWhenTheBuildingLetsGoOfIt) {
  {
    auto dropped = Started(2);
  }
  RunFor(2.1);
  EXPECT_EQ(completions.size(), 1u);
}

}  // namespace
