/*
 * Checks the camera's conversions between world, screen and viewport points, and which camera
 * Camera::main() answers with. The conversion tests place a camera, set its projection, aspect or
 * the screen's resolution, and compare results with points worked out by hand, where x and y are a
 * position in the view and z is the distance in front of the camera. Further tests take the view
 * down to no area, where a division by its size would give infinities or NaN. The main() tests
 * depend on the order in which cameras are made, since the earliest one that qualifies wins.
 */
#include "platform/engine/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Screen.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Camera;
using engine::Vector3;

class CameraTest : public testing_support::EngineTest {
 protected:
  // The default tag makes the camera a candidate for Camera::main(); a test that wants it passed
  // over gives another tag. The object is reached afterwards through the returned component's
  // gameObject().
  Camera* MakeCamera(Vector3 position, const char* tag = "MainCamera") {
    auto* go = engine::GameObject::Create("Camera");
    go->SetTag(tag);
    go->transform().SetPosition(position);
    return go->AddComponent<Camera>();
  }
};

// The tolerance leaves room for float rounding: near 2880, the largest coordinate compared here,
// neighbouring floats already lie about 0.00024 apart.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.z, expected.z, 1e-3);
}

// Rejects NaN as well as both infinities, so one check covers 0/0 and x/0 alike.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(CameraTest, ConvertsKnownPointsBothWays) {
  // A camera at (2, 3, -10) seeing 5 units up and down; the portrait screen makes it 2.8125 units wide each side.
  struct Case {
    const char* name;
    float aspect;  // 0 follows the screen
    Vector3 world, screen;
  };
  // In the fourth row 1.40625 is half of the 2.8125 half width, so the point sits at 0.75 of the
  // view and 0.75 * 1080 = 810. The fifth lies a whole view to the left and above: 540 - 1080 =
  // -540 and 960 + 1920 = 2880, so nothing may be clamped to the screen. In the last one aspect 1
  // makes the half width 5, which puts x = 2 + 5 = 7 on the right edge, and z = -4 is 6 in front
  // of the camera.
  const Case cases[] = {
      {"centre", 0, {2, 3, 0}, {540, 960, 10}},
      {"bottom-left corner", 0, {2 - 2.8125f, -2, 0}, {0, 0, 10}},
      {"top-right corner", 0, {2 + 2.8125f, 8, 0}, {1080, 1920, 10}},
      {"three quarters up and right", 0, {2 + 1.40625f, 5.5f, 0}, {810, 1440, 10}},
      {"outside the view", 0, {2 - 5.625f, 13, 0}, {-540, 2880, 10}},
      {"square aspect set by hand", 1, {7, 3, -4}, {1080, 960, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Camera* camera = MakeCamera({2, 3, -10});
    camera->SetAspect(c.aspect);
    // Viewport points run from 0 to 1 across the screen and keep the distance unchanged in z, so
    // the six conversions can share one row of numbers.
    const Vector3 viewport{c.screen.x / 1080, c.screen.y / 1920, c.screen.z};
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, "world to screen");
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, "screen to world");
    ExpectNear(camera->WorldToViewportPoint(c.world), viewport, "world to viewport");
    ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, "viewport to world");
    ExpectNear(camera->ViewportToScreenPoint(viewport), c.screen, "viewport to screen");
    ExpectNear(camera->ScreenToViewportPoint(c.screen), viewport, "screen to viewport");
    engine::DestroyImmediate(camera->gameObject());
  }
}

// Covers what the table above leaves out: a landscape screen, another size, fractional pixels, a
// nearer distance and a point off the screen. For {2500, -80, 10} the half width is 7.25 * 1920 /
// 1080 = 12.889, so the world point is about (16.18, 3.68) and must lead back to the same pixel.
TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
  Camera* camera = MakeCamera({-4.5f, 12, -10});
  camera->SetOrthographicSize(7.25f);
  engine::Screen::SetResolution(1920, 1080);
  for (const Vector3 screen : {Vector3{0, 0, 10}, Vector3{1, 1079, 10}, Vector3{333.5f, 777.25f, 3}, Vector3{2500, -80, 10}}) {
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen, "screen -> world -> screen");
  }
}

// The field of view is the vertical one. At 90 degrees the half height is 10 at distance 10, and
// the half width 10 * 0.5625 = 5.625; at distance 20 both double. The top right corner is
// therefore (1 + 5.625, 1 + 10), then (1 + 11.25, 1 + 20).
TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
  Camera* camera = MakeCamera({1, 1, -10});
  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);  // half height equals the distance
  ExpectNear(camera->WorldToViewportPoint({1 + 5.625f, 11, 0}), {1, 1, 10}, "edge at distance 10");
  ExpectNear(camera->WorldToViewportPoint({1 + 11.25f, 21, 10}), {1, 1, 20}, "edge at distance 20");
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 10}), {1 - 5.625f, -9, 0}, "corner at distance 10");
}

