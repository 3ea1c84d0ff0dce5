/*
 * Checks what stops a tween and what it leaves behind: its value, the callbacks it raised and the
 * memory it held. The first test kills single tweens at chosen moments, with and without
 * completing them. The next ones kill by id, kill all, and kill from inside a running update. The
 * last ones check that a stopped tween releases its callbacks, and that an exception from user
 * code ends that tween while the others go on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tests/platform/tween/TweenTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {
using tween::LoopType;
using tween_test::Tally;
using tween_test::TweenTest;

// ---- Kill(false) freezes, Kill(true) jumps to the end ----

struct KillCase {
  const char* name;
  double delay;
  int loops;
  LoopType loopType;
  // Seconds since creation, so a kill before delay has passed hits a tween that has not started.
  double killAt;
  bool complete;
  float expectedValue;
  int expectedStarts;
  int expectedCompletes;
};
QV_PRINT_CASE(KillCase, c.name)

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, LeavesTheRightValueAndRaisesTheRightCallbacks) {
  const KillCase c = GetParam();
  Tally tally;
  auto t = TweenValue(10.0f, 1.0);
  // The delay and loops are set before the first frame, while the tween has yet to start.
  t->SetDelay(c.delay).SetLoops(c.loops, c.loopType);
  Count(*t, tally);
  RunFor(c.killAt);
  t->Kill(c.complete);
  EXPECT_FLOAT_EQ(value, c.expectedValue);
  EXPECT_EQ(tally.starts, c.expectedStarts);
  EXPECT_EQ(tally.completes, c.expectedCompletes);
  // Counts one kill in all cases: a completing kill raises OnKill besides OnComplete, and a kill
  // during the delay raises it without OnStart.
  EXPECT_EQ(tally.kills, 1);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(t->IsComplete(), c.complete);

  // A copy, since the callbacks keep counting into tally during the second kill and the frames
  // after it.
  const Tally afterKill = tally;
  t->Kill(c.complete);
  RunFor(3.0);
  EXPECT_FLOAT_EQ(value, c.expectedValue) << "a killed tween never moves again";
  EXPECT_EQ(tally.total(), afterKill.total()) << "and raises nothing more, however often it is killed";
  EXPECT_EQ(manager().ActiveCount(), 0);
}

// The tween goes from 0 to 10 in 1 s. With a finite count a completing kill goes to the end of the
// last loop, so three incremental loops give 30 even when killed in the first. Endless loops have
// no last one and end the loop they are in: Yoyo at 1.5 s is running backward and ends at 0, at
// 2.5 s forward and ends at 10.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenKill,
    ::testing::Values(
        KillCase{"MidwayWithoutCompleting", 0, 1, LoopType::Restart, 0.5, false, 5.0f, 1, 0},
        KillCase{"MidwayCompleting", 0, 1, LoopType::Restart, 0.5, true, 10.0f, 1, 1},
        KillCase{"InItsDelayWithoutCompleting", 1.0, 1, LoopType::Restart, 0.5, false, 0.0f, 0, 0},
        KillCase{"InItsDelayCompleting", 1.0, 1, LoopType::Restart, 0.5, true, 10.0f, 1, 1},
        KillCase{"RestartLoopsCompleting", 0, 3, LoopType::Restart, 1.5, true, 10.0f, 1, 1},
        KillCase{"EvenYoyoLoopsCompletingEndBackAtTheStart", 0, 2, LoopType::Yoyo, 0.5, true, 0.0f, 1, 1},
        KillCase{"IncrementalLoopsCompleting", 0, 3, LoopType::Incremental, 0.5, true, 30.0f, 1, 1},
        KillCase{"InfiniteLoopCompletingEndsItsCurrentLoop", 0, -1, LoopType::Restart, 2.5, true, 10.0f, 1, 1},
        KillCase{"InfiniteYoyoCompletingInABackwardLoop", 0, -1, LoopType::Yoyo, 1.5, true, 0.0f, 1, 1},
        KillCase{"InfiniteYoyoCompletingInAForwardLoop", 0, -1, LoopType::Yoyo, 2.5, true, 10.0f, 1, 1},
        KillCase{"InfiniteIncrementalCompleting", 0, -1, LoopType::Incremental, 1.5, true, 20.0f, 1, 1}),
    testing_support::CaseName());

using TweenControl = TweenTest;

TEST_F(TweenControl, KillAllAndKillByIdAnswerHowManyTheyStopped) {
  TweenValue(1.0f, 1.0)->SetId("fade");
  TweenValue(1.0f, 1.0)->SetId("fade");
  tween::DelayedCall(1.0, [] {})->SetId("other");
  auto paused = TweenValue(1.0f, 1.0);
  // A paused tween still counts as active, so KillAll has to find it as well.
  paused->Pause();
  EXPECT_EQ(manager().ActiveCount(), 4);
  EXPECT_EQ(tween::KillById("fade"), 2);
  // The second call answers 0: a killed tween is not found by its id again.
  EXPECT_EQ(tween::KillById("fade"), 0);
  EXPECT_EQ(tween::KillAll(), 2) << "paused tweens are killed too";
  EXPECT_EQ(manager().ActiveCount(), 0);
  EXPECT_EQ(tween::KillAll(), 0);
}

TEST_F(TweenControl, KillingTweensFromACallbackDuringTheUpdateIsSafe) {
  Tally earlier, later;
  // The order of creation matters: first, killer and last are updated in that order within a
  // frame, which puts the killer between its two victims.
  std::shared_ptr<tween::Tween> first = TweenValue(1.0f, 1.0);
  std::shared_ptr<tween::Tween> killer = tween::DelayedCall(0.5, [] {});
  std::shared_ptr<tween::Tween> last = tween::DelayedCall(2.0, [] {});
  Count(*first, earlier);
  Count(*last, later);
  // Kills the tween already updated this frame, the one still to come, and itself.
  killer->OnUpdate([&] {
    // Does nothing until the frame that reaches 0.5 s, the one in which the killer would also
    // complete.
    if (killer->Elapsed() < 0.5) return;
    first->Kill();
    last->Kill();
    killer->Kill();
  });
  // Stops one frame short, so that the next single step is the frame with the kills.
  RunFor(0.5 - kFrame);
  const int laterUpdatesBefore = later.updates;
  Step();
  EXPECT_EQ(later.updates, laterUpdatesBefore) << "killed before its turn in the frame, so it never ran";
  EXPECT_EQ(earlier.kills, 1);
  EXPECT_EQ(later.kills, 1);
  EXPECT_FALSE(killer->IsComplete()) << "killed in its own update, before completing";
  RunFor(2.0);
  // Runs past the ends of all three tweens first, so a completion that slipped through would be
  // counted.
  EXPECT_EQ(earlier.completes + later.completes, 0);
  EXPECT_EQ(manager().ActiveCount(), 0);
}

TEST_F(TweenControl, StoppedTweensLetGoOfTheirCallbacksSoCapturesAreFreed) {
  // A callback holding its own tween is a cycle that must not outlive the tween.
  std::weak_ptr<tween::Tween> watched;
  auto resource = std::make_shared<int>(7);
  std::weak_ptr<int> resourceWatch = resource;
  {
    // The inner scope drops the test's own pointer. From then on the tween is held by whatever
    // runs it and by its own callback.
    auto t = TweenValue(1.0f, 0.25);
    t->OnComplete([t, resource] { (void)*resource; });
    watched = t;
  }
  // The copy inside the callback is now the last owner of the resource, so it is freed only if the
  // callback is.
  resource.reset();
  RunFor(0.5);
  // Had the stopped tween kept its callback, the two would hold each other and neither watch would
  // expire.
  EXPECT_TRUE(watched.expired());
  EXPECT_TRUE(resourceWatch.expired());
}

// ---- a throwing callback is logged and stops only its own tween ----

enum class Thrower { OnStart, OnUpdate, OnStepComplete, OnComplete, Setter, Getter };

struct ThrowCase {
  const char* name;
  Thrower where;
  // The words the log uses for the place that threw, between the tween's id and "threw".
  const char* logged;
};
QV_PRINT_CASE(ThrowCase, c.name)

class TweenThrowingCallback : public TweenTest, public ::testing::WithParamInterface<ThrowCase> {};

TEST_P(TweenThrowingCallback, IsLoggedStopsItsTweenAndLetsTheOthersPlayOn) {
  const Thrower where = GetParam().where;
  const auto boom = [] { throw std::runtime_error("boom"); };
  Tally tally;
  auto t = tween::To<float>(
      [&] {
        if (where == Thrower::Getter) boom();
        return value;
      },
      [&](float v) {
        if (where == Thrower::Setter) boom();
        value = v;
      },
      1.0f, 0.5);
  // Two loops of 0.5 s, so the tween raises OnStepComplete as well as OnComplete within the run.
  t->SetId("thrower").SetLoops(2);
  Count(*t, tally);
  // Set after Count, so the throwing handler takes the place of the counting one for that event.
  if (where == Thrower::OnStart) t->OnStart(boom);
  if (where == Thrower::OnUpdate) t->OnUpdate(boom);
  if (where == Thrower::OnStepComplete) t->OnStepComplete(boom);
  if (where == Thrower::OnComplete) t->OnComplete(boom);
  bool otherDone = false;
  // Due at 1.5 s, after the broken tween has stopped in each of the cases, to prove that updates
  // go on.
  tween::DelayedCall(1.5, [&] { otherDone = true; });

  // The exception must be caught inside the update and not reach the engine's frame loop.
  EXPECT_NO_THROW(RunFor(2.0));
  EXPECT_TRUE(otherDone);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(tally.kills, 0) << "a broken tween runs no more user code";
  EXPECT_TRUE(LogContains("Tween 'thrower': " + std::string(GetParam().logged) + " threw")) << GetParam().logged;
  EXPECT_TRUE(LogContains("boom"));
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenThrowingCallback,
                         ::testing::Values(ThrowCase{"OnStart", Thrower::OnStart, "OnStart"},
                                           ThrowCase{"OnUpdate", Thrower::OnUpdate, "OnUpdate"},
                                           ThrowCase{"OnStepComplete", Thrower::OnStepComplete, "OnStepComplete"},
                                           ThrowCase{"OnComplete", Thrower::OnComplete, "OnComplete"},
                                           ThrowCase{"Setter", Thrower::Setter, "the value setter"},
                                           ThrowCase{"Getter", Thrower::Getter, "the start value getter"}),
                         testing_support::CaseName());

}  // namespace
