// The building menu on the real scene: its title and buttons per building state, the open and
// close of repeated taps, following its building as the camera pans, its sound and its
// hand-overs to the detail popup, the upgrade popup and the skip flow.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/CameraController.h"
#include "city/UI_ActiveMenu.h"
#include "city/UI_UpgradePopup.h"
#include "city/UI_DetailPopup.h"
#include "frame/sound/SoundsManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LocalClock.h"
#include "tests/city/CitySceneFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_scene_test::CitySceneTest;
using QV::Building::IBuilding;
using QV::Building::UI_ActiveMenu;

// Drives the building menu through the real scene: a test enters the city, may swap a building's
// record, opens a menu by a tap or through the zone, and reads the titles, button flags, sound and
// popups that follow. The resource zone and the temples have separate menus, so the accessors look
// each one up under Root(), which needs Enter() to have run. Both menus take their time from
// localNow, pinned to kStart. A record has to be in place before the tap that opens the menu on
// it.
class BuildingMenu : public CitySceneTest {
 protected:
  void Enter() {
    EnterCity();
    // The pinned instant is the one SetState counts from, so an end 60 seconds away stays ahead
    // and one at -60 stays past, however long the test takes to run.
    for (UI_ActiveMenu* menu : {ResourceMenu(), ElementalMenu()}) menu->localNow = [] { return city_test::kStart; };
  }
  static UI_ActiveMenu* ResourceMenu() { return Root()->GetResourceZoneUI<UI_ActiveMenu>(); }
  static UI_ActiveMenu* ElementalMenu() { return Root()->GetElementalUI<UI_ActiveMenu>(); }
  // Visibility is the content node's flag. The menu's own object is a separate switch, which the
  // repeated-tap test turns off to make the menu forget its building.
  static bool Shown(const UI_ActiveMenu* menu) { return menu->contentNode->activeSelf(); }
  static engine::Camera* MapCamera() { return engine::Camera::main(); }
  static QV::Building::CameraController* Pan() {
    return MapCamera()->gameObject()->GetComponent<QV::Building::CameraController>();
  }
  // The name must be that of a node under the content node, since the result of Find is used
  // without a check.
  static ui::Button* MenuButton(UI_ActiveMenu* menu, const char* name) {
    return menu->contentNode->Find(name)->GetComponent<ui::Button>();
  }
};

// A record's state: the next level's upgrade time and how far the running upgrade's end lies
// from the device's clock (0: none runs).
struct MenuCase {
  std::string name;
  std::string building;  // GOLD_MINE, WH or FIRE_TEMPLE
  int timeUpgrade;
  long long endsIn;
  std::string title;
  // These are the interactable flags expected of the skip and upgrade buttons. The details button
  // has no column because it is expected to be on in each case.
  bool skip;
  bool upgrade;
};
QV_PRINT_CASE(MenuCase, c.name)

class MenuButtons : public BuildingMenu, public ::testing::WithParamInterface<MenuCase> {};

// Copies the record, changes the copy and points the building at it, so another holder of the old
// pointer does not see the change. It is a template because mines, the warehouse and temples keep
// different record types that share these fields. The building must already have a record, as it
// is dereferenced for the copy.
template <class Record>
void SetState(std::shared_ptr<Record>& kept, const MenuCase& c) {
  auto record = std::make_shared<Record>(*kept);
  // One level for all cases, which is why each expected title ends in "Level 3".
  record->BuildingLevel = 3;
  record->TimeUpgrade = c.timeUpgrade;
  if (c.endsIn != 0) {
    record->NextUpgradeTime = engine::AddSeconds(city_test::kStart, c.endsIn);
  } else {
    // The copy may carry an end time from the reply the city was loaded with, so the "none runs"
    // cases have to clear it explicitly.
    record->NextUpgradeTime.reset();
  }
  kept = record;
}

TEST_P(MenuButtons, FollowTheBuildingsRecord) {
  const MenuCase& c = GetParam();
  Enter();
  // Mines and the warehouse share the zone's menu; the temple branch switches this pointer, so the
  // checks below are the same for all three kinds.
  UI_ActiveMenu* menu = ResourceMenu();
  if (c.building == "GOLD_MINE") {
    SetState(Mine("GOLD_MINE")->UserBuildingData, c);
    Root()->ResourceZone()->ShowBuildingMenu(*Mine("GOLD_MINE"));
  } else if (c.building == "WH") {
    SetState(Storage()->UserBuildingData, c);
    Root()->ResourceZone()->ShowBuildingMenu(*Storage());
  } else {
    menu = ElementalMenu();
    SetState(TempleOf(c.building)->UserBuildingData, c);
    TempleOf(c.building)->OnBuildingClick();
  }
  // The title and flags of a hidden menu would prove nothing, so the test stops here if it did not
  // open.
  ASSERT_TRUE(Shown(menu));
  EXPECT_EQ(menu->buildingName->text, c.title);
  EXPECT_EQ(menu->skipButton->interactable, c.skip);
  EXPECT_EQ(menu->upgradeButton->interactable, c.upgrade);
  EXPECT_TRUE(MenuButton(menu, "DetailsButton")->interactable);
}

