// Routines that end or are stopped while others run, many ending at once, and waits the
// routine pass only looks at when something says they may be due.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Routine;
using testing_support::EngineTest;

struct Host : engine::Behaviour {
  std::function<void()> onLateUpdate;  // run once, from LateUpdate
  void LateUpdate() override {
    if (auto late = std::exchange(onLateUpdate, {})) late();
  }
};

// Counts the frames a routine left behind when they are destroyed.
struct FrameGuard {
  int* destroyed;
  ~FrameGuard() { ++*destroyed; }
};

class RoutineEndings : public EngineTest {
 protected:
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  std::vector<std::string> trace;
  int framesDestroyed = 0;
};

// Writes "<tag>@<frame>" in every frame until stopped; the waits are the kind given.
Routine Ticks(std::vector<std::string>* trace, std::string tag, bool atEndOfFrame, int* destroyed) {
  FrameGuard guard{destroyed};
  for (;;) {
    if (atEndOfFrame) {
      co_await engine::WaitForEndOfFrame();
    } else {
      co_await engine::NextFrame();
    }
    trace->push_back(tag + "@" + std::to_string(engine::Time::frameCount()));
  }
}

// In frame 2 it stops the routine *victim names.
Routine StopsInFrame2(std::vector<std::string>* trace, Host* host, engine::RoutineHandle* victim) {
  for (;;) {
    co_await engine::NextFrame();
    trace->push_back("stopper@" + std::to_string(engine::Time::frameCount()));
    if (engine::Time::frameCount() == 2) {
      host->StopRoutine(*victim);
      trace->push_back(victim->IsRunning() ? "still running" : "stopped");
    }
  }
}

struct StopCase {
  const char* name;
  bool victimFirst;        // started before the stopper, so it has had its turn in frame 2
  bool victimAtEndOfFrame;  // waits for the end of each frame instead of the next frame
  std::vector<std::string> expected;
};
QV_PRINT_CASE(StopCase, c.name)

