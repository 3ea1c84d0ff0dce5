// The way into the city from the hub (its city button and the city entry over it) and the
// way back from the city's back button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/BuildingSceneController.h"
#include "city/LobbyBuilding.h"
#include "frame/startup/SceneLoadManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "scenes/panels/LobbyBuildingBuilder.h"
#include "tests/city/CitySceneFixture.h"
#include "tests/lobby/LobbyMainMenuFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RecordingLobby.h"

namespace {

using city_scene_test::CitySceneTest;
using hub_test::HubTest;

// ---- the hub's city button and the city entry ----

class HubCityButton : public HubTest {
 protected:
  // Places the entry under the hub's own parent, as its sibling. It is a separate step so that a
  // test can also leave the entry out.
  QV::Building::LobbyBuilding* BuildEntry() {
    return scenes::BuildLobbyBuilding(hubObject->parent())->GetComponent<QV::Building::LobbyBuilding>();
  }
};

TEST_F(HubCityButton, OpensTheCityEntryOverTheHub) {
  auto* entry = BuildEntry();
  hub->Show();
  RunFor(0.5);
  hub->OnClickBuilding();
  Step();
  EXPECT_TRUE(entry->contentNode->activeSelf());
  EXPECT_TRUE(hub->IsShown()) << "the hub stays shown behind it";
  EXPECT_FALSE(LogContains("no LobbyBuilding panel"));
  // Hiding switches off the entry's content node and must not touch the hub behind it.
  entry->Hide();
  EXPECT_FALSE(entry->contentNode->activeSelf());
  EXPECT_TRUE(hub->IsShown());
}

TEST_F(HubCityButton, WithoutTheEntryOnlySaysSo) {
  hub->Show();
  RunFor(0.5);
  hub->OnClickBuilding();
  EXPECT_TRUE(LogContains("OnClickBuilding: no LobbyBuilding panel in this scene"));
  EXPECT_TRUE(hub->IsShown());
}

// Each of the entry's buttons loads "Building" and picks its zone once the scene is active.
struct ZoneEntry {
  std::string name;
  std::string button;
  // True expects the resource zone on and the elemental zone off, false the reverse; the two are
  // never both on.
  bool resourceZone;
  // Text that must turn up in the log after the press.
  std::string analytics;
};
QV_PRINT_CASE(ZoneEntry, c.name)

class CityEntryButtons : public HubCityButton, public ::testing::WithParamInterface<ZoneEntry> {};

TEST_P(CityEntryButtons, LoadTheCityIntoTheirZone) {
  const ZoneEntry& c = GetParam();
  auto* entry = BuildEntry();
  hub->OnClickBuilding();
  Step();
  ASSERT_TRUE(entry->gameObject()->Find("Content/" + c.button)->GetComponent<ui::Button>()->Press());
  // Loading takes several frames, so the test waits for the controller to exist, for at most 2 s.
  // The zone is picked only after that, hence the extra step that follows.
  ASSERT_TRUE(RunUntil([] { return QV::Building::BuildingSceneController::Instance() != nullptr; }, 2.0));
  Step();
  EXPECT_TRUE(LogContains(c.analytics));
  engine::GameObject* resource = nullptr;
  engine::GameObject* elemental = nullptr;
  // The scene was loaded by the button and not by the city fixture, so its objects are looked up
  // from the roots. The walk has to reach inactive objects too, since one of the two zones is off
  // in either row.
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
    if (root->name() == "ResourceZone") resource = root;
    if (root->name() == "CityCanvas") elemental = root->Find("ElementalZoneUI/ElementalZone");
  }
  ASSERT_NE(resource, nullptr);
  ASSERT_NE(elemental, nullptr);
  EXPECT_EQ(resource->activeSelf(), c.resourceZone);
  EXPECT_EQ(elemental->activeSelf(), !c.resourceZone);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, CityEntryButtons,
    ::testing::Values(ZoneEntry{"Resources", "ResourceZoneButton", true, "open_harvest_building"},
                      ZoneEntry{"Temples", "ElementalZoneButton", false, "open_class_building"}),
    testing_support::CaseName());

// ---- the way back ----

class CityBackButton : public CitySceneTest {
 protected:
  CityBackButton() { SceneLoadManager::SetLobbyScreens(std::make_shared<testing_support::RecordingLobby>(calls)); }
  // The lobby screens are held statically and would outlive the test. They are taken away here,
  // before the calls list that the recorder was given is destroyed.
  ~CityBackButton() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  testing_support::Calls calls;
};

TEST_F(CityBackButton, TwoQuickPressesStartOneReturnToTheHub) {
  // An empty scene is enough for the return to have somewhere to go; the lock test below leaves it
  // out so that the return fails.
  engine().RegisterScene("Game", [](engine::Scene&) {});
  EnterCity();
  ui::Button* back = Root()->backButton.Get();
  back->Press();
  // No frame runs between the presses, so the first one has to block the second immediately.
  back->Press();
  ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Game"; }, 2.0));
  // Leaves time for a second return, if one had been started, to show up in the counts.
  RunFor(0.5);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "LobbyMainMenu.Show"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Login.CheckLogin"), 1);
}

struct LockTiming {
  std::string name;
  double frame;
};
QV_PRINT_CASE(LockTiming, c.name)

class CityBackLock : public CityBackButton, public ::testing::WithParamInterface<LockTiming> {};

// With no home scene to load, the city stays, and the button comes back after 5 s.
TEST_P(CityBackLock, KeepsTheButtonOffForFiveSeconds) {
  const double frame = GetParam().frame;
  EnterCity();
  ui::Button* back = Root()->backButton.Get();
  back->Press();
  Step(frame);
  EXPECT_FALSE(back->interactable);
  // The frame already run is taken off, so the check falls at 4.9 s whatever the step: with 0.7 s
  // frames that is 0.7 + 4.2. The last 0.1 s then completes the five seconds.
  RunFor(4.9 - frame, frame);
  EXPECT_FALSE(back->interactable);
  RunFor(0.1, frame);
  EXPECT_TRUE(back->interactable);
  EXPECT_FALSE(Root()->IsBack);
}

INSTANTIATE_TEST_SUITE_P(Frames, CityBackLock,
                         ::testing::Values(LockTiming{"SixtyFps", 1.0 / 60.0}, LockTiming{"CoarseSteps", 0.7}),
                         testing_support::CaseName());

}  // namespace