// Skip is on only while an end lies ahead: +60 turns it on, -60 and no end leave it off. Upgrade
// goes off for a mine or the warehouse when TimeUpgrade is 0, stays on while an upgrade runs, and
// stays on for a temple even at 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuButtons,
    ::testing::Values(MenuCase{"MineWithALevelToCome", "GOLD_MINE", 3600, 0, "GOLD_MINE name Level 3", false, true},
                      MenuCase{"MineAtItsLastLevel", "GOLD_MINE", 0, 0, "GOLD_MINE name Level 3", false, false},
                      MenuCase{"MineWhileItsUpgradeRuns", "GOLD_MINE", 3600, 60, "GOLD_MINE name Level 3", true, true},
                      MenuCase{"MineAfterItsUpgradeEnded", "GOLD_MINE", 3600, -60, "GOLD_MINE name Level 3", false, true},
                      MenuCase{"WarehouseAtItsLastLevel", "WH", 0, 0, "Warehouse Level 3", false, false},
                      MenuCase{"WarehouseWhileItsUpgradeRuns", "WH", 600, 60, "Warehouse Level 3", true, true},
                      MenuCase{"TempleAtItsLastLevelMayStillUpgrade", "FIRE_TEMPLE", 0, 0, "FIRE_TEMPLE name Level 3", false, true},
                      MenuCase{"TempleWhileItsUpgradeRuns", "FIRE_TEMPLE", 7200, 60, "FIRE_TEMPLE name Level 3", true, true}),
    testing_support::CaseName());

TEST_F(BuildingMenu, ASecondTapOnTheSameBuildingClosesItAndATapOnAnotherMovesIt) {
  Enter();
  UI_ActiveMenu* menu = ResourceMenu();
  // No frame is stepped between taps, so opening, closing and moving all have to take effect
  // within the click itself.
  auto tap = [](IBuilding* building) { building->PointerClickHandler({}); };
  tap(Mine("GOLD_MINE"));
  EXPECT_TRUE(Shown(menu));
  EXPECT_EQ(menu->ChooseBuilding(), Mine("GOLD_MINE"));
  tap(Mine("GOLD_MINE"));
  EXPECT_FALSE(Shown(menu));
  EXPECT_FALSE(menu->IsOpen());
  tap(Mine("GOLD_MINE"));
  EXPECT_TRUE(Shown(menu)) << "a third tap opens it again";
  // A tap on a different building while the menu is open must retarget it, not count as the
  // closing second tap.
  tap(Mine("IRON_MINE"));
  EXPECT_TRUE(Shown(menu));
  EXPECT_EQ(menu->ChooseBuilding(), Mine("IRON_MINE"));
  EXPECT_EQ(menu->buildingName->text, "IRON_MINE name Level 0");
  // This disables the whole menu object, unlike the closing tap above, which is checked only by
  // the hidden content and IsOpen().
  menu->gameObject()->SetActive(false);
  EXPECT_EQ(menu->ChooseBuilding(), nullptr) << "a disabled menu forgets its building";
}

TEST_F(BuildingMenu, TheMapsMenuFollowsItsBuildingAsTheCameraPansAndTheTemplesStaysPut) {
  Enter();
  UI_ActiveMenu* menu = ResourceMenu();
  const engine::Vector3 gold = Mine("GOLD_MINE")->gameObject()->transform().position();
  // Viewport x runs from 0 to 1 over a canvas 1600 units wide with its origin in the middle: 0.5
  // gives 0 and 0.75 gives 400. It is a lambda so that each call uses the camera's position at
  // that moment.
  auto expectedX = [&] { return MapCamera()->WorldToViewportPoint(gold).x * 1600 - 800; };
  Mine("GOLD_MINE")->PointerClickHandler({});
  EXPECT_FLOAT_EQ(menu->gameObject()->transform().localPosition().x, expectedX()) << "placed at once";
  const float before = menu->gameObject()->transform().localPosition().x;
  // Moving the camera to the right shifts the building left on the canvas, hence the smaller x
  // below. The step gives the menu a frame in which to follow.
  MapCamera()->gameObject()->transform().SetPosition({1, 0, -10});
  Step();
  EXPECT_FLOAT_EQ(menu->gameObject()->transform().localPosition().x, expectedX());
  EXPECT_LT(menu->gameObject()->transform().localPosition().x, before);

  UI_ActiveMenu* temples = ElementalMenu();
  // Read before the click, so the final comparison covers both the opening and the pan.
  const engine::Vector3 kept = temples->gameObject()->transform().localPosition();
  TempleOf("FIRE_TEMPLE")->OnBuildingClick();
  MapCamera()->gameObject()->transform().SetPosition({-1, 0, -10});
  Step();
  EXPECT_TRUE(Shown(temples));
  EXPECT_EQ(temples->gameObject()->transform().localPosition(), kept);
}

