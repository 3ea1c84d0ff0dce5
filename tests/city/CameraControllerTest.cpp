// The city camera's drag and clamp, and the two screen helpers: a 20 x 12 map centred on the
// origin seen by a camera of orthographic size 5 on a 1600 x 1000 screen (aspect 1.6), so the
// camera may stand within x -2..2 and y -1..1, and 100 screen pixels are one world unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "city/CameraController.h"
#include "city/Scaling.h"
#include "city/ScreenSize.h"
#include "city/Utils.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Touch.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using QV::Building::CameraController;

class CityCamera : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(1600, 1000);
  }

  // The camera at the origin, and the map picture of mapPixels (100 pixels a world unit).
  CameraController* Make(Vector2 mapPixels = {2000, 1200}, float size = 5) {
    auto* map = engine::GameObject::Create("Map");
    auto* renderer = map->AddComponent<engine::SpriteRenderer>(engine::Sprite{"city_map", mapPixels});
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(size);
    auto* controller = cameraObject->AddComponent<CameraController>();
    controller->cam = camera;
    controller->mapRenderer = renderer;
    Step();  // the map's edges are measured on the first frame
    return controller;
  }

  // Runs one frame for each touch, so the controller meets the phases one after another.
  void Touch(Vector2 at, TouchPhase phase) {
    engine::Input::FeedTouch({0, at, {}, phase, 1});
    Step();
  }
  // The whole distance is covered in a single move, and the finger lifts where that move ended, so
  // the lift adds no distance of its own.
  void Drag(Vector2 from, Vector2 to) {
    Touch(from, TouchPhase::Began);
    Touch(to, TouchPhase::Moved);
    Touch(to, TouchPhase::Ended);
  }
  Vector3 CameraAt() const { return camera->gameObject()->transform().position(); }

  // Null until Make has run. The tests of the screen helpers and of the scaling don't call Make
  // and create cameras of their own.
  engine::Camera* camera = nullptr;
};

struct DragCase {
  std::string name;
  // In screen pixels, with y growing upwards, while the expected camera position is in world
  // units.
  Vector2 from, to;
  Vector2 camera;  // where the camera ends
};
QV_PRINT_CASE(DragCase, c.name)

class CityCameraDrags : public CityCamera, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CityCameraDrags, KeepThePointUnderTheFingerWithinTheMap) {
  const DragCase& c = GetParam();
  Make();
  Drag(c.from, c.to);
  EXPECT_FLOAT_EQ(CameraAt().x, c.camera.x);
  EXPECT_FLOAT_EQ(CameraAt().y, c.camera.y);
  EXPECT_FLOAT_EQ(CameraAt().z, -10) << "depth stays";
}

// The camera moves against the finger: 100 pixels left and 50 down give +1 and +0.5. The edge rows
// ask for more than the map allows. 600 pixels left would be 6 units but stop at 2, and 400 pixels
// down would be 4 but stop at 1.
INSTANTIATE_TEST_SUITE_P(
    Table, CityCameraDrags,
    ::testing::Values(DragCase{"LeftAndDownMovesTheViewRightAndUp", {800, 500}, {700, 450}, {1, 0.5f}},
                      DragCase{"RightEdgeStopsAtTheMapsRightEdge", {800, 500}, {200, 500}, {2, 0}},
                      DragCase{"LeftEdge", {800, 500}, {1400, 500}, {-2, 0}},
                      DragCase{"TopEdge", {800, 500}, {800, 100}, {0, 1}},
                      DragCase{"BottomEdge", {800, 500}, {800, 900}, {0, -1}},
                      DragCase{"AMoveOfNothing", {800, 500}, {800, 500}, {0, 0}}),
    testing_support::CaseName());

