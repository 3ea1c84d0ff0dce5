/*
 * Checks how long two kinds of single instance live. SoundsManager, a plain Singleton, is created
 * on demand and survives scene loads, while UIHandler ends with its scene and is replaced by the
 * next scene's own. The tests load scenes registered by the fixture, call Step to run a frame, and
 * use Ref handles, which turn false once their object is destroyed, to tell the old instance from
 * a new one.
 */
#include <gtest/gtest.h>

#include "frame/Singleton.h"
#include "frame/ui/UIHandler.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Ref;
using testing_support::EngineTest;

class SoundsManager : public Singleton<SoundsManager> {};

class Singletons : public EngineTest {
 protected:
  // Game builds both singletons each time it loads, and Battle builds nothing, so a test can pick
  // whether a scene brings its own instance.
  Singletons() {
    engine().RegisterScene("Game", [](engine::Scene&) {
      GameObject::Create("Sound")->AddComponent<SoundsManager>();
      GameObject::Create("Canvas")->AddComponent<UIHandler>();
    });
    engine().RegisterScene("Battle", [](engine::Scene&) {});
  }
};

TEST_F(Singletons, InstanceMakesANamedObjectWhenNoneExistsAndKeepsIt) {
  EXPECT_FALSE(SoundsManager::Active());
  SoundsManager* made = SoundsManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "SoundsManager");
  EXPECT_TRUE(SoundsManager::Active());
  EXPECT_EQ(SoundsManager::Instance(), made);
  engine().LoadScene("Battle");
  Step();
  EXPECT_EQ(SoundsManager::Instance(), made) << "kept across scene loads";
}

TEST_F(Singletons, ReloadedSceneCopyDestroysItsWholeObject) {
  engine().LoadScene("Game");
  Step();
  Ref<SoundsManager> first(SoundsManager::Instance());
  // Reloading runs the Game builder again and makes a second Sound object. The copy has to go, and
  // the first instance stays registered.
  engine::SceneManager::ReloadActiveScene();
  Step();
  EXPECT_TRUE(first);
  EXPECT_EQ(SoundsManager::Instance(), first.Get());
  EXPECT_EQ(engine().FindObjectsOfType<SoundsManager>().size(), 1u);
}

TEST_F(Singletons, RegistryEndsWithItsSceneAndTheNextSceneRegistersItsOwn) {
  engine().LoadScene("Game");
  Step();
  Ref<UIHandler> first(UIHandler::Instance());
  engine::SceneManager::ReloadActiveScene();
  Step();
  EXPECT_FALSE(first);
  ASSERT_TRUE(UIHandler::Active());
  EXPECT_NE(UIHandler::Instance(), nullptr);
  EXPECT_EQ(engine().FindObjectsOfType<UIHandler>().size(), 1u);
}

TEST_F(Singletons, RegistryMadeOnTheSpotLogsAndStillEndsWithItsScene) {
  engine().LoadScene("Battle");
  Step();
  // Battle has no UIHandler, so this call has to create one, and that instance must not outlive
  // the scene.
  Ref<UIHandler> made(UIHandler::Instance());
  EXPECT_TRUE(LogContains("Test"));
  engine().LoadScene("Game");
  Step();
  EXPECT_FALSE(made);
  EXPECT_EQ(UIHandler::Instance()->gameObject()->name(), "Canvas") << "the Game scene's own registry";
}

TEST_F(Singletons, DestroyedInstanceUnregisters) {
  SoundsManager* made = SoundsManager::Instance();
  // Active is checked without a Step, so unregistering has to happen during the immediate
  // destruction.
  engine::DestroyImmediate(made->gameObject());
  EXPECT_FALSE(SoundsManager::Active());
}

}  // namespace
