/*
 * Checks what a tween writes: interpolated values of each supported type, the default ease, the
 * order of callbacks, and the transform property behind each shortcut. The value tests go through
 * getter and setter lambdas over locals or the fixture's float. The shortcut suite instead builds
 * a parent and child, runs one shortcut from a table and compares the child's transform
 * afterwards. Nearly all the tests advance time with RunFor and then read the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/platform/tween/TweenTestSupport.h"
#include "tests/support/CaseNames.h"

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using tween_test::TweenTest;

using ValueTween = TweenTest;

TEST_F(ValueTween, TweensEveryValueTypeComponentByComponent) {
  // Components move in different directions, so mixing them up or sharing one progress value
  // wrongly would show: x rises from 0 to 10 while y falls from 10 to 0, and both pass 5 at half
  // time.
  Vector2 v2{0, 10};
  Vector3 v3{1, 2, 3};
  Color color = Color::black();
  // The lambdas hold references to the locals above, and the returned pointer is dropped; the
  // tween still runs to its end within this test.
  tween::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{10, 0}, 1.0)->SetEase(tween::Ease::Linear);
  tween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 2, 1}, 1.0)
      ->SetEase(tween::Ease::Linear);
  tween::To<Color>([&] { return color; }, [&](Color c) { color = c; }, Color::clear(), 1.0)
      ->SetEase(tween::Ease::Linear);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(v2.x, 5.0f);
  EXPECT_FLOAT_EQ(v2.y, 5.0f);
  EXPECT_FLOAT_EQ(v3.x, 2.0f);
  EXPECT_FLOAT_EQ(v3.y, 2.0f);
  EXPECT_FLOAT_EQ(v3.z, 2.0f);
  // Only alpha differs between the two colours, falling from 1 to 0, so red must stay at 0
  // throughout.
  EXPECT_FLOAT_EQ(color.a, 0.5f);
  EXPECT_FLOAT_EQ(color.r, 0.0f);
  RunFor(0.5);
  EXPECT_EQ(v2, (Vector2{10, 0}));
  EXPECT_EQ(v3, (Vector3{3, 2, 1}));
  EXPECT_EQ(color, Color::clear());
}

TEST_F(ValueTween, EasesOutQuadUnlessToldOtherwise) {
  auto t = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0);
  EXPECT_EQ(t->ease(), tween::Ease::OutQuad);
  RunFor(0.5);
  // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time, and 0.75 of 10 is 7.5; a linear ease would
  // give 5.
  EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(ValueTween, RaisesItsCallbacksInOrderWithTheValueAlreadyShown) {
  std::vector<std::string> calls;
  const auto record = [&](const char* what) {
    return [&calls, what, this] {
      const std::string entry = std::string(what) + "@" + std::to_string(static_cast<int>(value));
      // The value is cut to a whole number and consecutive repeats are dropped, so the list does
      // not depend on how many frames fall within one unit. Updates at 1.2 and 1.7 leave a single
      // "update@1".
      if (calls.empty() || calls.back() != entry) calls.push_back(entry);
    };
  };
  TweenValue(10.0f, 0.5)
      ->SetLoops(2)
      .OnStart(record("start"))
      .OnUpdate(record("update"))
      .OnStepComplete(record("step"))
      .OnComplete(record("complete"))
      .OnKill(record("kill"));
  // Half of the first 0.5 s loop, so the value has reached 5.
  RunFor(0.25);
  EXPECT_EQ(calls, (std::vector<std::string>{"start@0", "update@0", "update@1", "update@2", "update@3", "update@4",
                                             "update@5"}));
  calls.clear();
  // Brings the total to 1.0 s, the end of the second loop, where the step, complete and kill
  // callbacks all fall in the same frame.
  RunFor(0.75);
  // Stops the test on a short list: the indexes below subtract from an unsigned size, which would
  // wrap round to a huge number.
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[calls.size() - 4], "update@10");
  EXPECT_EQ(calls[calls.size() - 3], "step@10");
  EXPECT_EQ(calls[calls.size() - 2], "complete@10");
  EXPECT_EQ(calls[calls.size() - 1], "kill@10");
}

// ---- transform shortcuts write the property they name ----

struct ShortcutCase {
  // Also decides which checks run: the test looks for "Scale" and "Rotate" in it, so a new case
  // that changes either property needs that word in its name.
  const char* name;
  std::function<std::shared_ptr<tween::Tween>(GameObject*)> make;
  std::function<Vector3(GameObject*)> read;
  Vector3 expected;
};
QV_PRINT_CASE(ShortcutCase, c.name)

class TweenShortcut : public TweenTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(TweenShortcut, WritesItsPropertyAndLeavesTheRestAlone) {
  // The parent's offset tells world position from local position apart.
  auto* parent = GameObject::Create("Parent");
  parent->transform().SetLocalPosition({100, 50, 0});
  auto* go = GameObject::Create("Child", parent);
  // Puts the child at (101, 52, 3) in the world, which is why DOMoveX to 110 expects (110, 52, 3)
  // and DOLocalMoveX to 7 expects (7, 2, 3).
  go->transform().SetLocalPosition({1, 2, 3});
  const Vector3 scaleBefore = go->transform().localScale();
  const Vector3 eulerBefore = go->transform().localEulerAngles();

  auto t = GetParam().make(go);
  EXPECT_TRUE(t->IsTargetOf(go));
  RunFor(t->Duration());
  const Vector3 got = GetParam().read(go);
  EXPECT_NEAR(got.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(got.y, GetParam().expected.y, 1e-4f);
  EXPECT_NEAR(got.z, GetParam().expected.z, 1e-4f);
  EXPECT_FALSE(t->IsActive());
  const std::string name = GetParam().name;
  if (name.find("Scale") == std::string::npos) {
    // Compared exactly, without the tolerance used above, because a property the shortcut does not
    // own must not be written at all.
    EXPECT_EQ(go->transform().localScale(), scaleBefore);
  }
  if (name.find("Rotate") == std::string::npos) {
    EXPECT_EQ(go->transform().localEulerAngles(), eulerBefore);
  }
}

Vector3 WorldPosition(GameObject* go) { return go->transform().position(); }
Vector3 LocalPosition(GameObject* go) { return go->transform().localPosition(); }

// Each row pairs a shortcut with the reader for its own space, world or local. The rotation to -45
// is expected back as -45, not as 315.
INSTANTIATE_TEST_SUITE_P(
    Tween, TweenShortcut,
    ::testing::Values(
        ShortcutCase{"DOMove", [](GameObject* g) { return tween::DOMove(g, {110, 60, 5}, 0.5); }, WorldPosition,
                     {110, 60, 5}},
        ShortcutCase{"DOMoveX", [](GameObject* g) { return tween::DOMoveX(g, 110, 0.5); }, WorldPosition,
                     {110, 52, 3}},
        ShortcutCase{"DOMoveY", [](GameObject* g) { return tween::DOMoveY(g, 60, 0.5); }, WorldPosition,
                     {101, 60, 3}},
        ShortcutCase{"DOLocalMove", [](GameObject* g) { return tween::DOLocalMove(g, {7, 8, 9}, 0.5); },
                     LocalPosition, {7, 8, 9}},
        ShortcutCase{"DOLocalMoveX", [](GameObject* g) { return tween::DOLocalMoveX(g, 7, 0.5); }, LocalPosition,
                     {7, 2, 3}},
        ShortcutCase{"DOLocalMoveY", [](GameObject* g) { return tween::DOLocalMoveY(g, 7, 0.5); }, LocalPosition,
                     {1, 7, 3}},
        ShortcutCase{"DOScaleVector", [](GameObject* g) { return tween::DOScale(g, Vector3{2, 3, 4}, 0.5); },
                     [](GameObject* g) { return g->transform().localScale(); }, {2, 3, 4}},
        ShortcutCase{"DOScaleUniform", [](GameObject* g) { return tween::DOScale(g, 0.5f, 0.5); },
                     [](GameObject* g) { return g->transform().localScale(); }, {0.5f, 0.5f, 0.5f}},
        ShortcutCase{"DORotate", [](GameObject* g) { return tween::DORotate(g, {0, 0, 90}, 0.5); },
                     [](GameObject* g) { return g->transform().eulerAngles(); }, {0, 0, 90}},
        ShortcutCase{"DOLocalRotate", [](GameObject* g) { return tween::DOLocalRotate(g, {0, 0, -45}, 0.5); },
                     [](GameObject* g) { return g->transform().localEulerAngles(); }, {0, 0, -45}}),
    testing_support::CaseName());

TEST_F(ValueTween, ShortcutWithoutATargetLogsAndStaysStopped) {
  auto t = tween::DOMove(nullptr, {1, 1, 1}, 1.0);
  // Must be fatal, since the next line dereferences the pointer.
  ASSERT_NE(t, nullptr);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(LogContains("DOMove: no target object"));
  // Twice the requested duration, so a tween that had been started by mistake would have tried to
  // move the null object.
  EXPECT_NO_THROW(RunFor(2.0));
  EXPECT_EQ(manager().ActiveCount(), 0);
}

}  // namespace
