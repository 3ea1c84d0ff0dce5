#pragma once
// The fixture every engine-level test builds on: a fresh engine driven by a virtual clock,
// and both log sinks captured.
//
//   TEST_F(EngineTest, Something) {
//     auto* go = engine::GameObject::Create("A");
//     Step();                 // one frame of 1/60 s
//     RunFor(2.5);            // frames of 1/60 s until 2.5 s have passed
//     RunUntil([&] { return done; }, 10.0);
//     EXPECT_TRUE(LogContains("expected line"));
//   }
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tests/support/LogCapture.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 public:
  // Frame lengths in nanoseconds at 60 frames a second: Step()'s 1/60 s rounded to the
  // nanosecond, and the app's wall clock, which splits each second into 60 whole-nanosecond
  // frames (platform/engine/WallClock.cpp), so its frames are one nanosecond shorter.
  static constexpr std::int64_t kStepFrameNs = 16'666'667;
  static constexpr std::int64_t kWallClockFrameNs = 16'666'666;
  // Frames of frameNs the clock takes to reach ns: the last of them is the first at or past it.
  static int FramesToReach(std::int64_t ns, std::int64_t frameNs) {
    return static_cast<int>((ns + frameNs - 1) / frameNs);
  }

 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  EngineTest();
  ~EngineTest() override;
  // Ends the engine before the fixture's own members go, so OnDestroy hooks that
  // write into the fixture still find it.
  void TearDown() override;

  engine::Engine& engine() { return *engine_; }
  // A fresh folder for this test, removed afterwards; PlayerPrefs keeps its file there.
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // One frame of dt seconds.
  void Step(double dt = kFrame);
  // `count` whole frames of frameNs nanoseconds each.
  void StepFrames(int count, std::int64_t frameNs);
  // Frames of dt seconds until exactly `seconds` have passed (the last frame is shortened).
  void RunFor(double seconds, double dt = kFrame);
  // Frames of dt seconds until the predicate holds or limitSeconds have passed; answers the predicate.
  bool RunUntil(const std::function<bool()>& predicate, double limitSeconds = 10.0, double dt = kFrame);

  const std::vector<LogCapture::Line>& logLines() const { return log_.lines(); }
  const std::vector<std::string>& stdoutLines() const { return log_.stdoutLines(); }
  bool LogContains(std::string_view text) const { return log_.Contains(text); }

 private:
  LogCapture log_;
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
