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
  std::int64_t frameNs;
  float timeScale;
  std::int64_t completesAtNs;  // the frame the last poll lands in, after the task's start
};
QV_PRINT_CASE(PollCase, c.name)

constexpr std::int64_t kStep = testing_support::EngineTest::kStepFrameNs;
constexpr std::int64_t kWall = testing_support::EngineTest::kWallClockFrameNs;

class UpgradeTaskPoll : public UpgradeTask, public ::testing::WithParamInterface<PollCase> {};

TEST_P(UpgradeTaskPoll, CompletesOnceInThePollThatFindsNoTimeLeft) {
  const PollCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  auto task = Started(c.duration);
  StepFrames(FramesToReach((c.duration + 3) * 1'000'000'000LL, c.frameNs), c.frameNs);
  engine::Time::SetTimeScale(1);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0], c.completesAtNs);
  EXPECT_TRUE(task->IsTaskCompleted());
  EXPECT_EQ(task->CrrDuration(), -3) << "3 s past its end";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpgradeTaskPoll,
    ::testing::Values(
        // The last poll lands in the first frame at or past the end: frame 3600 of 1/60 s.
        PollCase{"SixtyFramesASecond", 60, kStep, 1.0f, 3600 * kStep},
        // The wall clock's frames are a nanosecond shorter: 60 of them fall short of a second,
        // and polls one second after the last would have come 61 frames apart (61 s in all).
        PollCase{"WallClockFrames", 60, kWall, 1.0f, 3601 * kWall},
        // 0.7 s frames: polls at 0, 1.4, 2.1 and 3.5 s, each on the first frame past a whole second.
        PollCase{"CoarseFrames", 3, 700'000'000, 1.0f, 3'500'000'000},
        // The task counts real time: a paused game does not hold the upgrade.
        PollCase{"PausedTimeScale", 3, 500'000'000, 0.0f, 3'000'000'000},
        PollCase{"NoTimeCompletesAtTheFirstPoll", 0, kStep, 1.0f, 0}),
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
  { auto dropped = Started(2); }
  RunFor(2.1);
  EXPECT_EQ(completions.size(), 1u);
}

}  // namespace