TEST_F(CityCamera, ADragOverSeveralFramesFollowsTheFingerFromWhereItBegan) {
  Make();
  Touch({800, 500}, TouchPhase::Began);
  Touch({750, 500}, TouchPhase::Moved);
  // The world point first touched stays under the finger. It was x 0, and with the camera at 0.5
  // pixel 750 is again 0.5 - 0.5 = 0. That is why the still finger in the next step asks for no
  // further movement.
  EXPECT_FLOAT_EQ(CameraAt().x, 0.5f);
  Touch({750, 500}, TouchPhase::Stationary);
  EXPECT_FLOAT_EQ(CameraAt().x, 0.5f) << "a still finger changes nothing";
  Touch({700, 500}, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(CameraAt().x, 1.0f);
  Touch({700, 500}, TouchPhase::Ended);
  // A move without a begin first takes its own point as the drag's origin.
  Touch({600, 500}, TouchPhase::Moved);
  // Had the lifted finger's origin been kept, pixel 600 would lie 200 pixels from the first touch
  // and pull the camera to 2.
  EXPECT_FLOAT_EQ(CameraAt().x, 1.0f);
}

TEST_F(CityCamera, IsFrozenWhileAPopupIsOpenOrThePointerIsOverTheUI) {
  CameraController* controller = Make();
  controller->isOpenPopup = true;
  Drag({800, 500}, {700, 500});
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
  controller->isOpenPopup = false;
  auto* events = engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  events->SetPointerOverUI(true);
  Drag({800, 500}, {700, 500});
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
  events->SetPointerOverUI(false);
  Drag({800, 500}, {700, 500});
  // Exactly one drag's worth: the two blocked drags are dropped and not made up for later, which
  // would have taken the camera to its limit of 2.
  EXPECT_FLOAT_EQ(CameraAt().x, 1);
  // Only the camera is passed; the call finds the controller on the same object and sets its flag.
  CameraController::SetOpenPopup(camera, true);
  EXPECT_TRUE(controller->isOpenPopup);
  CameraController::SetOpenPopup(nullptr, false);  // no camera: nothing
}

struct ClampCase {
  std::string name;
  Vector2 mapPixels;
  float size;
  // Applied after the map has been measured, so a row can pair a normal map with a screen of no
  // height.
  Vector2 screen;
  Vector3 target;
  Vector3 clamped;
};
QV_PRINT_CASE(ClampCase, c.name)

class CityCameraClamps : public CityCamera, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CityCameraClamps, GiveAFinitePositionWithinTheBounds) {
  const ClampCase& c = GetParam();
  CameraController* controller = Make(c.mapPixels, c.size);
  // Comes after Make on purpose: the map's edges date from the first frame, while the size of the
  // view follows the screen as it is when the clamp is called.
  engine::Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  const Vector3 at = controller->ClampCameraPosition(c.target);
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  EXPECT_FLOAT_EQ(at.x, c.clamped.x);
  EXPECT_FLOAT_EQ(at.y, c.clamped.y);
  EXPECT_FLOAT_EQ(at.z, c.clamped.z);
}

// The lower bound is tested first, which matters once a small map turns the bounds round. A map of
// 400 pixels is 4 units wide, so x runs from -2 + 8 = 6 to 2 - 8 = -6. A target of 0 is below 6
// and gives 6; a target of 9 is not, but it is above -6 and gives -6. A map of no size has 8 and
// -8, so 1 gives 8. With a view of no size the bounds are the map's own edges, 10 and 6. The depth
// passes through unclamped.
INSTANTIATE_TEST_SUITE_P(
    Table, CityCameraClamps,
    ::testing::Values(ClampCase{"Inside", {2000, 1200}, 5, {1600, 1000}, {1, -0.5f, -10}, {1, -0.5f, -10}},
                      ClampCase{"BeyondBothCorners", {2000, 1200}, 5, {1600, 1000}, {50, -50, 3}, {2, -1, 3}},
                      // Lower bounds above the upper ones: below the lower bound gives the lower.
                      ClampCase{"MapSmallerThanTheView", {400, 400}, 5, {1600, 1000}, {0, 0, -10}, {6, 3, -10}},
                      ClampCase{"MapSmallerBeyondTheUpper", {400, 400}, 5, {1600, 1000}, {9, 9, -10}, {-6, -3, -10}},
                      ClampCase{"AViewOfNoSizeReachesTheMapsEdges", {2000, 1200}, 0, {1600, 1000}, {50, 50, 0}, {10, 6, 0}},
                      ClampCase{"AScreenOfNoHeightHasNoWidthEither", {2000, 1200}, 5, {1600, 0}, {50, 0, 0}, {10, 0, 0}},
                      ClampCase{"AMapOfNoSize", {0, 0}, 5, {1600, 1000}, {1, 1, 0}, {8, 5, 0}}),
    testing_support::CaseName());

// On the usual screen this drag would move the camera by 1 and 0.5. Without a size, pixels have no
// place in the world, and the position must stay at plain zeros instead of turning into something
// that is not a number.
TEST_F(CityCamera, ADragOnAScreenOfNoSizeLeavesTheCameraWhereItIs) {
  Make();
  engine::Screen::SetResolution(0, 0);
  Drag({800, 500}, {700, 450});
  EXPECT_FLOAT_EQ(CameraAt().x, 0);
  EXPECT_FLOAT_EQ(CameraAt().y, 0);
}

TEST_F(CityCamera, TheScreenSizeInWorldUnitsOfACameraAtTheOrigin) {
  auto* go = engine::GameObject::Create("Camera");
  auto* view = go->AddComponent<engine::Camera>();
  view->SetOrthographicSize(5);
  // Twice the orthographic size is the height, 10, and the aspect of 1.6 makes the width 16.
  EXPECT_FLOAT_EQ(QV::Building::ScreenSize::GetScreenWorldToWidth(*view), 16);
  EXPECT_FLOAT_EQ(QV::Building::ScreenSize::GetScreenWorldToHeight(*view), 10);
}

