/*
 * Checks the conversion of a world point to an anchored position on a canvas, for several pivots
 * and for a point outside the view.
 */
#include <gtest/gtest.h>

#include "frame/ui/widgets/WorldToCanvas.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

using WorldToCanvasTest = testing_support::EngineTest;

// A camera at (2, 3) seeing 5 units up and down and, on the portrait screen, 2.8125 units to
// each side; a 1080 x 1920 canvas.
TEST_F(WorldToCanvasTest, PlacesTheViewportPointOnTheCanvasAroundItsPivot) {
  auto* cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetPosition({2, 3, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* canvas = GameObject::Create("Canvas")->AddComponent<ui::RectTransform>();
  canvas->sizeDelta = {1080, 1920};

  struct Case {
    const char* name;
    Vector2 pivot;
    Vector3 world;
    Vector2 anchored;
  };
  // The expected values are (viewport - pivot) x canvas size. In the second row x lies half of
  // 2.8125 to the right, viewport 0.75, and y lies 2.5 below the centre, viewport 0.25, which
  // gives 0.25 x 1080 = 270 and -0.25 x 1920 = -480. The last row has viewport (1.5, 1.5), and
  // nothing clamps it to the canvas.
  const Case cases[] = {
      {"centre pivot, view centre", {0.5f, 0.5f}, {2, 3, 0}, {0, 0}},
      {"centre pivot, three quarters right, a quarter up",
       {0.5f, 0.5f},
       {2 + 1.40625f, 0.5f, 0},
       {270, -480}},
      {"lower-left pivot, view centre", {0, 0}, {2, 3, 0}, {540, 960}},
      {"lower-left pivot, bottom-left corner", {0, 0}, {2 - 2.8125f, -2, 0}, {0, 0}},
      {"pivot right and a quarter up, view centre", {1, 0.25f}, {2, 3, 0}, {-540, 480}},
      {"pivot right and a quarter up, outside the view", {1, 0.25f}, {2 + 5.625f, 13, 0}, {540, 2400}},
  };
  const WorldToCanvas* convert = WorldToCanvas::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->pivot = c.pivot;
    const Vector2 at = convert->WorldToCanvasPosition(canvas, camera, c.world);
    EXPECT_NEAR(at.x, c.anchored.x, 1e-2f);
    EXPECT_NEAR(at.y, c.anchored.y, 1e-2f);
  }
  // The pivot is still (1, 0.25), for which this point would give (-540, 480), so zero here can
  // only come from the absent argument.
  EXPECT_EQ(convert->WorldToCanvasPosition(nullptr, camera, {2, 3, 0}), Vector2{});
  EXPECT_EQ(convert->WorldToCanvasPosition(canvas, nullptr, {2, 3, 0}), Vector2{});
}

}  // namespace
