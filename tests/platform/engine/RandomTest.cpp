/*
 * Seeds the shared generator and checks that its draws repeat for a seed, differ for another, and
 * stay in range.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Random.h"
#include "tests/support/EngineTest.h"

namespace {

using RandomSource = testing_support::EngineTest;

std::vector<float> Draws(int count) {
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) draws.push_back(engine::Random::value());
  return draws;
}

TEST_F(RandomSource, ASeedRepeatsItsDrawsAndAnotherSeedDiffers) {
  engine::Random::InitState(42);
  const std::vector<float> first = Draws(16);
  engine::Random::InitState(42);
  // Seeding again must rewind the whole sequence, so the 16 floats are compared exactly, without a
  // tolerance.
  EXPECT_EQ(Draws(16), first);
  engine::Random::InitState(43);
  EXPECT_NE(Draws(16), first);
}

TEST_F(RandomSource, DrawsStayWithinZeroAndOneAndReachBothHalves) {
  engine::Random::InitState(7);
  bool low = false, high = false;
  for (float draw : Draws(1000)) {
    // Both ends of the range are allowed, so a draw of exactly 1 passes.
    ASSERT_GE(draw, 0.0f);
    ASSERT_LE(draw, 1.0f);
    (draw > 0.5f ? high : low) = true;
  }
  EXPECT_TRUE(low && high);
}

}  // namespace