// With no area there is no scale between world and screen, so screen points map to the camera's
// own x and y, and world points to screen x and y of zero.
TEST_F(CameraTest, ViewWithoutAreaAnswersTheCameraPositionAndZero) {
  struct Case {
    const char* name;
    float orthographicSize;
    int width, height;
    bool perspective;
    float aspect = 0;  // 0 follows the screen
  };
  // The rows reach the empty view by different ways: through the size, through a screen side of
  // zero that the aspect or the pixels depend on, and through a perspective distance of zero. An
  // aspect set by hand does not help when the screen itself has no pixels.
  const Case cases[] = {
      {"zero orthographic size", 0, 1080, 1920, false},
      {"NaN orthographic size", std::numeric_limits<float>::quiet_NaN(), 1080, 1920, false},
      {"no screen", 5, 0, 0, false},
      {"screen without height", 5, 1080, 0, false},
      {"screen without width", 5, 0, 1920, false},
      {"no screen but an aspect set by hand", 5, 0, 0, false, 1},
      {"perspective point at the camera", 5, 1080, 1920, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Screen::SetResolution(c.width, c.height);
    Camera* camera = MakeCamera({3, -2, -10});
    camera->SetOrthographicSize(c.orthographicSize);
    camera->SetOrthographic(!c.perspective);
    camera->SetAspect(c.aspect);
    const Vector3 atCamera{3, -2, -10};  // zero distance in front: a perspective view has no area there

    const Vector3 world = camera->ScreenToWorldPoint({100, 200, 0});
    EXPECT_FLOAT_EQ(world.x, 3);
    EXPECT_FLOAT_EQ(world.y, -2);
    // Seven units to the side and up, so the zero cannot come from the point merely coinciding
    // with the camera.
    const Vector3 screen = camera->WorldToScreenPoint(atCamera + Vector3{7, 7, 0});
    EXPECT_FLOAT_EQ(screen.x, 0);
    EXPECT_FLOAT_EQ(screen.y, 0);
    EXPECT_TRUE(Finite(camera->WorldToViewportPoint(atCamera)));
    EXPECT_TRUE(Finite(camera->ViewportToWorldPoint({0.25f, 0.75f, 0})));
    EXPECT_TRUE(Finite(camera->ScreenToViewportPoint({100, 200, 0})));
    EXPECT_TRUE(Finite(camera->ViewportToScreenPoint({0.25f, 0.75f, 0})));
    engine::DestroyImmediate(camera->gameObject());
  }
}

// The three cameras made first each fail for one reason: the tag, an inactive object, a disabled
// component. They come before the expected one, so ignoring any of these conditions would give a
// wrong answer.
TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
  MakeCamera({}, "Untagged");
  MakeCamera({})->gameObject()->SetActive(false);
  MakeCamera({})->SetEnabled(false);
  Camera* main = MakeCamera({});
  Camera* second = MakeCamera({});
  EXPECT_EQ(Camera::main(), main);

  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
}

// main() keeps its answer from call to call: every change that can put another camera first
// must be seen at once, in the same frame.
TEST_F(CameraTest, MainFollowsEveryChangeThatPutsAnotherCameraFirst) {
  // Made first but not tagged, so that giving it the tag later puts it ahead of both others.
  Camera* untagged = MakeCamera({}, "Untagged");
  Camera* first = MakeCamera({});
  Camera* second = MakeCamera({});
  ASSERT_EQ(Camera::main(), first);

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second) << "the kept one disabled";
  // The kept answer, second, is still a valid main camera here. Checking just that it still
  // qualifies would miss that an earlier one has come back.
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first) << "an earlier one enabled again";
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second) << "the kept one's object deactivated";
  first->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), first) << "an earlier one's object activated again";
  untagged->gameObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), untagged) << "an earlier one tagged";
  untagged->gameObject()->SetTag("Untagged");
  EXPECT_EQ(Camera::main(), first) << "the kept one's tag taken";
  engine::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), second) << "the kept one destroyed";
  // Leaves the first camera alone in the scene, and its tag was taken back above, so nothing
  // qualifies.
  engine::DestroyImmediate(second->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, NoMainCameraWithoutATaggedOne) {
  MakeCamera({}, "Untagged");
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
