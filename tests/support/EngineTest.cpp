/*
 * Gives each test its own engine and temporary folder, and advances time only when the test asks.
 * The stepping helpers count in whole nanoseconds, so rounding does not build up over many frames.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/engine/PlayerPrefs.h"

namespace testing_support {

namespace {
std::filesystem::path MakeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}
}  // namespace

EngineTest::EngineTest() : dataDir_(MakeTempDir()), engine_(std::make_unique<engine::Engine>()) {
  engine::PlayerPrefs::UseFile(dataDir_ / "settings.json");
}

EngineTest::~EngineTest() {
  // TearDown has normally emptied this already, and a second reset does nothing. The engine must
  // be gone before its folder is deleted.
  engine_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

void EngineTest::TearDown() { engine_.reset(); }

void EngineTest::Step(double dt) { engine_->Step(dt); }

void EngineTest::StepFrames(int count, std::int64_t frameNs) {
  for (int i = 0; i < count; ++i) engine_->StepNs(frameNs);
}

void EngineTest::RunFor(double seconds, double dt) {
  // Whole nanoseconds, so the frames add up to exactly `seconds`.
  std::int64_t left = engine::SecondsToNs(seconds);
  // At least one nanosecond, so a dt that rounds to zero still lets the loop finish.
  const std::int64_t frame = std::max<std::int64_t>(1, engine::SecondsToNs(dt));
  while (left > 0) {
    // RunFor(1) takes 59 frames of 16,666,667 ns and a last one of 16,666,647.
    const std::int64_t step = std::min(left, frame);
    engine_->StepNs(step);
    left -= step;
  }
}

bool EngineTest::RunUntil(const std::function<bool()>& predicate, double limitSeconds, double dt) {
  std::int64_t left = engine::SecondsToNs(limitSeconds);
  const std::int64_t frame = std::max<std::int64_t>(1, engine::SecondsToNs(dt));
  // Tested before the first frame and again after the last, so a condition already true costs no
  // frame.
  while (!predicate()) {
    if (left <= 0) return false;
    const std::int64_t step = std::min(left, frame);
    engine_->StepNs(step);
    left -= step;
  }
  return true;
}

}  // namespace testing_support
