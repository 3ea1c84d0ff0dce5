/*
 * Tests what LoadManager does at start-up: it loads dragon, creep and skill templates behind a
 * busy overlay, and starts the analytics, social and attribution services. The download tests
 * share a fixture that builds the overlay, fills the loader's lists before the first frame and
 * then steps frame by frame, comparing completion flags, analytics events and overlay state. The
 * service tests need no canvas: they set up the service doubles first, because asking for the
 * loader's Instance already starts the services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/startup/LoadManager.h"
#include "frame/ui/LoadingFirstTime.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/assets/RemoteAssets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/services/AttributionAppIds.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/services/InstallAttribution.h"
#include "platform/services/SocialSdk.h"
#include "platform/ui/Text.h"
#include "scenes/templates/MessageBoxTemplate.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;

// The busy overlay, counting its Hides.
struct CountingOverlay : UI_Progressing {
  // The count also reveals a second Hide on an overlay that is already hidden, which its active
  // state could not show. The base call keeps the real hiding, so both can be checked.
  void Hide() override {
    ++hides;
    UI_Progressing::Hide();
  }
  int hides = 0;
};

// The home scene's registry with the busy overlay (hidden, the first-start bar inside it off)
// and remote content for every key a test names; the loader comes from Instance, as in the game.
class LoaderStartUp : public testing_support::EngineTest {
 protected:
  LoaderStartUp() {
    // The failure tests open a message box, and its template has to be registered before the
    // loader can ask for one.
    engine::Resources::Register("UI/MessageBox", scenes::BuildMessageBoxTemplate);
    auto* canvas = GameObject::Create("Canvas");
    auto* overlayObject = GameObject::Create("Progressing", canvas);
    overlay = overlayObject->AddComponent<CountingOverlay>();
    overlay->content = GameObject::Create("Content", overlayObject);
    // The content and the bar both start switched off, so finding them on after the first frame
    // proves that start-up switched them on.
    overlay->content->SetActive(false);
    auto* barObject = GameObject::Create("LoadingAtFirstTime", overlayObject);
    auto* bar = barObject->AddComponent<LoadingFirstTime>();
    bar->m_content = GameObject::Create("Content", barObject);
    overlay->loadingAtFirstTime = barObject;
    barObject->SetActive(false);
    // UIHandler is added last, when the overlay is complete below the canvas, so it finds
    // everything in place from its creation on.
    canvas->AddComponent<UIHandler>();
  }

  // Call this before the first Step, since the downloads start in that frame from whatever the
  // lists hold then. It registers content and queues a reference for each key, and a test may
  // still set load frames or failures on the result.
  LoadManager& Loader(const std::vector<std::string>& dragons, const std::vector<std::string>& creeps,
                      const std::vector<std::string>& skills) {
    LoadManager* loader = LoadManager::Instance();
    // The pairs hold pointers, so copying them in the loop still appends to the loader's own lists
    // and not to copies.
    for (auto [keys, list] :
         {std::pair{&dragons, &loader->ListAssetReference}, std::pair{&creeps, &loader->ListCreepReference},
          std::pair{&skills, &loader->ListSkillReference}}) {
      for (const std::string& key : *keys) {
        // The key is captured by value because the builder runs in a later frame, when the
        // caller's temporary vector is gone.
        assets::RemoteAssets::Current().Register(key, [key] { return GameObject::CreateTemplate(key); });
        list->push_back({key});
      }
    }
    return *loader;
  }
  // The analytics events of the start-up, in sending order.
  static std::vector<std::string> Events() {
    // Names are copied in the order the service recorded them, so comparing the whole vector
    // checks order, number and absence of extra events together.
    std::vector<std::string> names;
    for (const auto& event : services::CloudAnalytics::Current().events()) names.push_back(event.name);
    return names;
  }
  bool OverlayShown() const { return overlay->content->activeSelf(); }
  // The bar hangs beside the overlay's content and not below it, so the two states are checked
  // separately.
  bool BarOn() const { return overlay->loadingAtFirstTime->activeSelf(); }
  // Null means that no message is open, which the tests use both before a failure and after the
  // box is closed.
  MessageBox* Box() const { return UIHandler::Instance()->messageBoxPanel(); }

  CountingOverlay* overlay = nullptr;
};

TEST_F(LoaderStartUp, TheFirstFrameShowsTheOverlayWithTheFirstStartBarBeforeTheDownloadsAnswer) {
  Loader({"d1"}, {"c1"}, {"s1"});
  EXPECT_FALSE(OverlayShown());
  Step();
  EXPECT_TRUE(OverlayShown());
  EXPECT_TRUE(BarOn()) << "ShowLoadingAtFirstTimeText after Show, which would turn it off";
  // One template of each kind is pending, so all three kinds are requested in the same frame and
  // none waits for another.
  EXPECT_EQ(assets::RemoteAssets::Current().pendingLoads(), 3);
}

// The frame in which each kind's last template arrives; the name says the completion order.
struct KindFrames {
  // Frames count from 1, the first frame after the one that starts the downloads.
  const char* name;
  int dragon;
  int creep;
  int skill;
};
QV_PRINT_CASE(KindFrames, c.name)

class TemplateCompletionOrders : public LoaderStartUp, public ::testing::WithParamInterface<KindFrames> {};

// Whatever order the kinds complete in: each kind completes once, in the frame its last template
// arrives; "first_open_start_download" goes when the dragons are in, before their completion is
// raised; the overlay goes once, with the last kind, and "first_open_completed_download" follows it.
TEST_P(TemplateCompletionOrders, EventsAndTheOverlayFollowTheKinds) {
  const KindFrames frames = GetParam();
  LoadManager& loader = Loader({"d1", "d2"}, {"c1"}, {"s1"});
  // Only d2 gets a frame; d1 keeps the default, so the dragon kind is held back until its last
  // template arrives and a kind that completed on its first one would fail.
  assets::RemoteAssets::Current().SetLoadFrames("d2", frames.dragon);
  assets::RemoteAssets::Current().SetLoadFrames("c1", frames.creep);
  assets::RemoteAssets::Current().SetLoadFrames("s1", frames.skill);
  std::vector<std::string> completed;
  // The listener records how many events were sent by the time it runs. A count of 1 shows that
  // "first_open_start_download" went out before the completion was raised.
  loader.onLoadDragonComplete.AddListener(
      [&] { completed.push_back("dragons; events so far: " + std::to_string(Events().size())); });
  loader.onLoadCreepComplete.AddListener([&] { completed.push_back("creeps"); });
  loader.onLoadSkillComplete.AddListener([&] { completed.push_back("skills"); });
  // This frame starts the downloads, so the loop's frame 1 is the first in which a template can
  // arrive.
  Step();
  // The overlay is due to go in the latest of the three frames. For 3, 2, 1 the skills arrive in
  // frame 1, the creeps in frame 2 and the dragons in frame 3, and only then is it hidden.
  const int last = std::max({frames.dragon, frames.creep, frames.skill});
  for (int frame = 1; frame <= last; ++frame) {
    Step();
    // The comparison is "at or after", because a completion flag must stay set in the frames that
    // follow.
    const bool dragonsIn = frame >= frames.dragon;
    EXPECT_EQ(loader.m_isLoadDragonComplete, dragonsIn) << "frame " << frame;
    EXPECT_EQ(loader.m_isLoadCreepComplete, frame >= frames.creep) << "frame " << frame;
    EXPECT_EQ(loader.m_isLoadSkillComplete, frame >= frames.skill) << "frame " << frame;
    const std::vector<std::string> events = Events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "first_open_start_download"), dragonsIn ? 1 : 0)
        << "frame " << frame;
    EXPECT_EQ(overlay->hides, frame == last ? 1 : 0) << "frame " << frame;
    EXPECT_EQ(OverlayShown(), frame < last) << "frame " << frame;
  }
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"first_open_start_download", "first_open_completed_download"}));
  std::vector<std::pair<int, std::string>> expected = {
      {frames.dragon, "dragons; events so far: 1"}, {frames.creep, "creeps"}, {frames.skill, "skills"}};
  // Sorting by frame gives the expected completion order. The three frames differ in every row, so
  // the text in the second place never decides.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> expectedOrder;
  for (const auto& [frame, completion] : expected) expectedOrder.push_back(completion);
  EXPECT_EQ(completed, expectedOrder) << "the dragon event goes before the kind's completion";
  EXPECT_EQ(Box(), nullptr) << "no template failed";
}

// The rows are the six possible orders of three kinds, each with the frames 1, 2 and 3 given out
// once.
INSTANTIATE_TEST_SUITE_P(Orders, TemplateCompletionOrders,
                         ::testing::Values(KindFrames{"DragonsCreepsSkills", 1, 2, 3},
                                           KindFrames{"SkillsCreepsDragons", 3, 2, 1},
                                           KindFrames{"SkillsDragonsCreeps", 2, 3, 1},
                                           KindFrames{"DragonsSkillsCreeps", 1, 3, 2},
                                           KindFrames{"CreepsSkillsDragons", 3, 1, 2},
                                           KindFrames{"CreepsDragonsSkills", 2, 1, 3}),
                         testing_support::CaseName());

// The number of failed templates is the number of failing keys, and it is expected both from
// CountFailed and in the message to the player.
struct FailureCase {
  const char* name;
  std::vector<std::string> failing;
  int failed;
};
QV_PRINT_CASE(FailureCase, c.name)

class TemplateFailures : public LoaderStartUp, public ::testing::WithParamInterface<FailureCase> {};

// A failed template of any kind is counted, its kind completes, start-up goes on, and the
// player is told once all three kinds are in.
TEST_P(TemplateFailures, EveryKindCompletesAndThePlayerIsTold) {
  LoadManager& loader = Loader({"d1", "d2"}, {"c1", "c2"}, {"s1"});
  // Failures are set before any frame runs, since the loads begin in the first one.
  for (const std::string& key : GetParam().failing) assets::RemoteAssets::Current().SetFailing(key, true);
  // At 60 frames a second this is about six frames, enough for the default loads to end.
  RunFor(0.1);
  EXPECT_TRUE(loader.m_isLoadDragonComplete && loader.m_isLoadCreepComplete && loader.m_isLoadSkillComplete);
  EXPECT_EQ(loader.CountFailed(), GetParam().failed);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(overlay->hides, 1);
  EXPECT_EQ(Events(),
            (std::vector<std::string>{"first_open_start_download", "first_open_completed_download"}));
  // An assertion is needed here because the lines below dereference the box.
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Box()->titleText->text, "Notice");
  // The search text stops at "download", so it matches a singular or a plural ending: "1 download"
  // and "4 download" are both found as the start of a longer sentence.
  EXPECT_NE(Box()->messageText->text.find(std::to_string(GetParam().failed) + " download"), std::string::npos)
      << Box()->messageText->text;
  Box()->ClickOK();
  // The box is looked for again only after another frame, which leaves time for the closing to
  // take effect.
  Step();
  EXPECT_EQ(Box(), nullptr);
}

// The first row fails d2 while d1 loads, and the last fails d1, d2, c2 and s1, so a kind must
// complete with some or all of its templates failed.
INSTANTIATE_TEST_SUITE_P(Kinds, TemplateFailures,
                         ::testing::Values(FailureCase{"Dragon", {"d2"}, 1}, FailureCase{"Creep", {"c1"}, 1},
                                           FailureCase{"Skill", {"s1"}, 1},
                                           FailureCase{"EveryKind", {"d1", "d2", "c2", "s1"}, 4}),
                         testing_support::CaseName());

// ---- the service start-up ----

class LoaderServicesThreaded : public testing_support::EngineTest {};

TEST_F(LoaderServicesThreaded, CreationStartsAnalyticsSocialAndAttributionInOrder) {
  // Both app ids are stored before the loader exists, because it hands them to the attribution
  // service during creation; they are checked below before any Step.
  engine::PlayerPrefs::SetString(std::string(services::AttributionAppIds::kAndroidKey), "android.id");
  engine::PlayerPrefs::SetString(std::string(services::AttributionAppIds::kIosKey), "ios.id");
  LoadManager* loader = LoadManager::Instance();
  // The dependency check finishes on its own time, not in a frame, so the test waits for it before
  // reading the app that it sets.
  services::CloudAnalytics::Current().WaitForDependencyChecks();
  EXPECT_EQ(services::CloudAnalytics::Current().completedDependencyChecks(), 1);
  ASSERT_NE(loader->app(), nullptr);
  EXPECT_EQ(loader->app(), services::CloudAnalytics::Current().DefaultInstance());

  const services::SocialSdk& sdk = services::SocialSdk::Current();
  // The request to initialise is made during creation, but its callback, and with it the
  // activation, comes only in a later frame.
  EXPECT_EQ(sdk.initCalls(), 1);
  EXPECT_EQ(sdk.appActivations(), 0) << "the SDK initialises in the next frame";

  const services::InstallAttribution& attribution = services::InstallAttribution::Current();
  EXPECT_TRUE(attribution.trackingRequestEnabled());
  EXPECT_TRUE(attribution.autoRequestTracking());
  EXPECT_EQ(attribution.trackingTimeoutSeconds(), 90);
  EXPECT_EQ(attribution.iosAppId(), "ios.id");
  EXPECT_EQ(attribution.androidAppId(), "android.id");
  EXPECT_TRUE(attribution.isStarted());
  ASSERT_EQ(attribution.events().size(), 1u);
  // The download event goes to the attribution service during creation, while the analytics
  // service must still have no events at the end of the test.
  EXPECT_EQ(attribution.events()[0].name, "downloadapp");

  Step();
  Step();
  EXPECT_EQ(sdk.appActivations(), 1) << "InitCallback reports the activation";
  EXPECT_TRUE(LogContains("Social SDK initialized"));
  EXPECT_TRUE(services::CloudAnalytics::Current().events().empty()) << "CheckEventDownloadApp sends nothing";
}

TEST_F(LoaderServicesThreaded, AFailedDependencyCheckOnlyLogs) {
  // The status has to be set before Instance, as creating the loader starts the check.
  services::CloudAnalytics::Current().SetDependencyStatus(services::DependencyStatus::UnavailableMissing);
  LoadManager* loader = LoadManager::Instance();
  services::CloudAnalytics::Current().WaitForDependencyChecks();
  // The app stays null after the check has ended, and the rest of start-up is not held up by it.
  EXPECT_EQ(loader->app(), nullptr);
  EXPECT_TRUE(LogContains("Could not resolve all Cloud dependencies: UnavailableMissing"));
}

TEST_F(LoaderServicesThreaded, AnInitialisedSocialSdkIsOnlyToldOfTheActivation) {
  // The test initialises the SDK itself with empty callbacks and runs two frames, so it is ready
  // before the loader is made.
  services::SocialSdk::Current().Init({}, {});
  Step();
  Step();
  ASSERT_TRUE(services::SocialSdk::Current().IsInitialized());
  LoadManager::Instance();
  // The one call counted is the test's own, so the loader made none. Its activation is expected at
  // once, with no frame in between, because there is no callback to wait for.
  EXPECT_EQ(services::SocialSdk::Current().initCalls(), 1);
  EXPECT_EQ(services::SocialSdk::Current().appActivations(), 1);
}

TEST_F(LoaderServicesThreaded, AFailedSocialInitialisationIsLoggedWithoutActivation) {
  // Set before the loader is made, so that its own request is the one that fails.
  services::SocialSdk::Current().SetInitFails(true);
  LoadManager::Instance();
  Step();
  Step();
  EXPECT_EQ(services::SocialSdk::Current().appActivations(), 0);
  EXPECT_TRUE(LogContains("Failed to Initialize the Social SDK"));
}

TEST_F(LoaderServicesThreaded, TheSocialScreenCoveringTheGameStopsScaledTime) {
  LoadManager::Instance();
  Step();
  // The argument tells whether the game is visible: false stops scaled time at 0, and true sets it
  // back to 1.
  services::SocialSdk::Current().RaiseHide(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  services::SocialSdk::Current().RaiseHide(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
