// The dispatch queue's count of awaited work: a Completion a task awaits counts until its
// answer is posted, or until it can no longer come. A count that never drops would make the
// fast clock hold every frame; one that drops before the post would let it run past the reply.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "platform/engine/Completion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Completion;
using engine::Task;
using testing_support::EngineTest;

using AwaitedWork = EngineTest;

Task<int> Answer(Completion<int> reply) { co_return co_await reply; }

TEST_F(AwaitedWork, AWaiterCountsUntilItsAnswerIsPostedOrCanNoLongerCome) {
  struct Case {
    const char* what;
    void (*end)(std::optional<Completion<int>>& reply, std::optional<Task<int>>& task);
    bool posted;  // the answer is pending in the queue once the count is down
  };
  const Case cases[] = {
      {"answered", [](auto& reply, auto&) { reply->SetValue(1); }, true},
      {"failed", [](auto& reply, auto&) { reply->SetError(std::make_exception_ptr(std::runtime_error("x"))); },
       true},
      {"the task dropped, then answered",
       [](auto& reply, auto& task) {
         task.reset();
         reply->SetValue(1);
       },
       true},
      {"every copy dropped unanswered",
       [](auto& reply, auto& task) {
         task.reset();
         reply.reset();
       },
       false},
  };
  const auto& queue = *engine().dispatchQueue();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<Completion<int>> reply(std::in_place);
    std::optional<Task<int>> task(Answer(*reply));
    task->Start();
    EXPECT_EQ(queue.awaitedCount(), 1);
    c.end(reply, task);
    EXPECT_EQ(queue.awaitedCount(), 0);
    EXPECT_EQ(!queue.empty(), c.posted);
    Step();
  }
}

TEST_F(AwaitedWork, AnAnswerInBeforeTheAwaitIsNeverCounted) {
  Completion<int> reply;
  reply.SetValue(7);
  Task<int> task = Answer(reply);
  task.Start();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(engine().dispatchQueue()->awaitedCount(), 0);
}

TEST_F(AwaitedWork, ThreadedAnAnswerFromAnotherThreadIsPendingOnceTheCountDrops) {
  auto& queue = *engine().dispatchQueue();
  for (int round = 0; round < 50; ++round) {
    Completion<int> reply;
    Task<int> task = Answer(reply);
    task.Start();
    std::thread io([reply]() mutable { reply.SetValue(1); });
    while (queue.awaitedCount() > 0) {
    }
    EXPECT_FALSE(queue.empty()) << "round " << round;
    io.join();
    Step();
    ASSERT_TRUE(task.IsDone());
  }
}

}  // namespace
