/*
 * Checks a per-frame probe that maps a rectangle's place on the canvas to world coordinates, logs
 * the figures and moves another object there. The fixture sets up camera, canvas and rectangle
 * with sizes that give exact results. The tests then take away the screen size or the camera and
 * check how far the frame still gets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/devtools/HTestAnimManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using Lines = std::vector<std::string>;

// A camera of half height 5 at the origin, a 1080x1920 canvas and a rectangle on it at (270, 480).
class LayoutProbe : public testing_support::EngineTest {
 protected:
  LayoutProbe() {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* canvasRect = canvas->AddComponent<ui::RectTransform>();
    canvasRect->sizeDelta = {1080, 1920};
    auto* building = engine::GameObject::Create("Building", canvas);
    building->transform().SetLocalPosition({270, 480, 0});
    anim_ = engine::GameObject::Create("Anim");
    // A place the probe would not compute, so a test can tell that the object was left alone.
    anim_->transform().SetLocalPosition({9, 9, 9});
    probe_ = engine::GameObject::Create("Probe")->AddComponent<HTestAnimManager>();
    probe_->building = building->AddComponent<ui::RectTransform>();
    probe_->anim = anim_;
    probe_->m_canvasRect = canvasRect;
  }

  Lines LoggedLines() const {
    Lines lines;
    for (const auto& line : logLines()) lines.push_back(line.text);
    return lines;
  }

  engine::GameObject* anim_;
  HTestAnimManager* probe_;
};

TEST_F(LayoutProbe, LogsTheScreenTheCornerAndThePlacedPositionEveryFrame) {
  engine::Screen::SetResolution(1080, 1920);
  Step();
  Step();
  // The corner: half height 5, half width 5 * 1080 / 1920 = 2.8125. The position: 270 * 2.8125 / 540
  // and 480 * 5 / 960.
  const Lines frame{"screen 1080 y: 1920 canvas: (1080.0, 1920.0)", "myWorld 2.8125 y: 5", "(1.4, 2.5)"};
  // The second frame must repeat the first exactly: the position is worked out anew from the
  // rectangle and does not build up.
  Lines twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(LoggedLines(), twice);
  // The log shows 1.4 because it rounds to one decimal; the object gets the full 1.40625. Its z
  // goes from 9 to 0.
  EXPECT_EQ(anim_->transform().localPosition(), (engine::Vector3{1.40625f, 2.5f, 0}));
}

struct SizeCase {
  const char* name;
  int width, height;
};
QV_PRINT_CASE(SizeCase, c.name)

class LayoutProbeWithoutScreen : public LayoutProbe, public ::testing::WithParamInterface<SizeCase> {};

// One zero dimension is enough to stop the frame before its first log line, and the object stays
// where it was.
TEST_P(LayoutProbeWithoutScreen, DoesNothingWhileTheScreenHasNoSize) {
  engine::Screen::SetResolution(GetParam().width, GetParam().height);
  RunFor(0.5);
  EXPECT_EQ(LoggedLines(), Lines{});
  EXPECT_EQ(anim_->transform().localPosition(), (engine::Vector3{9, 9, 9}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutProbeWithoutScreen,
                         ::testing::Values(SizeCase{"NoWidth", 0, 1920}, SizeCase{"NoHeight", 1080, 0},
                                           SizeCase{"Neither", 0, 0}),
                         testing_support::CaseName());

TEST_F(LayoutProbe, WithoutACameraOnlyTheScreenLineIsLogged) {
  // Destroyed at once, so the camera is already gone in the next frame. The screen line comes
  // before the camera is needed and is still logged; the corner, the position and the move are not
  // reached.
  engine::DestroyImmediate(engine().FindGameObject("Main Camera"));
  Step();
  EXPECT_EQ(LoggedLines(), Lines{"screen 1080 y: 1920 canvas: (1080.0, 1920.0)"});
  EXPECT_EQ(anim_->transform().localPosition(), (engine::Vector3{9, 9, 9}));
}

}  // namespace
