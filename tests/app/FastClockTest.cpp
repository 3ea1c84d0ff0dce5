// The fast clock: whole frames of 1/60 s as fast as the CPU allows, held while a task awaits
// an answer from another thread, and never held for ever by one that does not come.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "app/CommandSource.h"
#include "app/FastClock.h"
#include "app/TerminalFrontEnd.h"
#include "platform/engine/Application.h"
#include "platform/engine/Completion.h"
#include "platform/engine/Culture.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Task.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Completion;
using engine::Task;
using testing_support::EngineTest;
using namespace std::chrono_literals;

// Script lines, each noting the engine's unscaled time when the front end takes it.
class TimedLines final : public app::CommandSource {
 public:
  TimedLines(engine::Engine& engine, std::deque<std::string> lines) : engine_(engine), lines_(std::move(lines)) {}
  std::optional<std::string> Next() override {
    if (lines_.empty()) return std::nullopt;
    takenAtNs.push_back(engine_.unscaledTimeNs());
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
  }
  bool finished() const override { return lines_.empty(); }
  std::vector<std::int64_t> takenAtNs;

 private:
  engine::Engine& engine_;
  std::deque<std::string> lines_;
};

Task<int> Answer(Completion<int> reply) { co_return co_await reply; }

// Answers the completion from another thread after `delay` of wall time.
std::thread AnswerLater(Completion<int> reply, std::chrono::milliseconds delay) {
  return std::thread([reply, delay]() mutable {
    std::this_thread::sleep_for(delay);
    reply.SetValue(1);
  });
}

using FastClock = EngineTest;

TEST_F(FastClock, ATenMinuteWaitPassesExactlyTenMinutesOfGameTime) {
  auto lines = std::make_unique<TimedLines>(engine(), std::deque<std::string>{"wait 600", "quit"});
  TimedLines& taken = *lines;
  std::ostringstream out;
  app::FastClock clock(engine());
  app::TerminalFrontEnd frontEnd(engine(), std::move(lines), out, [&] {
    clock.Tick();
    // Ends a front end that never ends its wait rather than running on.
    if (engine().unscaledTimeNs() > engine::SecondsToNs(3600)) engine::Application::Quit();
  });
  EXPECT_EQ(frontEnd.Run(), 0);
  // The quit, read in with the wait, runs in the frame the wait ends.
  ASSERT_FALSE(taken.takenAtNs.empty());
  EXPECT_EQ(engine().unscaledTimeNs() - taken.takenAtNs[0], engine::SecondsToNs(600));
  EXPECT_EQ(engine().frameCount() - 1, 600 * 60) << "frames of 1/60 s";
}

// The calendar time under --fast: the wall time at the clock's start plus the game time it
// stepped, exactly; the device's clock reads it once it stands in, and the system clock again
// after.
TEST_F(FastClock, ItsCalendarTimeIsTheStartPlusTheGameTimeAndTheDeviceClockFollowsIt) {
  const auto before = std::chrono::system_clock::now();
  app::FastClock clock(engine());
  const auto start = clock.Now();
  EXPECT_GE(start, before - 1s);
  EXPECT_LE(start, std::chrono::system_clock::now());
  for (const int seconds : {1, 7, 3600}) {
    SCOPED_TRACE(seconds);
    app::FastClock counted(engine());
    const auto from = counted.Now();
    for (int frame = 0; frame < seconds * 60; ++frame) counted.Tick();
    EXPECT_EQ(counted.Now() - from, std::chrono::seconds(seconds)) << "no wall time in it";
  }

  engine::SetDeviceClock([&clock] { return clock.Now(); });
  for (int frame = 0; frame < 2 * 3600 * 60; ++frame) clock.Tick();
  EXPECT_EQ(engine::LocalDateTime::Now(), engine::LocalDateTime::FromTimePoint(start + 2h));
  engine::SetDeviceClock({});
  EXPECT_NE(engine::LocalDateTime::Now(), engine::LocalDateTime::FromTimePoint(start + 2h));
}

using ThreadedFastClock = EngineTest;

TEST_F(ThreadedFastClock, AnAnswerDelayedOnTheWallClockLandsInTheNextFrame) {
  app::FastClock clock(engine());
  clock.Tick();
  Completion<int> reply;
  Task<int> task = Answer(reply);
  task.Start();
  std::thread io = AnswerLater(reply, 200ms);
  const int before = engine().frameCount();
  clock.Tick();
  io.join();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(engine().frameCount() - before, 1);
}

TEST_F(ThreadedFastClock, AHoldThatGivesUpIsNotRepeatedButNewWorkIsHeldFor) {
  app::FastClock clock(engine(), 60, 300ms);
  Completion<int> never;
  Task<int> stuck = Answer(never);
  stuck.Start();
  for (int i = 0; i < 60; ++i) clock.Tick();  // the first frame gives up after 300 ms, the rest run
  EXPECT_EQ(engine().unscaledTimeNs(), engine::SecondsToNs(1));
  EXPECT_FALSE(stuck.IsDone());

  Completion<int> reply;
  Task<int> task = Answer(reply);
  task.Start();
  std::thread io = AnswerLater(reply, 100ms);
  clock.Tick();
  io.join();
  EXPECT_TRUE(task.IsDone()) << "work awaited on top of the stuck one holds the next frame";
}

}  // namespace