class StopInsideAStep : public RoutineEndings, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopInsideAStep, TheStoppedRoutineRunsNoMoreAndItsFrameGoes) {
  const StopCase& c = GetParam();
  engine::RoutineHandle victim;
  if (c.victimFirst) victim = host->StartRoutine(Ticks(&trace, "victim", c.victimAtEndOfFrame, &framesDestroyed));
  host->StartRoutine(StopsInFrame2(&trace, host, &victim));
  if (!c.victimFirst) victim = host->StartRoutine(Ticks(&trace, "victim", c.victimAtEndOfFrame, &framesDestroyed));
  Step();
  trace.clear();
  Step();
  EXPECT_EQ(framesDestroyed, 1) << "swept at the end of the frame it was stopped in";
  Step();
  EXPECT_EQ(trace, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StopInsideAStep,
    ::testing::Values(StopCase{"Ahead", false, false, {"stopper@2", "stopped", "stopper@3"}},
                      StopCase{"Behind", true, false, {"victim@2", "stopper@2", "stopped", "stopper@3"}},
                      StopCase{"AheadWaitingForTheEndOfTheFrame", false, true, {"stopper@2", "stopped", "stopper@3"}},
                      StopCase{"BehindWaitingForTheEndOfTheFrame", true, true, {"stopper@2", "stopped", "stopper@3"}}),
    testing_support::CaseName());

Routine FinishesAfter(int frames, int index, std::vector<int>* finishedInOrder, int* destroyed) {
  FrameGuard guard{destroyed};
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
  finishedInOrder->push_back(index);
}

TEST_F(RoutineEndings, TenThousandFinishingInOneFrameAllFinish) {
  // Every other one ends in frame 1; the rest go on and end in frame 2, still in start order.
  constexpr int kCount = 10'000;
  std::vector<int> finished;
  for (int i = 0; i < kCount; ++i) host->StartRoutine(FinishesAfter(1 + i % 2, i, &finished, &framesDestroyed));
  Step();
  EXPECT_EQ(finished.size(), static_cast<std::size_t>(kCount / 2));
  EXPECT_EQ(framesDestroyed, kCount / 2);
  EXPECT_EQ(engine().pendingRoutineCount(), kCount / 2);
  finished.clear();
  Step();
  ASSERT_EQ(finished.size(), static_cast<std::size_t>(kCount / 2));
  for (std::size_t i = 0; i < finished.size(); ++i) ASSERT_EQ(finished[i], static_cast<int>(2 * i + 1)) << i;
  EXPECT_EQ(framesDestroyed, kCount);
  EXPECT_EQ(engine().pendingRoutineCount(), 0);
}

Routine AtTheEndOfTheFrame(std::vector<std::string>* trace, std::string tag) {
  co_await engine::WaitForEndOfFrame();
  trace->push_back(tag + "@" + std::to_string(engine::Time::frameCount()));
}

Routine StartsOneAtTheEndOfTheFrame(Host* host, std::vector<std::string>* trace) {
  co_await engine::NextFrame();
  co_await engine::WaitForEndOfFrame();
  host->StartRoutine(AtTheEndOfTheFrame(trace, "started at the end of a frame"));
}

TEST_F(RoutineEndings, AnEndOfFrameWaitRunsAtTheFirstEndOfFrameAfterItBegan) {
  Step();  // frame 1
  host->StartRoutine(AtTheEndOfTheFrame(&trace, "started between frames"));
  host->StartRoutine(StartsOneAtTheEndOfTheFrame(host, &trace));
  host->onLateUpdate = [&] { host->StartRoutine(AtTheEndOfTheFrame(&trace, "started in LateUpdate")); };
  Step();  // frame 2
  Step();  // frame 3
  EXPECT_EQ(trace, (std::vector<std::string>{"started between frames@2", "started in LateUpdate@2",
                                             "started at the end of a frame@3"}));
}

// Frames of many sizes, made while others are destroyed: each generation starts the next
// from inside its last step or, as its outermost frame is destroyed, from the sweep, so new
// frames take blocks while the old ones are being given back. Every frame checks that the
// bytes it holds are still its own at every step.
struct Generations {
  Host* host;
  int intact = 0;
  int spoiled = 0;
  int started = 0;
};

// Runs `then` as the frame holding it is destroyed.
struct WhenDestroyed {
  std::function<void()> then;
  ~WhenDestroyed() {
    if (then) then();
  }
};

Routine StartGeneration(Generations* g, int generation);

template <std::size_t Bytes>
Routine HoldsItsBytes(Generations* g, int generation, unsigned char mark) {
  ++g->started;
  std::array<unsigned char, Bytes> bytes;
  bytes.fill(mark);
  for (int step = 0; step <= generation % 3; ++step) {
    co_await engine::NextFrame();
    if (std::any_of(bytes.begin(), bytes.end(), [mark](unsigned char b) { return b != mark; })) ++g->spoiled;
  }
  if (generation % 2 == 0) g->host->StartRoutine(StartGeneration(g, generation + 1));
  ++g->intact;
}

constexpr int kLastGeneration = 6;

Routine StartGeneration(Generations* g, int generation) {
  if (generation > kLastGeneration) co_return;
  WhenDestroyed last;  // this is the outermost frame: the sweep destroys it
  if (generation % 2 == 1) last.then = [g, generation] { g->host->StartRoutine(StartGeneration(g, generation + 1)); };
  const auto mark = static_cast<unsigned char>(generation + 1);
  switch (generation % 4) {
    case 0: co_await HoldsItsBytes<8>(g, generation, mark); break;
    case 1: co_await HoldsItsBytes<300>(g, generation, mark); break;
    case 2: co_await HoldsItsBytes<900>(g, generation, mark); break;
    case 3: co_await HoldsItsBytes<3000>(g, generation, mark); break;
  }
}

TEST_F(RoutineEndings, FramesMadeWhileOthersAreDestroyedKeepTheirOwnState) {
  constexpr int kLines = 300;
  Generations g{host};
  for (int i = 0; i < kLines; ++i) host->StartRoutine(StartGeneration(&g, i % 4));
  for (int frame = 0; frame < 40 && engine().pendingRoutineCount() > 0; ++frame) Step();
  EXPECT_EQ(engine().pendingRoutineCount(), 0);
  EXPECT_EQ(g.spoiled, 0);
  EXPECT_EQ(g.intact, g.started);
  // Lines starting at generation 0, 1, 2 and 3 run to the last one.
  EXPECT_EQ(g.started, kLines / 4 * ((kLastGeneration + 1) + kLastGeneration + (kLastGeneration - 1) +
                                     (kLastGeneration - 2)));
}

// The owner leaves the hierarchy in a way that runs no deactivation of its components yet.
struct QuietLeaveCase {
  const char* name;
  std::function<void(engine::Engine&, Host*)> leave;
  std::function<void(engine::Engine&)> settle;  // after the check
};
QV_PRINT_CASE(QuietLeaveCase, c.name)

class OwnerLeavesQuietly : public RoutineEndings, public ::testing::WithParamInterface<QuietLeaveCase> {};

Routine WaitsAMinute(std::vector<std::string>* trace) {
  co_await engine::WaitForSeconds(60);
  trace->push_back("resumed");
}

TEST_P(OwnerLeavesQuietly, ItsWaitingRoutineStopsAtTheNextPass) {
  auto handle = host->StartRoutine(WaitsAMinute(&trace));
  Step();
  Step();  // the routine has been looked at, and found waiting, in two passes
  GetParam().leave(engine(), host);
  Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(engine().pendingRoutineCount(), 0);
  if (GetParam().settle) GetParam().settle(engine());
}

INSTANTIATE_TEST_SUITE_P(Table, OwnerLeavesQuietly,
                         ::testing::Values(QuietLeaveCase{"DeactivatedInAnOpenActivationBatch",
                                                          [](engine::Engine& e, Host* h) {
                                                            e.BeginActivationBatch();
                                                            h->gameObject()->SetActive(false);
                                                          },
                                                          [](engine::Engine& e) { e.EndActivationBatch(); }},
                                           QuietLeaveCase{"MovedUnderATemplate",
                                                          [](engine::Engine&, Host* h) {
                                                            h->gameObject()->SetParent(
                                                                GameObject::CreateTemplate("Template"));
                                                          },
                                                          nullptr}),
                         testing_support::CaseName());

}  // namespace
