/*
 * Drives scene loading, both plain and asynchronous, and checks which objects outlive a load. The
 * fixture registers two small scenes, and tests request a load and then step frames before looking
 * at the result. Objects marked to survive carry over between scenes, and a static counter, reset
 * per test, tells how many copies woke.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Ref;
using testing_support::EngineTest;

// Keeps the first copy alive across loads; later copies destroy themselves, like the
// process-wide managers do.
struct Keeper : engine::Behaviour {
  // Static so that it also counts a copy that destroyed itself; the fixture zeroes it before each
  // test.
  static inline int awakes = 0;
  void Awake() override {
    ++awakes;
    // The search may return this object too, hence the check below. A later copy returns early, so
    // it is never marked as a survivor.
    for (Keeper* other : engine::FindObjectsOfType<Keeper>()) {
      if (other != this) {
        engine::Destroy(gameObject());
        return;
      }
    }
    engine::SceneManager::DontDestroyOnLoad(gameObject());
  }
};

class Scenes : public EngineTest {
 protected:
  Scenes() {
    Keeper::awakes = 0;
    engine().RegisterScene("Game", [](engine::Scene&) {
      GameObject::Create("Manager")->AddComponent<Keeper>();
      GameObject::Create("Panel");
    });
    engine().RegisterScene("Battle", [](engine::Scene&) { GameObject::Create("Field"); });
  }
};

TEST_F(Scenes, LoadReplacesObjectsButKeepsSurvivors) {
  engine().LoadScene("Game");
  Step();
  // A Ref turns false once its object is destroyed, so it can still be tested after the load.
  Ref<GameObject> panel(engine().FindGameObject("Panel"));
  Ref<GameObject> manager(engine().FindGameObject("Manager"));
  ASSERT_TRUE(panel);
  engine().LoadScene("Battle");
  Step();
  EXPECT_FALSE(panel);
  EXPECT_TRUE(manager);
  EXPECT_NE(engine().FindGameObject("Field"), nullptr);
  EXPECT_EQ(engine().FindObjectOfType<Keeper>(), manager->GetComponent<Keeper>());
}

TEST_F(Scenes, ReloadMakesADuplicateThatRemovesItself) {
  engine().LoadScene("Game");
  Step();
  Ref<GameObject> first(engine().FindGameObject("Manager"));
  engine::SceneManager::ReloadActiveScene();
  Step();
  // One awakening per load, yet only the first copy is left.
  EXPECT_EQ(Keeper::awakes, 2);
  EXPECT_EQ(engine().FindObjectsOfType<Keeper>().size(), 1u);
  EXPECT_TRUE(first);
  EXPECT_NE(engine().FindGameObject("Panel"), nullptr);
}

TEST_F(Scenes, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
  engine().LoadScene("Game");
  Step();
  auto op = engine().LoadSceneAsync("Battle");
  // Set before the first frame, so the load cannot activate early.
  op->allowSceneActivation = false;
  bool completedWithSceneActive = false;
  op->completed.AddListener([&](engine::AsyncOperation&) {
    completedWithSceneActive = engine().activeScene().name() == "Battle" && engine().FindGameObject("Field");
  });
  float last = -1;
  for (int i = 0; i < 10; ++i) {
    Step();
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine().activeScene().name(), "Game");
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_TRUE(completedWithSceneActive);
}

TEST_F(Scenes, AsyncLoadProgressRisesOverFrames) {
  // Loading fills 0.9 over three frames, 0.3 each; the third frame also activates the scene.
  engine().asyncLoadFrames = 3;
  auto op = engine().LoadSceneAsync("Battle");
  EXPECT_FLOAT_EQ(op->progress(), 0.0f);
  Step();
  EXPECT_NEAR(op->progress(), 0.3f, 1e-6);
  Step();
  EXPECT_NEAR(op->progress(), 0.6f, 1e-6);
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(engine().activeScene().name(), "Battle");
}

TEST_F(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
  engine().LoadScene("Game");
  Step();
  engine().LoadScene("Nowhere");
  auto op = engine().LoadSceneAsync("Nowhere");
  Step();
  EXPECT_EQ(engine().activeScene().name(), "Game");
  // An unknown scene still yields an operation, but one that never finishes here.
  EXPECT_FALSE(op->isDone());
  EXPECT_TRUE(LogContains("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(Scenes, FindObjectOfTypeSearchesSurvivorsToo) {
  engine().LoadScene("Game");
  Step();
  engine().LoadScene("Battle");
  Step();
  // "Battle" creates no Keeper, so a hit must be the survivor from "Game".
  EXPECT_NE(engine::FindObjectOfType<Keeper>(), nullptr);
}

}  // namespace
