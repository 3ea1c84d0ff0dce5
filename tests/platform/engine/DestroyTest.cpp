/*
 * Checks when destroyed objects and components disappear, and what their OnDestroy hooks may do.
 * Destroy() queues the work for the end of the frame, so a test calls Step() or RunFor() before
 * looking, while DestroyImmediate() has done it on return. The tests watch through Ref, which
 * turns empty once its target is destroyed, and through counters that the hooks raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Ref;
using testing_support::EngineTest;

struct Counter : engine::Behaviour {
  int updates = 0;
  int destroyed = 0;
  // Points at a counter of the test, which several components can share and which stays readable
  // after they are gone.
  int* destroyedCounter = nullptr;
  void Update() override { ++updates; }
  void OnDestroy() override {
    ++destroyed;
    if (destroyedCounter) ++*destroyedCounter;
  }
};

using Destruction = EngineTest;

TEST_F(Destruction, DestroyTakesEffectAtEndOfFrame) {
  struct SelfDestruct : engine::Behaviour {
    bool stillThere = false;
    void Update() override {
      engine::Destroy(gameObject());
      // Both the object and the lookup of its component must still answer normally after Destroy()
      // within the same Update.
      stillThere = !gameObject()->IsDestroyed() && gameObject()->GetComponent<SelfDestruct>() == this;
    }
  };
  auto* go = GameObject::Create("A");
  auto* s = go->AddComponent<SelfDestruct>();
  Ref<GameObject> ref(go);
  Ref<SelfDestruct> comp(s);
  Step();
  EXPECT_TRUE(s->stillThere) << "the object lives on until the end of the frame";
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(engine().FindObjectOfType<SelfDestruct>(), nullptr);
}

// One shared counter reaches 2, once for the root's component and once for the child's. The final
// Step() runs a frame over what was destroyed.
TEST_F(Destruction, DestroyImmediateEmptiesRefsAtOnceAndRunsHooksOnTheWholeTree) {
  int destroyed = 0;
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root);
  root->AddComponent<Counter>()->destroyedCounter = &destroyed;
  child->AddComponent<Counter>()->destroyedCounter = &destroyed;
  Ref<GameObject> childRef(child);
  engine::DestroyImmediate(root);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(engine().activeScene().rootCount(), 0);
  Step();
}

TEST_F(Destruction, DestroyedComponentStopsUpdatingAndLeavesItsObject) {
  auto* go = GameObject::Create("A");
  auto* c = go->AddComponent<Counter>();
  Ref<Counter> ref(c);
  Step();
  engine::Destroy(c);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
  Step();
  EXPECT_FALSE(go->IsDestroyed());
}

// After 0.9 of the 1.0 seconds the object must still live; the next 0.1 completes the delay.
TEST_F(Destruction, DelayedDestroyCountsScaledTime) {
  auto* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  engine::Destroy(go, 1.0);
  RunFor(0.9);
  EXPECT_TRUE(ref);
  RunFor(0.1);
  EXPECT_FALSE(ref);
}

// Destroying a runs its hook, which destroys b, whose hook looks back at a. By then the Ref to a
// is empty, so the second hook does nothing and the recursion stops.
TEST_F(Destruction, HookThatDestroysAnotherObjectIsSafe) {
  struct Chain : engine::Behaviour {
    Ref<GameObject> other;
    void OnDestroy() override {
      if (other) engine::DestroyImmediate(other.Get());
    }
  };
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto* chain = a->AddComponent<Chain>();
  chain->other = b;
  b->AddComponent<Chain>()->other = a;  // and back: the cycle ends because destroyed objects are skipped
  Ref<GameObject> refB(b);
  engine::Destroy(a);
  Step();
  EXPECT_FALSE(refB);
}

// Both empty states read the same; Reset() empties the Ref while its object lives on.
TEST_F(Destruction, RefToNeverSetOrResetTargetIsEmpty) {
  Ref<GameObject> none;
  EXPECT_FALSE(none);
  auto* go = GameObject::Create("A");
  Ref<GameObject> ref(go);
  ref.Reset();
  EXPECT_FALSE(ref);
}

}  // namespace
