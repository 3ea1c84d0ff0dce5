/*
 * Steps the engine clock by hand and checks the exact nanosecond or frame in which tweens and
 * delayed calls fire. Callbacks store the engine time or frame count in locals that start at -1,
 * and the test compares these after RunFor or Step has moved time on. The first suite varies the
 * time scale, the second varies the point of the frame at which a tween is made, and the plain
 * tests cover order, delay and pause. Times are compared as whole nanoseconds, so finishing one
 * frame early or late fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/platform/tween/TweenTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {
using engine::SecondsToNs;
using tween_test::TweenTest;

// ---- a 1 s delayed call and a 1 s tween under each time scale ----

struct ScaleCase {
  float timeScale;
  bool unscaled;
  // Real time, not scaled time: a scaled second takes 1 / timeScale, so scale 4 gives 0.25, while
  // an unscaled second takes 1.0 at every scale.
  double realSecondsToFinish;  // < 0: never
};
QV_PRINT_CASE(ScaleCase, (c.unscaled ? "unscaled" : "scaled") << " at time scale " << c.timeScale)

class TweenTimeScale : public TweenTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TweenTimeScale, FinishesInTheFrameItsSecondRunsOutAndNotBefore) {
  const ScaleCase c = GetParam();
  engine().SetTimeScale(c.timeScale);
  // -1 means "has not run"; a callback can only store an engine time, so the two cannot be
  // confused.
  std::int64_t calledAt = -1;
  std::int64_t completedAt = -1;
  tween::DelayedCall(1.0, [&] { calledAt = engine().unscaledTimeNs(); }, c.unscaled);
  // Both callbacks read the unscaled clock, even in scaled cases, because the expected finish is
  // given in real seconds.
  TweenValue(1.0f, 1.0)->SetUpdate(c.unscaled).OnComplete([&] { completedAt = engine().unscaledTimeNs(); });

  if (c.realSecondsToFinish < 0) {
    // Five real seconds is well past the 1.0 s that the slowest finishing case needs, so a call
    // that ignored the zero scale would show up.
    RunFor(5.0);
    EXPECT_EQ(calledAt, -1);
    EXPECT_EQ(completedAt, -1);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(manager().PendingCount(), 2) << "frozen by the time scale, still due to finish";
    return;
  }
  // Stopping halfway proves that progress follows the chosen clock: at scale 4, 0.125 real seconds
  // are 0.5 scaled seconds, so the linear value is 0.5.
  RunFor(c.realSecondsToFinish / 2);
  EXPECT_NEAR(value, 0.5f, 1e-6f);
  RunFor(c.realSecondsToFinish / 2);
  EXPECT_EQ(calledAt, SecondsToNs(c.realSecondsToFinish));
  EXPECT_EQ(completedAt, SecondsToNs(c.realSecondsToFinish));
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(manager().ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenTimeScale,
                         ::testing::Values(ScaleCase{0, false, -1}, ScaleCase{1, false, 1.0}, ScaleCase{2, false, 0.5},
                                           ScaleCase{4, false, 0.25}, ScaleCase{0, true, 1.0},
                                           ScaleCase{1, true, 1.0}, ScaleCase{2, true, 1.0},
                                           ScaleCase{4, true, 1.0}),
                         [](const ::testing::TestParamInfo<ScaleCase>& c) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores, hence the cast to int. It drops fractions: a scaled case
                           // at 0.5 would be named ScaledAtScale0 and clash with the one at 0.
                           return std::string(c.param.unscaled ? "Unscaled" : "Scaled") + "AtScale" +
                                  std::to_string(static_cast<int>(c.param.timeScale));
                         });

// ---- where a tween is made: it never fires at once, and runs exactly its duration ----

// Runs hooks from the component lifecycle so tweens can be made at each point of a frame.
struct FrameHooks : engine::Behaviour {
  // Either hook may stay empty; it is tested before the call because calling an empty
  // std::function throws.
  std::function<void()> update, lateUpdate;
  void Update() override {
    if (update) update();
  }
  void LateUpdate() override {
    if (lateUpdate) lateUpdate();
  }
};

enum class MadeIn { BetweenFrames, Update, TweenCallback, LateUpdate };

struct MadeInCase {
  const char* name;
  MadeIn where;
  double delay;
};
QV_PRINT_CASE(MadeInCase, c.name)

class TweenCreation : public TweenTest, public ::testing::WithParamInterface<MadeInCase> {
 protected:
  static constexpr double kDt = 0.05;  // whole nanoseconds, so 20 frames are exactly 1 s

  // Calls make() at the chosen point of the third frame (or just before it).
  void MakeDuringThirdFrame(const std::function<void()>& make) {
    auto* hooks = engine::GameObject::Create("Hooks")->AddComponent<FrameHooks>();
    // Copies `make`, since the hooks object keeps updating after this method has returned. The
    // frame check makes the hook act in frame 3 only, so later steps do not make a second tween.
    const auto inThirdFrame = [this, make] {
      if (engine().frameCount() == 3) make();
    };
    if (GetParam().where == MadeIn::Update) hooks->update = inThirdFrame;
    if (GetParam().where == MadeIn::LateUpdate) hooks->lateUpdate = inThirdFrame;
    Step(kDt);
    Step(kDt);
    if (GetParam().where == MadeIn::BetweenFrames) make();
    // Queued before the third step with no delay, so it fires in that frame's tween update and
    // `make` runs inside a tween callback.
    if (GetParam().where == MadeIn::TweenCallback) tween::DelayedCall(0, make);
    Step(kDt);
  }
};

TEST_P(TweenCreation, ZeroOrNegativeDelayWaitsForTheNextTweenUpdate) {
  int framesWhenMade = -1, framesWhenCalled = -1;
  bool calledWhileMaking = false;
  int calls = 0;
  MakeDuringThirdFrame([&] {
    framesWhenMade = engine().frameCount();
    tween::DelayedCall(GetParam().delay, [&] {
      ++calls;
      framesWhenCalled = engine().frameCount();
    });
    // Read straight after DelayedCall returns, which catches a call made synchronously even if the
    // final count is right.
    calledWhileMaking = calls > 0;
  });
  // Gives a call made during or after the third frame's tween update the further frame it needs.
  // With calls made earlier, it also shows that they do not fire twice.
  Step(kDt);
  EXPECT_FALSE(calledWhileMaking);
  EXPECT_EQ(calls, 1);
  // Made before the manager's update of a frame: that update. Made during or after it: the next.
  const bool sameFrame = GetParam().where == MadeIn::Update;
  // Made in Update of frame 3, the call runs in frame 3; made in LateUpdate of frame 3, it runs in
  // frame 4; made between frames 2 and 3, it runs in frame 3.
  EXPECT_EQ(framesWhenCalled, sameFrame ? framesWhenMade : framesWhenMade + 1);
}

TEST_P(TweenCreation, OneSecondTweenCompletesExactlyOneSecondAfterItWasMade) {
  std::int64_t madeAt = -1, completedAt = -1;
  MakeDuringThirdFrame([&] {
    madeAt = engine().timeNs();
    // Wherever the tween is made, 20 frames of 0.05 s must follow. One made in Update meets the
    // manager in that same frame, yet the frame's own time must not count towards it. A delay of
    // -1 must not shorten the run either.
    TweenValue(10.0f, 1.0)->SetDelay(GetParam().delay).OnComplete([&] { completedAt = engine().timeNs(); });
  });
  RunFor(2.0, kDt);
  ASSERT_NE(completedAt, -1);
  EXPECT_EQ(completedAt - madeAt, SecondsToNs(1.0));
  EXPECT_EQ(value, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenCreation,
                         ::testing::Values(MadeInCase{"BetweenFrames", MadeIn::BetweenFrames, 0},
                                           MadeInCase{"Update", MadeIn::Update, 0},
                                           MadeInCase{"TweenCallback", MadeIn::TweenCallback, 0},
                                           MadeInCase{"LateUpdate", MadeIn::LateUpdate, 0},
                                           MadeInCase{"BetweenFramesNegativeDelay", MadeIn::BetweenFrames, -1},
                                           MadeInCase{"UpdateNegativeDelay", MadeIn::Update, -1},
                                           MadeInCase{"TweenCallbackNegativeDelay", MadeIn::TweenCallback, -1}),
                         testing_support::CaseName());

// ---- order, delay, pause ----

using TweenTiming = TweenTest;

TEST_F(TweenTiming, TweensDueInTheSameFrameRunInCreationOrderAcrossScaledAndUnscaled) {
  engine().SetTimeScale(2);
  std::vector<int> order;
  for (int i = 0; i < 6; ++i) {
    const bool unscaled = i % 2 == 1;
    // 1 s of scaled time and 0.5 s of real time end in the same frame at scale 2.
    tween::DelayedCall(unscaled ? 0.5 : 1.0, [&order, i] { order.push_back(i); }, unscaled);
  }
  // Made last but due first: with no delay they run in the next update, ahead of the six calls
  // still waiting. Call 7 is unscaled, so this group mixes both clocks too.
  for (int i = 6; i < 9; ++i) tween::DelayedCall(0, [&order, i] { order.push_back(i); }, i == 7);
  Step();
  EXPECT_EQ(order, (std::vector<int>{6, 7, 8}));
  // One frame was already spent by Step(), so taking it off ends the run at exactly 0.5 real
  // seconds.
  RunFor(0.5 - kFrame);
  EXPECT_EQ(order, (std::vector<int>{6, 7, 8, 0, 1, 2, 3, 4, 5}));
}

TEST_F(TweenTiming, DelayAndDurationAddUpAndTheStartValueIsReadWhenTheDelayEnds) {
  std::int64_t startedAt = -1, completedAt = -1;
  auto t = TweenValue(10.0f, 1.0);
  t->SetDelay(0.5).OnStart([&] { startedAt = engine().timeNs(); }).OnComplete([&] {
    completedAt = engine().timeNs();
  });
  RunFor(0.25);
  value = 4;  // moved by someone else during the delay
  RunFor(0.25);
  EXPECT_EQ(startedAt, SecondsToNs(0.5));
  RunFor(0.5);
  EXPECT_NEAR(value, 7.0f, 1e-5f) << "halfway from 4, not from 0";
  // One second has passed since creation, but Elapsed() leaves out the 0.5 s delay.
  EXPECT_NEAR(t->Elapsed(), 0.5, 1e-9);
  RunFor(0.5);
  EXPECT_EQ(completedAt, SecondsToNs(1.5));
  EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenTiming, PausedTweenHoldsItsPlaceAndResumesWhereItStopped) {
  std::int64_t completedAt = -1;
  auto t = TweenValue(10.0f, 1.0);
  t->OnComplete([&] { completedAt = engine().timeNs(); });
  RunFor(0.25);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(manager().PendingCount(), 0) << "a paused tween will not finish on its own";
  RunFor(1.0);
  // A quarter of the way from 0 to 10, unchanged by the paused second.
  EXPECT_NEAR(value, 2.5f, 1e-5f);
  t->Play();
  RunFor(0.75);
  // 0.25 s played, 1.0 s paused and 0.75 s played make 2.0 s on the engine clock, of which the
  // tween used 1.0 s.
  EXPECT_EQ(completedAt, SecondsToNs(2.0));
}

}  // namespace
