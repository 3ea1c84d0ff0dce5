/*
 * Drives LoadManager through simulated remote downloads of dragon, creep and skill templates and
 * checks its template lists, counters, completion flags, failure list and busy overlay. The main
 * fixture builds a small scene, and Loader then registers content and fills the three reference
 * lists before any frame runs, because the first frame starts the downloads. Further frames let
 * the loads answer. The counters are static, so the tests read them from the class and not from
 * the loader. A bare second fixture checks how the singleton is found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/startup/LoadManager.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/assets/RemoteAssets.h"
#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;

// A home scene in miniature: a panel registry with the busy overlay below it, the overlay shown
// (as the start-up shows it), and remote content for every key a test names.
class TemplateDownloads : public testing_support::EngineTest {
 protected:
  TemplateDownloads() {
    auto* canvas = GameObject::Create("Canvas");
    auto* overlayObject = GameObject::Create("Progressing", canvas);
    overlay = overlayObject->AddComponent<UI_Progressing>();
    overlay->content = GameObject::Create("Content", overlayObject);
    // The registry goes on last, when the overlay and its content already exist below the canvas.
    canvas->AddComponent<UIHandler>();
  }

  // Remote content: the key's template is an object of that name.
  void Content(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      // The factory holds its own copy of the key, because the store keeps it after the temporary
      // vectors passed to Loader are gone.
      assets::RemoteAssets::Current().Register(key, [key] { return GameObject::CreateTemplate(key); });
    }
  }
  static std::vector<assets::AssetReference> References(const std::vector<std::string>& keys) {
    std::vector<assets::AssetReference> references;
    for (const std::string& key : keys) references.push_back({key});
    return references;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<GameObject>>& templates) {
    std::vector<std::string> names;
    // A template that was destroyed prints as "<gone>", so its loss shows in the comparison
    // instead of being dereferenced.
    for (const auto& entry : templates) names.push_back(entry ? entry->name() : "<gone>");
    return names;
  }
  // A loader made the way the home scene's code reaches it, with its three reference lists.
  LoadManager& Loader(const std::vector<std::string>& dragons, const std::vector<std::string>& creeps,
                      const std::vector<std::string>& skills) {
    Content(dragons);
    Content(creeps);
    Content(skills);
    // The fixture's scene holds no LoadManager, so Instance() makes one here. The lists must be
    // set before the next Step, which starts the downloads.
    LoadManager* loader = LoadManager::Instance();
    loader->ListAssetReference = References(dragons);
    loader->ListCreepReference = References(creeps);
    loader->ListSkillReference = References(skills);
    return *loader;
  }
  bool OverlayShown() const { return overlay->content->activeSelf(); }

  UI_Progressing* overlay;
};

// A name is cut at its first "(" and otherwise kept as it is: "FireCreepTanker (1)" keeps its
// trailing space, "DemonIce(a)(b)" becomes "DemonIce", and a name without a parenthesis is
// unchanged.
TEST_F(TemplateDownloads, TemplatesAreNamedBeforeTheirFirstParenthesisAndDeactivated) {
  LoadManager& loader =
      Loader({"FireDragonTanker1(Clone)", "WaterDragonMage2"}, {"FireCreepTanker (1)"}, {"DemonIce(a)(b)"});
  Step();  // the first frame starts the downloads
  Step();
  EXPECT_EQ(Names(loader.ListDragon), (std::vector<std::string>{"FireDragonTanker1", "WaterDragonMage2"}));
  EXPECT_EQ(Names(loader.ListCreep), (std::vector<std::string>{"FireCreepTanker "}));
  EXPECT_EQ(Names(loader.ListSkill), (std::vector<std::string>{"DemonIce"}));
  for (const auto& entry : loader.ListDragon) EXPECT_FALSE(entry->activeSelf());
  EXPECT_TRUE(loader.m_isLoadDragonComplete && loader.m_isLoadCreepComplete && loader.m_isLoadSkillComplete);
  EXPECT_EQ(LoadManager::CountDragon, 2);
  EXPECT_FALSE(OverlayShown()) << "all three kinds are in";
}

// A takes three frames, B two and C the default, so the templates arrive as C, B, A although the
// references say A, B, C. Code that pairs a template with its reference by index would mix them
// up.
TEST_F(TemplateDownloads, ListsFollowCompletionOrderNotReferenceOrder) {
  LoadManager& loader = Loader({"A", "B", "C"}, {"c1"}, {"s1"});
  assets::RemoteAssets::Current().SetLoadFrames("A", 3);
  assets::RemoteAssets::Current().SetLoadFrames("B", 2);
  int completions = 0;
  loader.onLoadDragonComplete.AddListener([&] { ++completions; });
  Step();
  Step();
  // Only C is in after two frames, so the kind is not complete yet.
  EXPECT_EQ(Names(loader.ListDragon), (std::vector<std::string>{"C"}));
  EXPECT_FALSE(loader.m_isLoadDragonComplete);
  RunFor(0.1);
  EXPECT_EQ(Names(loader.ListDragon), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_TRUE(loader.m_isLoadDragonComplete);
  // The event fires once for the whole kind, not once per template.
  EXPECT_EQ(completions, 1);
}

// The counters count answers, not successes: CountDragon reaches 2 while ListDragon holds one
// template. That is how a failed download still lets its kind complete.
TEST_F(TemplateDownloads, FailedTemplatesAreLoggedCountedAndTheKindStillCompletes) {
  LoadManager& loader = Loader({"FireDragonTanker1", "Broken"}, {"c1", "c2"}, {"s1"});
  assets::RemoteAssets::Current().SetFailing("Broken", true);
  assets::RemoteAssets::Current().SetFailing("c2", true);
  // Added after Loader registered its content, so the store has no entry for this key. It fails
  // like a load that was set to fail.
  loader.ListSkillReference.push_back({"NotInTheStore"});
  RunFor(0.1);

  EXPECT_TRUE(loader.m_isLoadDragonComplete);
  EXPECT_TRUE(loader.m_isLoadCreepComplete);
  EXPECT_TRUE(loader.m_isLoadSkillComplete);
  EXPECT_EQ(LoadManager::CountDragon, 2);
  EXPECT_EQ(LoadManager::CountCreep, 2);
  EXPECT_EQ(LoadManager::CountSkill, 2);
  EXPECT_EQ(Names(loader.ListDragon), (std::vector<std::string>{"FireDragonTanker1"}));
  EXPECT_EQ(Names(loader.ListCreep), (std::vector<std::string>{"c1"}));
  EXPECT_EQ(Names(loader.ListSkill), (std::vector<std::string>{"s1"}));
  ASSERT_EQ(loader.CountFailed(), 3);
  std::vector<std::string> failed;
  for (const auto& reference : loader.ListFailedReference) failed.push_back(reference.key);
  EXPECT_EQ(failed, (std::vector<std::string>{"Broken", "c2", "NotInTheStore"}));
  EXPECT_TRUE(LogContains("Could not load template \"Broken\""));
  EXPECT_TRUE(LogContains("Could not load template \"NotInTheStore\""));
  EXPECT_FALSE(OverlayShown()) << "start-up goes on";
}

// Without a creep reference no answer arrives to complete that kind. The overlay waits for all
// three kinds, so it stays up although dragons and skills are in.
TEST_F(TemplateDownloads, AKindWithNoReferencesNeverCompletesAndTheOverlayStays) {
  LoadManager& loader = Loader({"A"}, {}, {"s1"});
  RunFor(0.2);
  EXPECT_TRUE(loader.m_isLoadDragonComplete);
  EXPECT_FALSE(loader.m_isLoadCreepComplete);
  EXPECT_TRUE(loader.m_isLoadSkillComplete);
  EXPECT_TRUE(OverlayShown());
}

TEST_F(TemplateDownloads, ARestartedKindCountsAgainFromZero) {
  LoadManager& loader = Loader({"A", "B"}, {"c1"}, {"s1"});
  RunFor(0.1);
  ASSERT_EQ(LoadManager::CountDragon, 2);
  // The restart resets the counter within the call itself, before a frame runs. A count carried
  // over would end at 4 instead of 2.
  loader.LoadDragonFromRemoteCloud();
  EXPECT_EQ(LoadManager::CountDragon, 0);
  RunFor(0.1);
  EXPECT_EQ(LoadManager::CountDragon, 2);
}

TEST_F(TemplateDownloads, ALoaderGoneBeforeItsDownloadsAnswerIsNotCalled) {
  Loader({"A"}, {"c1"}, {"s1"});
  Step();
  // Destroyed at once, while the downloads are still pending, so their answers come when the
  // loader is gone. The store must still finish them, which the zero pending loads show.
  engine::DestroyImmediate(LoadManager::Instance()->gameObject());
  RunFor(0.1);
  EXPECT_EQ(assets::RemoteAssets::Current().pendingLoads(), 0);
}

class TemplateLoaderSingleton : public testing_support::EngineTest {};

// Active() only reports a registered loader, while Instance() adopts the one it finds in the scene
// and keeps returning it after a second copy appears.
TEST_F(TemplateLoaderSingleton, ACopyInTheSceneIsNotRegisteredUntilInstanceAndDoesNotDestroyItself) {
  auto* first = GameObject::Create("Loader")->AddComponent<LoadManager>();
  EXPECT_FALSE(LoadManager::Active()) << "the creation hook does not register it";
  EXPECT_EQ(LoadManager::Instance(), first);
  auto* second = GameObject::Create("Loader again")->AddComponent<LoadManager>();
  Step();
  EXPECT_FALSE(second->IsDestroyed()) << "no creation guard against a second copy";
  EXPECT_EQ(LoadManager::Instance(), first);
}

}  // namespace
