/*
 * Checks how coroutine tasks suspend on a reply, resume on the main thread and end when their
 * owner goes away. A test typically starts or spawns a task, sets the reply's value and then steps
 * the engine, since a waiting task continues only when a frame runs the queue. The same reply
 * object is shared between test and task through copies. Errors, delays, routines awaiting tasks
 * and replies from other threads follow this path too.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Completion.h"
#include "platform/engine/Engine.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Completion;
using engine::GameObject;
using engine::Routine;
using engine::Task;
using testing_support::EngineTest;

using Tasks = EngineTest;

// The reply is taken by value, so the coroutine keeps its own handle while suspended.
Task<int> Answer(Completion<int> reply) { co_return co_await reply; }

Task<std::string> Describe(Completion<int> reply, std::vector<std::string>* trace) {
  trace->push_back("asking");
  const int value = co_await Answer(reply);
  trace->push_back("got " + std::to_string(value));
  co_return "answer " + std::to_string(value);
}

TEST_F(Tasks, ContinuationResumesThroughTheDispatchQueueInALaterFrame) {
  std::vector<std::string> trace;
  Completion<int> reply;
  auto task = Describe(reply, &trace);
  EXPECT_TRUE(trace.empty()) << "tasks are lazy";
  task.Start();
  EXPECT_EQ(trace, (std::vector<std::string>{"asking"}));
  reply.SetValue(42);
  EXPECT_FALSE(task.IsDone()) << "completion never resumes synchronously";
  Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), "answer 42");
}

// With the value already set, the task runs to its end inside Start, without a frame in between.
TEST_F(Tasks, AlreadyCompletedReplyDoesNotSuspend) {
  Completion<int> reply;
  reply.SetValue(7);
  auto task = Answer(reply);
  task.Start();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), 7);
}

Task<int> Fails(Completion<int> reply) {
  co_await reply;
  throw std::runtime_error("server refused");
}

Task<std::string> Catches(Completion<int> reply) {
  try {
    co_await Fails(reply);
  } catch (const std::exception& e) {
    co_return std::string("caught ") + e.what();
  }
  co_return "no error";
}

TEST_F(Tasks, ExceptionTravelsToTheAwaiter) {
  Completion<int> reply;
  auto task = Catches(reply);
  task.Start();
  reply.SetValue(1);
  Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), "caught server refused");
}

TEST_F(Tasks, SpawnedTaskErrorIsLoggedNotThrown) {
  Completion<int> reply;
  // A spawned task has no awaiter to receive the exception, so the engine logs it and drops the
  // task from the pending count.
  engine::Spawn(Fails(reply));
  reply.SetValue(0);
  Step();
  EXPECT_TRUE(LogContains("Uncaught error in task: server refused"));
  EXPECT_EQ(engine().pendingTaskCount(), 0);
}

struct Panel : engine::Behaviour {
  int* resumed;
  explicit Panel(int* r) : resumed(r) {}
  Task<void> Fetch(Completion<int> reply) {
    co_await reply;
    ++*resumed;  // touches the panel: must never run once the panel is gone
    co_await engine::Delay(0.5);
    ++*resumed;
  }
};

// The first flag picks the point at which the owner is destroyed, the second whether that happens
// at once or through the normal Destroy.
struct DropCase {
  const char* name;
  bool destroyBeforeReply;
  bool immediate;
};
QV_PRINT_CASE(DropCase, c.name)

class TaskDrops : public Tasks, public ::testing::WithParamInterface<DropCase> {};

TEST_P(TaskDrops, ContinuationOfADestroyedOwnerNeverRuns) {
  const DropCase c = GetParam();
  int resumed = 0;
  auto* go = GameObject::Create("Panel");
  auto* panel = go->AddComponent<Panel>(&resumed);
  Completion<int> reply;
  // The second argument ties the task to the panel; the task is dropped once that panel is
  // destroyed.
  engine::Spawn(panel->Fetch(reply), engine::Ref<Panel>(panel));
  auto destroy = [&] { c.immediate ? engine::DestroyImmediate(go) : engine::Destroy(go); };
  if (c.destroyBeforeReply) {
    destroy();
    Step();
    reply.SetValue(1);
    RunFor(1.0);
    EXPECT_EQ(resumed, 0);
  } else {
    reply.SetValue(1);
    Step();
    EXPECT_EQ(resumed, 1);
    destroy();
    // The task is now inside its 0.5 second delay. Running a full second would raise the count to
    // 2 if it were still alive.
    RunFor(1.0);
    EXPECT_EQ(resumed, 1);
  }
  // A dropped task must also leave the pending list, not merely stay silent.
  EXPECT_EQ(engine().pendingTaskCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, TaskDrops,
                         ::testing::Values(DropCase{"DestroyedBeforeReply", true, false},
                                           DropCase{"DestroyedImmediatelyBeforeReply", true, true},
                                           DropCase{"DestroyedDuringDelay", false, false},
                                           DropCase{"DestroyedImmediatelyDuringDelay", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The task is destroyed while suspended, but the reply lives on. Setting it must not resume the
// destroyed coroutine; getting to the end is the whole check.
TEST_F(Tasks, ReplyArrivingAfterTheTaskIsGoneIsIgnored) {
  Completion<int> reply;
  {
    auto task = Answer(reply);
    task.Start();
  }
  reply.SetValue(3);
  Step();
  SUCCEED();
}

TEST_F(Tasks, DelayCountsScaledOrUnscaledTime) {
  // The lambda captures nothing; its arguments are kept in the coroutine, so they last across the
  // delay.
  auto wait = [](double s, bool unscaled) -> Task<void> { co_await engine::Delay(s, unscaled); };
  engine().SetTimeScale(0);
  auto scaled = wait(0.5, false);
  auto unscaled = wait(0.5, true);
  scaled.Start();
  unscaled.Start();
  RunFor(0.5);
  EXPECT_FALSE(scaled.IsDone());
  EXPECT_TRUE(unscaled.IsDone());
  engine().SetTimeScale(2);
  // At scale 2, a quarter of a second counts as 0.5 scaled seconds, the full wait, because nothing
  // accrued at scale 0.
  RunFor(0.25);
  EXPECT_TRUE(scaled.IsDone());
}

struct Waiter : engine::Behaviour {};

Routine AwaitsTask(Completion<int> reply, int* got) { *got = co_await Answer(reply); }

TEST_F(Tasks, RoutineCanAwaitATask) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  int got = 0;
  Completion<int> reply;
  w->StartRoutine(AwaitsTask(reply, &got));
  reply.SetValue(9);
  Step();
  EXPECT_EQ(got, 9);
}

TEST_F(Tasks, RoutineStoppedWhileAwaitingATaskNeverResumes) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  int got = 0;
  Completion<int> reply;
  w->StartRoutine(AwaitsTask(reply, &got));
  // Deactivating the object stops its routine, so the later reply must leave got at 0.
  w->gameObject()->SetActive(false);
  Step();
  reply.SetValue(9);
  Step();
  EXPECT_EQ(got, 0);
}

TEST_F(Tasks, ThreadedCompletionFromAnotherThreadResumesOnTheMainThread) {
  Completion<int> reply;
  std::thread::id resumedOn;
  auto body = [](Completion<int> r, std::thread::id* on) -> Task<int> {
    const int v = co_await r;
    *on = std::this_thread::get_id();
    co_return v;
  };
  auto task = body(reply, &resumedOn);
  task.Start();
  // The worker sets the value on its own copy of the reply, which shares its state with the one
  // the task awaits.
  std::thread worker([reply]() mutable { reply.SetValue(5); });
  worker.join();
  ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 1.0));
  EXPECT_EQ(task.Result(), 5);
  // The continuation ran on the thread that steps the engine, not on the worker that set the
  // value.
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(Tasks, ThreadedPostsFromManyThreadsAllRunInOrderPerThread) {
  constexpr int kThreads = 4;
  constexpr int kPosts = 200;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &seen] {
      // The posted functions run on the main thread, so seen needs no lock although four threads
      // post at once.
      for (int i = 0; i < kPosts; ++i) engine::MainThread::Post([t, i, &seen] { seen[static_cast<std::size_t>(t)].push_back(i); });
    });
  }
  // Joining first guarantees that all 800 posts are queued, so a single step has to run them all.
  for (auto& th : threads) th.join();
  Step();
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kPosts));
    // Order is promised only among posts from the same thread, so each list is checked by itself.
    for (int i = 0; i < kPosts; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], i);
  }
}

}  // namespace
