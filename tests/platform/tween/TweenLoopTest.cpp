/*
 * Checks how loops repeat a tween: Restart begins again, Yoyo runs there and back, Incremental
 * goes on from where it arrived. The first test reads the value at chosen times and counts the
 * callbacks up to the end of the last loop. The others cover endless loops, which stay active but
 * do not count as pending, and the endless tween of zero length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/platform/tween/TweenTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {
using tween::LoopType;
using tween_test::Tally;
using tween_test::TweenTest;

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;                                     // as given to SetLoops
  int plays;                                     // loops played: 0 counts as one
  // Times must ascend, as the test runs forward from one probe to the next.
  std::vector<std::pair<double, float>> probes;  // (seconds since creation, value) of a 0 -> 10 tween of 1 s
  float finalValue;
};
QV_PRINT_CASE(LoopCase, c.name)

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayEveryLoopThenCompleteOnceAtTheEndOfTheLast) {
  const LoopCase c = GetParam();
  Tally tally;
  std::int64_t completedAt = -1;
  auto t = TweenValue(10.0f, 1.0);
  t->SetLoops(c.loops, c.type);
  Count(*t, tally);
  // This replaces the handler that Count installed, so it has to count the completion itself.
  t->OnComplete([&] {
    ++tally.completes;
    completedAt = engine().timeNs();
  });
  double now = 0;
  for (const auto& [at, expected] : c.probes) {
    RunFor(at - now);
    now = at;
    EXPECT_NEAR(value, expected, 1e-4f) << "at " << at << " s";
  }
  RunFor(c.plays - now);
  EXPECT_FLOAT_EQ(value, c.finalValue);
  EXPECT_EQ(tally.steps, c.plays);
  EXPECT_EQ(tally.completes, 1);
  // A tween that ends by itself raises OnKill too, once, along with OnComplete.
  EXPECT_EQ(tally.kills, 1);
  EXPECT_EQ(completedAt, engine::SecondsToNs(c.plays));
}

// At 1.25 s Restart is at 2.5 again, while Yoyo is on its way back at 10 - 2.5 = 7.5. Incremental
// at 2.25 s has two full loops behind it: 20 + 2.5 = 22.5.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenLoops,
    ::testing::Values(
        LoopCase{"Restart3", LoopType::Restart, 3, 3, {{0.5, 5.0f}, {1.25, 2.5f}, {2.75, 7.5f}}, 10.0f},
        LoopCase{"ZeroPlaysOnce", LoopType::Restart, 0, 1, {{0.5, 5.0f}}, 10.0f},
        LoopCase{"YoyoZeroPlaysOnce", LoopType::Yoyo, 0, 1, {{0.5, 5.0f}}, 10.0f},
        LoopCase{"Yoyo2", LoopType::Yoyo, 2, 2, {{0.25, 2.5f}, {1.25, 7.5f}, {1.75, 2.5f}}, 0.0f},
        LoopCase{"Yoyo3", LoopType::Yoyo, 3, 3, {{1.25, 7.5f}, {2.25, 2.5f}}, 10.0f},
        LoopCase{"Incremental3", LoopType::Incremental, 3, 3, {{1.5, 15.0f}, {2.25, 22.5f}}, 30.0f}),
    testing_support::CaseName());

using TweenInfiniteLoops = TweenTest;

TEST_F(TweenInfiniteLoops, LoopForeverAndAreNotPendingWork) {
  Tally tally;
  auto forever = TweenValue(10.0f, 1.0);
  forever->SetLoops(-1, LoopType::Yoyo);
  Count(*forever, tally);
  tween::DelayedCall(2.0, [] {});
  // The delayed call alone is pending; the endless tween is left out, or waiting for pending work
  // would never end.
  EXPECT_EQ(manager().PendingCount(), 1);
  EXPECT_EQ(manager().ActiveCount(), 2);
  RunFor(10.0);
  EXPECT_EQ(tally.steps, 10);
  EXPECT_EQ(tally.completes, 0);
  EXPECT_TRUE(forever->IsActive());
  EXPECT_EQ(manager().PendingCount(), 0);
  EXPECT_EQ(manager().ActiveCount(), 1);
  // Ten loops are done, an even number, so Yoyo is moving forward again and stands at 2.5.
  RunFor(0.25);
  EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(TweenInfiniteLoops, ZeroLengthTweenLoopingForeverCompletesOnceInsteadOfSpinning) {
  Tally tally;
  auto t = TweenValue(10.0f, 0.0);
  t->SetLoops(-1);
  Count(*t, tally);
  // Zero-length loops never use up the frame's time, so playing them all would not return from
  // this step.
  Step();
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(tally.steps, 1);
  EXPECT_EQ(tally.completes, 1);
  EXPECT_FALSE(t->IsActive());
}

}  // namespace
