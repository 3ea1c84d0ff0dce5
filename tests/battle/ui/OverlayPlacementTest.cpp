// The overlay placement of widgets over units: world point through the main camera to the
// overlay canvas's anchored position.
#include <gtest/gtest.h>

#include <optional>

#include "battle/ui/OverlayPlacement.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace battle_overlay_test {

// A main camera of half-height 5 and aspect 2 at the origin (the view spans x -10..10,
// y -5..5) and an overlay canvas of 1000 x 500.
class OverlayTest : public testing_support::EngineTest {
 protected:
  // The view is 20 by 10 world units on a canvas of 1000 by 500, so one world unit is 50 canvas
  // units in both directions. The placement finds the camera by its tag, which is why the tag is
  // set here.
  OverlayTest() {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5);
    camera->SetAspect(2);
    canvas = engine::GameObject::Create("Overlay")->AddComponent<ui::RectTransform>();
    canvas->sizeDelta = {1000, 500};
  }
  engine::Camera* camera = nullptr;
  ui::RectTransform* canvas = nullptr;
};

}  // namespace battle_overlay_test

namespace {

using battle_overlay_test::OverlayTest;

// The raise is in world units and is added to y before the mapping; the anchored position is in
// canvas units, counted from the canvas centre.
struct PlacementCase {
  const char* name;
  engine::Vector3 world;
  float raise;
  engine::Vector2 anchored;
};
QV_PRINT_CASE(PlacementCase, c.name)

class OverlayPlacement : public OverlayTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(OverlayPlacement, MapsTheViewOntoTheCanvasAroundItsCentre) {
  const PlacementCase& c = GetParam();
  const std::optional<engine::Vector2> at = battle::OverlayPositionAbove(c.world, c.raise, canvas);
  // Has to stop the test: reading an empty optional in the lines below would be undefined.
  ASSERT_TRUE(at.has_value());
  EXPECT_NEAR(at->x, c.anchored.x, 1e-3);
  EXPECT_NEAR(at->y, c.anchored.y, 1e-3);
}

// In the last row (2, -1) raised by 1 is (2, 0), which maps to (100, 0).
INSTANTIATE_TEST_SUITE_P(Table, OverlayPlacement,
                         ::testing::Values(PlacementCase{"Centre", {0, 0}, 0, {0, 0}},
                                           PlacementCase{"TopRightCorner", {10, 5}, 0, {500, 250}},
                                           PlacementCase{"BottomLeftCorner", {-10, -5}, 0, {-500, -250}},
                                           PlacementCase{
                                               "RaisedByOneUnitIsATenthOfTheHeight", {2, -1}, 1, {100, 0}}),
                         testing_support::CaseName());

// The missing canvas is tried first, while the camera can still be found, so each check has one
// cause. Taking the tag away is enough to lose the camera, although the object still exists.
TEST_F(OverlayTest, WithoutAMainCameraOrACanvasThereIsNoPlace) {
  EXPECT_FALSE(battle::OverlayPositionOf({1, 1}, nullptr).has_value());
  camera->gameObject()->SetTag("Untagged");
  EXPECT_FALSE(battle::OverlayPositionOf({1, 1}, canvas).has_value());
}

}  // namespace
