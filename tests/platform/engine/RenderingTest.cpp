/*
 * Checks the world bounds that sprite and mesh renderers report from their own size and their
 * object's transform. Each sprite case builds a parent and child, adds the renderer to the child
 * and compares centre and extents. The mesh test does the same with a size set directly, then
 * changes it.
 */
#include <gtest/gtest.h>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Bounds;
using engine::Sprite;
using engine::Vector3;

using RenderingTest = testing_support::EngineTest;

// Extents are half sizes. Only x and y are compared, so a wrong z would go unnoticed here.
void ExpectNear(const Bounds& actual, const Bounds& expected) {
  EXPECT_NEAR(actual.center.x, expected.center.x, 1e-4);
  EXPECT_NEAR(actual.center.y, expected.center.y, 1e-4);
  EXPECT_NEAR(actual.extents.x, expected.extents.x, 1e-4);
  EXPECT_NEAR(actual.extents.y, expected.extents.y, 1e-4);
}

TEST_F(RenderingTest, SpriteBoundsFollowTheSpriteAndTheTransform) {
  struct Case {
    const char* name;
    Sprite sprite;
    Vector3 parentScale, scale;
    float degrees;
    Bounds expected;
  };
  // 200 by 100 pixels at 100 per unit make 2 by 1 units, hence extents of {1, 0.5}.
  const Sprite wide{"wide", {200, 100}, 100};
  const Case cases[] = {
      {"pixels over pixels per unit", wide, {1, 1, 1}, {1, 1, 1}, 0, {{1, 2, 0}, {1, 0.5f, 0}}},
      {"denser sprite is smaller", {"dense", {200, 100}, 200}, {1, 1, 1}, {1, 1, 1}, 0, {{1, 2, 0}, {0.5f, 0.25f, 0}}},
      {"parent scale multiplies in", wide, {2, 3, 1}, {1, 1, 1}, 0, {{2, 6, 0}, {2, 1.5f, 0}}},
      {"mirrored object keeps positive extents", wide, {1, 1, 1}, {-1, 1, 1}, 0, {{1, 2, 0}, {1, 0.5f, 0}}},
      {"quarter turn swaps the extents", wide, {1, 1, 1}, {1, 1, 1}, 90, {{1, 2, 0}, {0.5f, 1, 0}}},
      {"no sprite has no extent", {}, {1, 1, 1}, {1, 1, 1}, 0, {{1, 2, 0}, {0, 0, 0}}},
      {"zero pixels per unit has no extent", {"broken", {200, 100}, 0}, {1, 1, 1}, {1, 1, 1}, 0, {{1, 2, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* parent = engine::GameObject::Create("Parent");
    parent->transform().SetLocalScale(c.parentScale);
    auto* go = engine::GameObject::Create("Sprite", parent);
    // This position is local, so the parent's scale moves the centre too: {1, 2} under {2, 3}
    // lands at {2, 6}, and the extents grow from {1, 0.5} to {2, 1.5}.
    go->transform().SetLocalPosition({1, 2, 0});
    go->transform().SetLocalScale(c.scale);
    go->transform().SetLocalEulerAngles({0, 0, c.degrees});
    ExpectNear(go->AddComponent<engine::SpriteRenderer>(c.sprite)->bounds(), c.expected);
    engine::DestroyImmediate(parent);
  }
}

TEST_F(RenderingTest, MeshRendererBoundsUseItsSetSize) {
  auto* go = engine::GameObject::Create("Skeleton");
  go->transform().SetPosition({-3, 4, 0});
  go->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* renderer = go->AddComponent<engine::MeshRenderer>(engine::Vector2{4, 8});
  // A size of 4 by 8 at half scale is 2 by 4 in the world, which gives extents of {1, 2}.
  ExpectNear(renderer->bounds(), {{-3, 4, 0}, {1, 2, 0}});
  renderer->SetLocalSize({2, 2});
  // The new size must show at once, with no frame run in between: 2 by 2 at half scale gives {0.5,
  // 0.5}.
  ExpectNear(renderer->bounds(), {{-3, 4, 0}, {0.5f, 0.5f, 0}});
}

}  // namespace
