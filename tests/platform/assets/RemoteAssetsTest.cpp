/*
 * Checks how asset loads are registered, timed, cached and failed by the remote asset service. A
 * test registers a builder under a key, requests the key with a callback, and moves the engine on
 * by frames until the callback has delivered a LoadResult. The fixture's helpers feed two shared
 * records: how often each key's builder ran, and which completions came, in what order and in
 * which frame. Comparing the two shows whether a template was built again or reused, and whether a
 * result came too early.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/RemoteAssets.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/EngineTest.h"

namespace {
using assets::AssetReference;
using assets::LoadResult;
using assets::RemoteAssets;
using engine::GameObject;

// One delivered callback. The frame is the one the callback ran in, not the one the load was
// requested in.
struct Completion {
  std::string key;
  int frame;
  LoadResult result;
};

class RemoteAssetsTest : public testing_support::EngineTest {
 protected:
  RemoteAssets& remote() { return RemoteAssets::Current(); }

  // Registers a key whose builder makes a template named after it and counts its runs.
  void Content(const std::string& key) {
    // The key is captured by copy because the builder runs at a later load, when the parameter is
    // gone.
    remote().Register(key, [this, key] {
      ++builds[key];
      return GameObject::CreateTemplate(key);
    });
  }
  void Load(const std::string& key) {
    // The frame count is read inside the callback, and the result is copied because it arrives by
    // reference.
    remote().LoadAssetAsync(AssetReference{key}, [this, key](const LoadResult& r) {
      completions.push_back({key, engine().frameCount(), r});
    });
  }

  std::map<std::string, int> builds;
  std::vector<Completion> completions;
};

// The keys are registered out of alphabetical order, so a list in registration order would fail.
TEST_F(RemoteAssetsTest, IsOneServicePerEngineListingItsKeysSorted) {
  EXPECT_EQ(&RemoteAssets::Current(), &engine().Service<RemoteAssets>());
  Content("Dragons");
  Content("Creeps");
  EXPECT_TRUE(remote().Has("Creeps"));
  EXPECT_FALSE(remote().Has("Skills"));
  EXPECT_EQ(remote().Keys(), (std::vector<std::string>{"Creeps", "Dragons"}));
}

TEST_F(RemoteAssetsTest, CompletesInTheNextFrameWithTheTemplate) {
  Content("Dragons");
  Step();
  // If this reads N, the completion has to carry N + 1.
  const int requestedAfter = engine().frameCount();
  Load("Dragons");
  EXPECT_TRUE(completions.empty()) << "never synchronously";
  EXPECT_EQ(remote().pendingLoads(), 1);
  // Indexing the map adds a zero for a key whose builder has not run, so this needs no lookup
  // first.
  EXPECT_EQ(builds["Dragons"], 0) << "nothing is made before the load completes";

  Step();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].frame, requestedAfter + 1);
  const LoadResult& r = completions[0].result;
  EXPECT_TRUE(r.succeeded);
  EXPECT_EQ(r.error, "");
  ASSERT_NE(r.asset, nullptr);
  EXPECT_EQ(r.asset->name(), "Dragons");
  EXPECT_TRUE(r.asset->isTemplate());
  EXPECT_EQ(remote().pendingLoads(), 0);
}

// Requested from inside a frame (a component's Update), the load still waits for the next one.
class LoadsInUpdate : public engine::Behaviour {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    // The exchange empties onUpdate before the call, so the function runs in one frame only.
    // Otherwise the later Step would request the asset again.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

TEST_F(RemoteAssetsTest, ALoadStartedDuringAFrameCompletesInTheNextOne) {
  Content("Dragons");
  // Stays at -1 if Update never ran, which the assertion after the first Step catches.
  int requestedIn = -1;
  GameObject::Create("Caller")->AddComponent<LoadsInUpdate>()->onUpdate = [&] {
    requestedIn = engine().frameCount();
    Load("Dragons");
  };
  Step();
  ASSERT_NE(requestedIn, -1);
  EXPECT_TRUE(completions.empty());
  Step();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].frame, requestedIn + 1);
}

// The waits in request order are Slow 3, Fast 1, Default 1 after clamping, Medium 2, Fast 1. Frame
// 1 therefore delivers Fast, Default, Fast in the order they were asked for, then Medium follows
// in frame 2 and Slow in frame 3. The two Fast loads share one build.
TEST_F(RemoteAssetsTest, LoadFramesOrderTheCompletionsAndTiesKeepRequestOrder) {
  for (const char* key : {"Slow", "Fast", "Default", "Medium"}) Content(key);
  remote().SetLoadFrames("Slow", 3);
  remote().SetLoadFrames("Fast", 1);
  remote().SetLoadFrames("Medium", 2);
  remote().SetLoadFrames("Default", 0);  // clamped to the minimum of one frame
  const int start = engine().frameCount();
  for (const char* key : {"Slow", "Fast", "Default", "Medium", "Fast"}) Load(key);

  RunFor(10 * kFrame);
  std::vector<std::pair<std::string, int>> got;
  for (const Completion& c : completions) got.emplace_back(c.key, c.frame - start);
  const std::vector<std::pair<std::string, int>> expected = {
      {"Fast", 1}, {"Default", 1}, {"Fast", 1}, {"Medium", 2}, {"Slow", 3}};
  EXPECT_EQ(got, expected);
  EXPECT_EQ(builds["Fast"], 1);
}

// Covers a load made after the first has finished and two made in the same frame; all three
// results point to one template.
TEST_F(RemoteAssetsTest, ASecondLoadOfAKeyAnswersTheSameTemplate) {
  Content("Dragons");
  Load("Dragons");
  Step();
  Load("Dragons");
  Load("Dragons");
  Step();
  ASSERT_EQ(completions.size(), 3u);
  EXPECT_EQ(completions[1].result.asset, completions[0].result.asset);
  EXPECT_EQ(completions[2].result.asset, completions[0].result.asset);
  EXPECT_EQ(builds["Dragons"], 1);
}

TEST_F(RemoteAssetsTest, ATemplateDestroyedSinceIsMadeAgain) {
  Content("Dragons");
  Load("Dragons");
  Step();
  // Destroys the template at once, with no frame in between, so the next load finds it already
  // gone. The build count of 2 shows that it was made again.
  engine::DestroyImmediate(completions[0].result.asset);
  Load("Dragons");
  Step();
  ASSERT_EQ(completions.size(), 2u);
  ASSERT_TRUE(completions[1].result.succeeded);
  EXPECT_FALSE(completions[1].result.asset->IsDestroyed());
  EXPECT_EQ(builds["Dragons"], 2);
}

TEST_F(RemoteAssetsTest, TheTemplateSurvivesASceneLoad) {
  engine().RegisterScene("Battle", [](engine::Scene&) { GameObject::Create("Arena"); });
  Content("Dragons");
  Load("Dragons");
  Step();
  ASSERT_TRUE(completions[0].result.succeeded);
  // Unlike a raw pointer, the Ref tests false once its object is destroyed, so it can be checked
  // safely after the scene change.
  const engine::Ref<GameObject> made(completions[0].result.asset);

  engine::SceneManager::LoadScene("Battle");
  Step();
  Step();
  // Without proof that the new scene is there, the template's survival would mean nothing.
  ASSERT_NE(engine().FindGameObject("Arena"), nullptr) << "the scene did load";
  EXPECT_TRUE(made) << "templates live outside every scene";
  Load("Dragons");
  Step();
  EXPECT_EQ(completions[1].result.asset, made.Get());
  EXPECT_NE(engine::Instantiate(made.Get()), nullptr);
}

// A failure takes the key's delay like a success does, hence two frames. Clearing the failure
// leaves that delay in place, while ResetControls clears both, so the last load succeeds after a
// single Step.
TEST_F(RemoteAssetsTest, AFailingKeyFailsWithoutMakingTheTemplateUntilReset) {
  Content("Dragons");
  remote().SetLoadFrames("Dragons", 2);
  remote().SetFailing("Dragons", true);
  Load("Dragons");
  RunFor(2 * kFrame);
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].result.succeeded);
  EXPECT_EQ(completions[0].result.asset, nullptr);
  EXPECT_EQ(completions[0].result.error, "Loading \"Dragons\" failed");
  EXPECT_EQ(builds["Dragons"], 0);

  remote().SetFailing("Dragons", false);
  Load("Dragons");
  Step();
  EXPECT_EQ(completions.size(), 1u) << "the key's delay still holds";
  Step();
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_TRUE(completions[1].result.succeeded);

  remote().SetFailing("Dragons", true);
  remote().ResetControls();
  Load("Dragons");
  Step();
  ASSERT_EQ(completions.size(), 3u) << "reset also drops the two-frame delay";
  EXPECT_TRUE(completions[2].result.succeeded);
}

// A key that was never registered is reported like any other failure, through the callback and in
// a later frame, not by an exception at the call.
TEST_F(RemoteAssetsTest, AnUnknownKeyFailsInALaterFrameWithAWarning) {
  Load("Nowhere");
  EXPECT_TRUE(completions.empty());
  Step();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_FALSE(completions[0].result.succeeded);
  EXPECT_EQ(completions[0].result.asset, nullptr);
  EXPECT_EQ(completions[0].result.error, "No asset registered under \"Nowhere\"");
  EXPECT_TRUE(LogContains("RemoteAssets: No asset registered under \"Nowhere\""));
}

TEST_F(RemoteAssetsTest, ABuilderThatThrowsOrMakesNothingFailsTheLoad) {
  // The return type is spelled out because a body that only throws would be deduced as void, which
  // does not convert to a GameObject pointer.
  remote().Register("Broken", []() -> GameObject* { throw std::runtime_error("bad content"); });
  remote().Register("Empty", [] { return static_cast<GameObject*>(nullptr); });
  Load("Broken");
  Load("Empty");
  Step();
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_FALSE(completions[0].result.succeeded);
  EXPECT_EQ(completions[0].result.error, "The builder of \"Broken\" failed: bad content");
  EXPECT_FALSE(completions[1].result.succeeded);
  EXPECT_EQ(completions[1].result.error, "The builder of \"Empty\" made nothing");
}

// Three loads are requested, and the middle one throws instead of recording itself, so two
// completions are expected. The pending count of 0 shows that the throwing one was taken off as
// well.
TEST_F(RemoteAssetsTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  Content("Dragons");
  Load("Dragons");
  remote().LoadAssetAsync(AssetReference{"Dragons"},
                          [](const LoadResult&) { throw std::runtime_error("callback broke"); });
  Load("Dragons");
  Step();
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_TRUE(LogContains("RemoteAssets: error in the completion of \"Dragons\": callback broke"));
  EXPECT_EQ(remote().pendingLoads(), 0);
}

TEST_F(RemoteAssetsTest, ALoadStartedByACompletionWaitsForALaterFrame) {
  Content("Dragons");
  Content("Creeps");
  remote().LoadAssetAsync(AssetReference{"Dragons"}, [this](const LoadResult&) { Load("Creeps"); });
  Step();
  EXPECT_TRUE(completions.empty());
  // The one pending load is Creeps, requested while Dragons was completing; it is not served in
  // the same frame.
  EXPECT_EQ(remote().pendingLoads(), 1);
  Step();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].key, "Creeps");
}

}  // namespace