struct ScalingCase {
  std::string name;
  // Counted at 100 pixels a world unit, so 1000 x 500 is a picture of 10 x 5 units.
  Vector2 spritePixels;
  Vector2 screen;
  float scale;  // 0: left at (1, 1, 1) untouched by a size
};
QV_PRINT_CASE(ScalingCase, c.name)

class BackgroundScaling : public CityCamera, public ::testing::WithParamInterface<ScalingCase> {};

// The larger of two factors wins, so that the picture covers both directions. The height to cover
// is 2.5 * 4 = 10, which asks for 10 / 5 = 2. At 1600 x 1000 the width is 16 and asks for 1.6, so
// 2 is used; at 4000 x 1000 it is 40 and asks for 4.
TEST_P(BackgroundScaling, CoversTwoAndAHalfOrthographicSizesWithItsAspectKept) {
  const ScalingCase& c = GetParam();
  engine::Screen::SetResolution(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  auto* cameraObject = engine::GameObject::Create("Camera");
  auto* view = cameraObject->AddComponent<engine::Camera>();
  view->SetOrthographicSize(4);  // 10 world units high to cover
  auto* picture = engine::GameObject::Create("Background");
  // Kept inactive while it is put together, because the scaling happens on waking and needs both
  // the sprite and the camera field in place by then.
  picture->SetActive(false);
  // A starting scale other than 1 shows that the rows without a usable size end at (1, 1, 1)
  // through a reset and not because nothing happened.
  picture->transform().SetLocalScale({3, 3, 3});
  picture->AddComponent<engine::SpriteRenderer>(engine::Sprite{"background", c.spritePixels});
  picture->AddComponent<QV::Building::Scaling>()->camera = view;
  picture->SetActive(true);  // wakes now
  const Vector3 scale = picture->transform().localScale();
  if (c.scale == 0) {
    EXPECT_EQ(scale, (Vector3{1, 1, 1}));
  } else {
    EXPECT_FLOAT_EQ(scale.x, c.scale);
    EXPECT_FLOAT_EQ(scale.y, c.scale);
    // Applying a size also writes 0 to z, whereas the rows without one keep z at 1.
    EXPECT_FLOAT_EQ(scale.z, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BackgroundScaling,
    // A 10 x 5 picture: the height asks for 2; a wide screen asks 1.6 for the width.
    ::testing::Values(ScalingCase{"TheHeightDecides", {1000, 500}, {1600, 1000}, 2},
                      ScalingCase{"TheWidthDecides", {1000, 500}, {4000, 1000}, 4},
                      ScalingCase{"ASpriteOfNoSize", {0, 0}, {1600, 1000}, 0},
                      ScalingCase{"AScreenOfNoHeight", {1000, 500}, {1600, 0}, 0}),
    testing_support::CaseName());

// Marker components for the branch look-up.
class BranchRoot : public engine::Behaviour {};
class BranchPart : public engine::Behaviour {};

// The look-up climbs from the caller to the nearest BranchRoot and searches for the part below it.
// Left and its part are created first, so a search from the common root would hand the caller in
// Right the wrong part.
TEST_F(CityCamera, TheBranchLookUpFindsThePartInTheCallersOwnBranch) {
  auto* root = engine::GameObject::Create("Root");
  auto* left = engine::GameObject::Create("Left", root);
  left->AddComponent<BranchRoot>();
  auto* leftPart = engine::GameObject::Create("Part", left)->AddComponent<BranchPart>();
  auto* right = engine::GameObject::Create("Right", root);
  right->AddComponent<BranchRoot>();
  auto* rightPart = engine::GameObject::Create("Part", right)->AddComponent<BranchPart>();
  auto* caller = engine::GameObject::Create("Caller", right)->AddComponent<engine::BoxCollider2D>(Vector2{1, 1});
  using QV::Building::Utils;
  // The extra parentheses are needed: without them the preprocessor would take the comma between
  // the template arguments for one between macro arguments.
  EXPECT_EQ((Utils::GetComponentInBranch<BranchRoot, BranchPart>(*caller, false)), rightPart);
  EXPECT_EQ((Utils::GetComponentInBranch<BranchRoot, BranchPart>(*leftPart, false)), leftPart);
  auto* lone = engine::GameObject::Create("Lone")->AddComponent<BranchPart>();
  // Nothing above this object carries a BranchRoot, so the result is null and a log line, and
  // callers have to be ready for the null.
  EXPECT_EQ((Utils::GetComponentInBranch<BranchRoot, BranchPart>(*lone, false)), nullptr);
  EXPECT_TRUE(LogContains("Root component: No objects found with BranchRoot component"));
}

}  // namespace
