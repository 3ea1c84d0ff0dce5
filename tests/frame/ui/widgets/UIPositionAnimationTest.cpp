/*
 * Checks a panel's slide from a start position to a target: where the first move lands, how many
 * frames the rest takes and when the slide reports its end. SlideTest builds the panel, and
 * MakeSlide has to run first because the other helpers read the go_ and rect_ it sets. The table
 * runs one slide per case under different speeds, time scales and frame lengths. The later tests
 * interrupt a slide by disabling it or by destroying its parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "frame/ui/widgets/UIPositionAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector2;
using testing_support::EngineTest;

constexpr std::int64_t kFrame60 = EngineTest::kStepFrameNs;

struct SlideCase {
  const char* name;
  Vector2 init, finish;
  std::int64_t frameNs;
  float speed;  // 0: as made (8)
  float timeScale;
  Vector2 first;  // where the move made on enabling lands
  int moves;      // moves until it stands on the target, the enabling one included
};
QV_PRINT_CASE(SlideCase, c.name)

// Each move covers min(1, scaled frame seconds x speed) of the rest; the counts are the first
// k with distance x (1 - fraction)^k within 0.01 (at 60 fps and speed 8: 300 x 0.8667^72 is
// 0.01006, ^73 is 0.0087).
const SlideCase kSlides[] = {
    {"At60Fps", {-300, 40}, {0, 40}, kFrame60, 0, 1, {-260, 40}, 73},
    {"Diagonal", {-300, 40}, {60, -200}, kFrame60, 0, 1, {-252, 8}, 75},
    {"SpeedFour", {-300, 40}, {0, 40}, kFrame60, 4, 1, {-280, 40}, 150},
    {"HalfTimeScale", {-300, 40}, {0, 40}, kFrame60, 0, 0.5f, {-280, 40}, 150},
    {"TenthSecondFrames", {-300, 40}, {0, 40}, 100'000'000, 0, 1, {-60, 40}, 7},
    {"EighthSecondFramesLandAtOnce", {-300, 40}, {0, 40}, 125'000'000, 0, 1, {0, 40}, 1},
    {"HalfSecondFramesLandAtOnce", {-300, 40}, {0, 40}, 500'000'000, 0, 1, {0, 40}, 1},
    {"StartOnTheTarget", {12.5f, -3}, {12.5f, -3}, kFrame60, 0, 1, {12.5f, -3}, 0},
};

class SlideTest : public EngineTest {
 protected:
  // An inactive panel with the slide, left after one frame of frameNs so that the move made on
  // enabling covers that frame's time.
  UIPositionAnimation* MakeSlide(const SlideCase& c) {
    // A second call makes a new panel and points go_ and rect_ at it, leaving the earlier panel
    // alone.
    go_ = GameObject::Create("Panel");
    // The panel is switched off before the slide is added, so enabling waits until the test
    // activates it with every field already set.
    go_->SetActive(false);
    rect_ = go_->AddComponent<ui::RectTransform>();
    // Neither the start nor the target of any case, so a right first position proves that enabling
    // put the panel at its start.
    rect_->anchoredPosition = {999, 999};
    auto* slide = go_->AddComponent<UIPositionAnimation>();
    slide->m_initPosition = c.init;
    slide->m_finishPosition = c.finish;
    if (c.speed > 0) slide->SetSpeed(c.speed);
    // Set before the frame, whose scaled time the first move uses. At half scale that is 300 x
    // (1/60 x 0.5 x 8) = 20 units, from -300 to -280.
    engine().SetTimeScale(c.timeScale);
    StepFrames(1, c.frameNs);
    return slide;
  }
  Vector2 Position() const { return rect_->anchoredPosition; }
  // Frames of frameNs until the panel stands on `target`, at most `limit`.
  int FramesUntilAt(Vector2 target, std::int64_t frameNs, int limit = 1000) {
    int frames = 0;
    // The comparison is exact, so coming close does not end the loop. A slide that never arrives
    // returns the limit, which matches no case's count.
    while (Position() != target && frames < limit) {
      StepFrames(1, frameNs);
      ++frames;
    }
    return frames;
  }

  GameObject* go_ = nullptr;
  ui::RectTransform* rect_ = nullptr;
};

// Allows for float rounding in a position partway along; arrival on the target is compared exactly
// instead.
void ExpectAt(Vector2 actual, Vector2 expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class Slide : public SlideTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(Slide, LandsExactlyOnItsTargetAfterItsMovesAndEndsAFrameLater) {
  const SlideCase& c = GetParam();
  UIPositionAnimation* slide = MakeSlide(c);
  go_->SetActive(true);
  ExpectAt(Position(), c.first, "the move made on enabling");
  EXPECT_TRUE(slide->IsSliding());

  // The move made on enabling is already done, so 73 moves leave 72 frames. A slide that starts on
  // its target has 0 moves, and max keeps the expected count from being -1.
  EXPECT_EQ(FramesUntilAt(c.finish, c.frameNs), std::max(0, c.moves - 1));
  EXPECT_EQ(Position(), c.finish) << "snapped onto the target, not just near it";
  // After a real move the slide lasts one more frame on the target. Without any move, the first
  // frame already ends it.
  if (c.moves > 0) {
    StepFrames(1, c.frameNs);
    EXPECT_TRUE(slide->IsSliding()) << "one frame standing on the target";
  }
  StepFrames(1, c.frameNs);
  EXPECT_FALSE(slide->IsSliding());
  EXPECT_EQ(Position(), c.finish);
}

INSTANTIATE_TEST_SUITE_P(Table, Slide, ::testing::ValuesIn(kSlides), testing_support::CaseName());

TEST_F(SlideTest, EveryEnableStartsOverAndEveryDisableStopsItWhereItIs) {
  const SlideCase& c = kSlides[0];
  UIPositionAnimation* slide = MakeSlide(c);
  struct Case {
    const char* name;
    void (*off)(GameObject*, UIPositionAnimation*);
    void (*on)(GameObject*, UIPositionAnimation*);
  };
  const Case cases[] = {
      {"object", [](GameObject* go, UIPositionAnimation*) { go->SetActive(false); },
       [](GameObject* go, UIPositionAnimation*) { go->SetActive(true); }},
      {"component", [](GameObject*, UIPositionAnimation* s) { s->SetEnabled(false); },
       [](GameObject*, UIPositionAnimation* s) { s->SetEnabled(true); }},
  };
  go_->SetActive(true);
  // Each pass finds the panel sliding, because the pass before ends by switching it on again.
  for (const Case& off : cases) {
    SCOPED_TRACE(off.name);
    StepFrames(10, c.frameNs);
    const Vector2 halted = Position();
    off.off(go_, slide);
    StepFrames(5, c.frameNs);
    EXPECT_EQ(Position(), halted);
    EXPECT_FALSE(slide->IsSliding());
    off.on(go_, slide);
    ExpectAt(Position(), c.first, "back at the start, one move made");
    // The count is the full 72 frames, not the 62 that would remain if the slide resumed after its
    // first 10.
    EXPECT_EQ(FramesUntilAt(c.finish, c.frameNs), c.moves - 1) << "a whole fresh slide";
    off.off(go_, slide);
    off.on(go_, slide);
    ExpectAt(Position(), c.first, "an enable after arriving slides again");
  }
}

TEST_F(SlideTest, RectangleOrObjectGoneMidSlideEndsIt) {
  UIPositionAnimation* slide = MakeSlide(kSlides[0]);
  go_->SetActive(true);
  StepFrames(3, kFrame60);
  // Only the rectangle goes, while the panel and its slide live on and must notice the loss on the
  // next frame.
  engine::DestroyImmediate(rect_);
  StepFrames(1, kFrame60);
  EXPECT_FALSE(slide->IsSliding());

  // rect_ points at a destroyed rectangle until this call replaces it.
  slide = MakeSlide(kSlides[0]);
  go_->SetActive(true);
  StepFrames(3, kFrame60);
  engine::Destroy(go_);
  StepFrames(3, kFrame60);  // the sanitizers see any touch of the gone panel
}

}  // namespace