TEST_F(BuildingMenu, PlaysTheBuildingsSoundAndClosingStopsIt) {
  Enter();
  SoundsManager* sounds = SoundsManager::Instance();
  // The manager gets a source and named clips of the test's own, so the clip name alone tells
  // which building's sound was started.
  sounds->EffectsSource = engine::GameObject::Create("Effects")->AddComponent<engine::AudioSource>();
  sounds->m_goldFoundry = {"gold_foundry", 3};
  sounds->m_wareHouse = {"warehouse", 3};
  Mine("GOLD_MINE")->PointerClickHandler({});
  EXPECT_EQ(sounds->EffectsSource->clip().name, "gold_foundry");
  EXPECT_TRUE(sounds->EffectsSource->isPlaying());
  Root()->ResourceZone()->ShowBuildingMenu(*Storage());
  EXPECT_EQ(sounds->EffectsSource->clip().name, "warehouse") << "moving the menu plays the new one";
  // The same building again acts as the closing second tap, so this call has to stop the sound,
  // where the one before replaced it.
  Root()->ResourceZone()->ShowBuildingMenu(*Storage());
  EXPECT_FALSE(sounds->EffectsSource->isPlaying());
}

TEST_F(BuildingMenu, DetailsHandsTheBuildingToTheZonesDetailPopupAndCloses) {
  Enter();
  UI_ActiveMenu* menu = ResourceMenu();
  auto* detail = Root()->GetResourceZoneUI<QV::Building::UI_DetailPopup>();
  Mine("GOLD_MINE")->PointerClickHandler({});
  EXPECT_FALSE(Pan()->isOpenPopup) << "the menu itself leaves the camera free";
  MenuButton(menu, "DetailsButton")->Press();
  EXPECT_FALSE(Shown(menu));
  ASSERT_TRUE(detail->contentNode->activeSelf());
  // The popup words its title differently from the menu, which calls the same mine "GOLD_MINE
  // name".
  EXPECT_EQ(detail->titlePopup->text, "Gold Foundry \n<size=60%>Level 0");
  EXPECT_TRUE(Pan()->isOpenPopup);
  // Closing has to release the camera flag that opening took, otherwise the map would stay frozen
  // after the popup is gone.
  detail->contentNode->Find("CloseButton")->GetComponent<ui::Button>()->Press();
  EXPECT_FALSE(detail->contentNode->activeSelf());
  EXPECT_FALSE(Pan()->isOpenPopup);
}

TEST_F(BuildingMenu, UpgradeOpensTheZonesUpgradePopupAndSkipWithoutARunningUpgradeLeavesTheCameraFree) {
  Enter();
  UI_ActiveMenu* menu = ResourceMenu();
  auto record = std::make_shared<QV::Building::ResourceUserBuildingData>(*Mine("GOLD_MINE")->UserBuildingData);
  // An end 600 seconds ahead is what makes the skip button interactable, so that its press further
  // down can go through.
  record->NextUpgradeTime = engine::AddSeconds(city_test::kStart, 600);
  Mine("GOLD_MINE")->UserBuildingData = record;
  Mine("GOLD_MINE")->PointerClickHandler({});
  ASSERT_TRUE(menu->upgradeButton->Press());
  EXPECT_FALSE(Shown(menu));
  auto* upgrade = Root()->GetResourceZoneUI<QV::Building::UI_UpgradePopup>();
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->IsShowContent());
  EXPECT_EQ(upgrade->ChooseBuilding(), Mine("GOLD_MINE")) << "the popup is the tapped building's";
  upgrade->Hide();
  // The upgrade press already closed the menu, so this tap opens it again instead of toggling it
  // shut.
  Mine("GOLD_MINE")->PointerClickHandler({});
  ASSERT_TRUE(menu->skipButton->Press());
  EXPECT_FALSE(Shown(menu));
  EXPECT_FALSE(Pan()->isOpenPopup) << "no running upgrade: no skip popup came up to free it again";
}

}  // namespace
