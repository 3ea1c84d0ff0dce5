/*
 * Runs coroutines on a host behaviour and checks in which frame they resume, what stops them and
 * what a failure in one does to others. StartRoutine runs the body up to its first wait, and from
 * then on Step or RunFor moves it forward. The routines report through a trace or a tick counter
 * owned by the test, passed as pointers, so what they did can still be read after the routine or
 * its host is gone. Frame numbers in the trace show exactly when a wait ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Routine;
using testing_support::EngineTest;

struct Host : engine::Behaviour {};

class Routines : public EngineTest {
 protected:
  // Member initialisers run after the EngineTest base is constructed, so the base is already set
  // up when the host is created.
  Host* host = GameObject::Create("Host")->AddComponent<Host>();
  std::vector<std::string> trace;
};

Routine Waits(std::vector<std::string>* trace, double seconds, bool unscaled) {
  trace->push_back("begin");
  if (unscaled) {
    co_await engine::WaitForSecondsRealtime(seconds);
  } else {
    co_await engine::WaitForSeconds(seconds);
  }
  // Writes the frame it resumed in, which lets a test tell one frame too early or too late.
  trace->push_back("end@" + std::to_string(engine::Time::frameCount()));
}

TEST_F(Routines, RunsAtOnceUntilTheFirstWait) {
  // No Step follows, so "begin" can only have come from StartRoutine itself.
  host->StartRoutine(Waits(&trace, 1.0, false));
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
}

struct WaitCase {
  float timeScale;
  bool unscaled;
  double wait;
  int expectedFrame;  // -1: never within the run
};
QV_PRINT_CASE(WaitCase, "time scale " << c.timeScale << ", " << (c.unscaled ? "unscaled" : "scaled")
                                      << " wait " << c.wait << " s")

// "Scale4UnscaledWait1000ms".
std::string WaitName(const ::testing::TestParamInfo<WaitCase>& info) {
  const WaitCase& c = info.param;
  // Test names take only letters, digits and underscores, so the wait is written in whole
  // milliseconds. The scale loses its fraction: 0.5 would read as Scale0 and could clash with a
  // real zero.
  return "Scale" + std::to_string(static_cast<int>(c.timeScale)) + (c.unscaled ? "Unscaled" : "Scaled") +
         "Wait" + std::to_string(static_cast<int>(c.wait * 1000)) + "ms";
}

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumesExactlyWhenTheTimeHasPassed) {
  const WaitCase c = GetParam();
  engine().SetTimeScale(c.timeScale);
  // The routine begins in frame 1, so expected frames count from there. A 1 s wait needs ten steps
  // of 0.1 s and ends in frame 11. At scale 4 each step adds 0.4 s, the third passes 1 s, and it
  // ends in frame 4.
  Step(0.1);  // frame 1
  host->StartRoutine(Waits(&trace, c.wait, c.unscaled));
  for (int i = 0; i < 20; ++i) Step(0.1);
  if (c.expectedFrame < 0) {
    // Only "begin" is there: at time scale 0 a scaled wait makes no progress in the 20 frames.
    EXPECT_EQ(trace.size(), 1u);
  } else {
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[1], "end@" + std::to_string(c.expectedFrame));
  }
}

// Unscaled waits end in frame 11 at scale 0 and at scale 4 alike. A wait of zero still gives up
// the current frame and resumes in the next, frame 2.
INSTANTIATE_TEST_SUITE_P(Table, RoutineWaits,
                         ::testing::Values(WaitCase{1, false, 1.0, 11}, WaitCase{2, false, 1.0, 6},
                                           WaitCase{4, false, 1.0, 4}, WaitCase{0, false, 1.0, -1},
                                           WaitCase{0, true, 1.0, 11}, WaitCase{4, true, 1.0, 11},
                                           WaitCase{1, false, 0.0, 2}, WaitCase{1, false, 0.3, 4}),
                         WaitName);

Routine Frames(std::vector<std::string>* trace) {
  co_await engine::NextFrame();
  trace->push_back("frame " + std::to_string(engine::Time::frameCount()));
  co_await engine::WaitForEndOfFrame();
  trace->push_back("end of frame " + std::to_string(engine::Time::frameCount()));
}

TEST_F(Routines, NextFrameAndEndOfFrame) {
  Step();
  host->StartRoutine(Frames(&trace));
  Step();
  // The end-of-frame wait starts during frame 2 and is met in that same frame, not one later.
  EXPECT_EQ(trace, (std::vector<std::string>{"frame 2", "end of frame 2"}));
}

Routine Until(bool* flag, std::vector<std::string>* trace) {
  co_await engine::WaitUntil([flag] { return *flag; });
  trace->push_back("done");
}

TEST_F(Routines, WaitUntilChecksEachLaterFrame) {
  // Starts out true so that a check made inside StartRoutine would finish the routine and show up
  // in the trace.
  bool flag = true;
  host->StartRoutine(Until(&flag, &trace));
  EXPECT_TRUE(trace.empty()) << "the condition is first checked in a later frame";
  flag = false;
  Step();
  Step();
  EXPECT_TRUE(trace.empty());
  flag = true;
  Step();
  EXPECT_EQ(trace.size(), 1u);
}

// Counts once when started and once per frame after that, so a start and one Step give 2.
Routine Ticker(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame();
  }
}

// Turns an object off and on again within one Update, before that frame's routines run.
struct Blinker : engine::Behaviour {
  GameObject* target = nullptr;
  void Update() override {
    if (target == nullptr) return;
    target->SetActive(false);
    target->SetActive(true);
    // Cleared so that the object blinks once and later frames leave it alone.
    target = nullptr;
  }
};

// Each case stops the routine in its own way after two ticks; ticksAfter is the count expected two
// frames later.
struct StopCase {
  const char* name;
  std::function<void(Host*, engine::RoutineHandle)> stop;
  int ticksAfter = 2;  // a deferred Destroy lets the object live to the end of the frame
};
QV_PRINT_CASE(StopCase, c.name)

class RoutineStops : public Routines, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStops, StoppedRoutineNeverRunsAgain) {
  int ticks = 0;
  auto handle = host->StartRoutine(Ticker(&ticks));
  Step();
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(handle.IsRunning());
  GetParam().stop(host, handle);
  // Two frames are run so that a routine which only skipped one turn would still be caught.
  Step();
  Step();
  EXPECT_EQ(ticks, GetParam().ticksAfter);
  EXPECT_FALSE(handle.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoutineStops,
    ::testing::Values(
        StopCase{"StopOne", [](Host* h, engine::RoutineHandle r) { h->StopRoutine(r); }},
        StopCase{"StopAll", [](Host* h, engine::RoutineHandle) { h->StopAllRoutines(); }},
        StopCase{"Deactivate", [](Host* h, engine::RoutineHandle) { h->gameObject()->SetActive(false); }},
        StopCase{"DeactivateParent",
                 [](Host* h, engine::RoutineHandle) {
                   auto* p = GameObject::Create("P");
                   h->gameObject()->SetParent(p);
                   // Only the parent is switched off, so the routine has to stop because of the
                   // state of the hierarchy above its host.
                   p->SetActive(false);
                 }},
        // Turned on again before the routine pass looks: still stopped for good.
        StopCase{"DeactivateAndReactivate",
                 [](Host* h, engine::RoutineHandle) {
                   h->gameObject()->SetActive(false);
                   h->gameObject()->SetActive(true);
                 }},
        StopCase{"DeactivateAndReactivateParent",
                 [](Host* h, engine::RoutineHandle) {
                   auto* p = GameObject::Create("P");
                   h->gameObject()->SetParent(p);
                   p->SetActive(false);
                   p->SetActive(true);
                 }},
        StopCase{"DeactivateAndReactivateInAnUpdate",
                 [](Host* h, engine::RoutineHandle) {
                   // The blink happens in the next frame's Update. The host is active again by the
                   // time routines run, yet the count must stay at 2.
                   GameObject::Create("Blinker")->AddComponent<Blinker>()->target = h->gameObject();
                 }},
        StopCase{"Destroy", [](Host* h, engine::RoutineHandle) { engine::Destroy(h->gameObject()); }, 3},
        StopCase{"DestroyImmediate",
                 [](Host* h, engine::RoutineHandle) { engine::DestroyImmediate(h->gameObject()); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Routines, DisablingTheBehaviourAloneKeepsItsRoutines) {
  int ticks = 0;
  host->StartRoutine(Ticker(&ticks));
  host->SetEnabled(false);
  Step();
  // One tick comes from the start and one from the frame run while the behaviour was disabled.
  EXPECT_EQ(ticks, 2);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
  int ticks = 0;
  host->gameObject()->SetActive(false);
  auto handle = host->StartRoutine(Ticker(&ticks));
  EXPECT_FALSE(handle);
  // Ticker counts before its first wait, so zero shows that the body was never entered.
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(LogContains("Routine couldn't be started"));
}

Routine Child(std::vector<std::string>* trace) {
  trace->push_back("child begins");
  co_await engine::WaitForSeconds(0.5);
  trace->push_back("child ends");
}

Routine Parent(std::vector<std::string>* trace) {
  trace->push_back("parent begins");
  // Awaiting a Routine runs the child at once, in the same call, and the parent goes on only after
  // the child has returned.
  co_await Child(trace);
  trace->push_back("parent ends");
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  host->StartRoutine(Parent(&trace));
  EXPECT_EQ(trace, (std::vector<std::string>{"parent begins", "child begins"}));
  RunFor(0.5);
  // Both endings come in the same run: the parent needs no further wait once the child is done.
  EXPECT_EQ(trace, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent ends"}));
}

TEST_F(Routines, StoppingANestedRoutineFreesBothFrames) {
  host->StartRoutine(Parent(&trace));
  engine::DestroyImmediate(host->gameObject());
  // Runs well past the child's 0.5 s wait, so either routine would have written its ending if it
  // were still alive.
  RunFor(1.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"parent begins", "child begins"}));
}

Routine Throws() {
  // Waiting first makes the exception surface while the engine resumes the routine, and not inside
  // StartRoutine.
  co_await engine::NextFrame();
  throw std::runtime_error("bad turn");
}

TEST_F(Routines, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  int ticks = 0;
  host->StartRoutine(Throws());
  host->StartRoutine(Ticker(&ticks));
  Step();
  Step();
  EXPECT_TRUE(LogContains("Error in routine on Host: bad turn"));
  // One tick from the start and two from the frames: the ticker, started second, keeps its turn
  // even in the frame where the other routine throws.
  EXPECT_EQ(ticks, 3);
}

Routine StopsItself(Host* host, engine::RoutineHandle* self, int* after) {
  // The handle is assigned only when StartRoutine returns, so the routine must wait once before it
  // reads *self.
  co_await engine::NextFrame();
  host->StopRoutine(*self);
  ++*after;  // still running this step; the frame goes once it suspends
  co_await engine::NextFrame();
  ++*after;
}

TEST_F(Routines, StoppingItselfWhileRunningIsSafe) {
  engine::RoutineHandle self;
  int after = 0;
  self = host->StartRoutine(StopsItself(host, &self, &after));
  Step();
  Step();
  // The increment right after the stop counts, while the one behind the next wait is never
  // reached.
  EXPECT_EQ(after, 1);
}

}  // namespace
