/*
 * Checks which points 2D box and circle colliders hold, and the bounds they report, once their
 * object is moved, scaled and turned. Place() builds the object from a Placement, the test adds
 * the collider and its offset, and the expected values are worked out in world units. The offset
 * belongs to the object's own space, so scale and rotation act on it too.
 */
#include <gtest/gtest.h>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/CircleCollider2D.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Vector2;
using engine::Vector3;

using ColliderTest = testing_support::EngineTest;

// The defaults leave an object unscaled and unturned at the origin, so a row names just what it
// changes.
struct Placement {
  Vector3 position;
  Vector3 scale{1, 1, 1};
  float degrees = 0;
};

engine::GameObject* Place(const Placement& p) {
  auto* go = engine::GameObject::Create("Shape");
  go->transform().SetPosition(p.position);
  go->transform().SetLocalScale(p.scale);
  go->transform().SetLocalEulerAngles({0, 0, p.degrees});
  return go;
}

TEST_F(ColliderTest, BoxHoldsPointsInsideItsTurnedScaledShape) {
  struct Case {
    const char* name;
    Vector2 size, offset;
    Placement placement;
    Vector2 point;
    bool inside;
  };
  // The offset of 1 under scale 3 puts the centre at 3. Turned by 45 degrees, a unit box reaches
  // 0.707 along the x axis, so 0.7 is inside, while (0.45, 0.45) lies 0.636 along the box's own
  // axis, past its half size of 0.5. A scale of zero leaves no shape, so even the centre is
  // outside.
  const Case cases[] = {
      {"edge counts", {1, 1}, {}, {}, {0.5f, 0.5f}, true},
      {"just outside", {1, 1}, {}, {}, {0.51f, 0}, false},
      {"offset moves the box", {1, 1}, {2, 0}, {}, {2.2f, 0}, true},
      {"offset leaves the origin", {1, 1}, {2, 0}, {}, {0, 0}, false},
      {"offset is scaled", {1, 1}, {1, 0}, {{}, {3, 1, 1}}, {3, 0}, true},
      {"scale widens", {1, 1}, {}, {{}, {2, 1, 1}}, {0.9f, 0}, true},
      {"scale does not widen past", {1, 1}, {}, {{}, {2, 1, 1}}, {1.1f, 0}, false},
      {"moved with the object", {2, 2}, {}, {{10, -5, 0}}, {10.9f, -4.1f}, true},
      {"turned box reaches along its diagonal", {1, 1}, {}, {{}, {1, 1, 1}, 45}, {0.7f, 0}, true},
      {"turned box misses its old corner", {1, 1}, {}, {{}, {1, 1, 1}, 45}, {0.45f, 0.45f}, false},
      {"flattened object holds nothing", {1, 1}, {}, {{}, {0, 1, 1}}, {0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = Place(c.placement);
    auto* box = go->AddComponent<engine::BoxCollider2D>(c.size);
    box->SetOffset(c.offset);
    EXPECT_EQ(box->OverlapPoint(c.point), c.inside);
    engine::DestroyImmediate(go);
  }
}

// The larger scale, 3, gives the radius 0.5 * 3 = 1.5, and the centre goes to y = 1 + 0.5 * 3 =
// 2.5.
TEST_F(ColliderTest, CircleGrowsByTheLargerScale) {
  auto* go = Place({{1, 1, 0}, {1, 3, 1}});
  auto* circle = go->AddComponent<engine::CircleCollider2D>(0.5f);
  circle->SetOffset({0, 0.5f});  // 1.5 world units up
  EXPECT_FLOAT_EQ(circle->worldRadius(), 1.5f);
  EXPECT_TRUE(circle->OverlapPoint({1, 2.5f + 1.4f}));
  EXPECT_FALSE(circle->OverlapPoint({1, 2.5f + 1.6f}));
  EXPECT_TRUE(circle->OverlapPoint({1 + 1.4f, 2.5f}));  // a circle, not an ellipse
  // At a distance of 1.556 this is outside the circle, though inside its bounding square.
  EXPECT_FALSE(circle->OverlapPoint({1 + 1.1f, 2.5f + 1.1f}));
  const engine::Bounds b = circle->bounds();
  EXPECT_EQ(b.center, (Vector3{1, 2.5f, 0}));
  EXPECT_EQ(b.extents, (Vector3{1.5f, 1.5f, 0}));
}

// Scale 2 makes the box 2 by 1; the quarter turn swaps the sides, so the half sizes become 0.5 and
// 1.
TEST_F(ColliderTest, TurnedBoxBoundsEncloseItsCorners) {
  auto* go = Place({{4, 0, 0}, {2, 1, 1}, 90});
  auto* box = go->AddComponent<engine::BoxCollider2D>(Vector2{1, 1});
  box->SetOffset({1, 0});  // two units along the object's turned x axis: straight up
  const engine::Bounds b = box->bounds();
  EXPECT_NEAR(b.center.x, 4, 1e-5);
  EXPECT_NEAR(b.center.y, 2, 1e-5);
  EXPECT_NEAR(b.extents.x, 0.5f, 1e-5);
  EXPECT_NEAR(b.extents.y, 1, 1e-5);
}

TEST_F(ColliderTest, DisabledOrInactiveColliderHoldsNoPoints) {
  auto* go = Place({});
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->SetEnabled(false);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  // Enabled again before the object is deactivated, so the next check has one reason to fail.
  box->SetEnabled(true);
  go->SetActive(false);
  EXPECT_FALSE(box->OverlapPoint({0, 0}));
  go->SetActive(true);
  EXPECT_TRUE(box->OverlapPoint({0, 0}));
}

}  // namespace
