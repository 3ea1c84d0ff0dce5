// The building detail popup on the real scene: its title, rows and production clock for a
// resource building, the warehouse and a temple.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/CameraController.h"
#include "city/UI_DetailPopup.h"
#include "city/UI_ProgressBar.h"
#include "city/UI_ProgressItem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Image.h"
#include "tests/city/CitySceneFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_scene_test::CitySceneTest;
using QV::Building::UI_DetailPopup;

// Opens the detail popup directly on a building whose record the test has set, and reads its
// title, rows, bars and clock. Descriptions and the length of a production period come from this
// table, while level, caps, rates and the next spawn time come from the building's record; the
// warehouse rows show the player's totals. The clock starts from the pinned localNow and is then
// counted on by passing frames. Records have to be set before Open(), and again before a reopening
// that should show new values. The last test checks that an open popup holds the camera.
constexpr const char* kTable =
    R"({"status":true,"message":"","data":[)"
    R"({"building_code":"GOLD_MINE","building_type":"RESOURCE_GOLD","description":"Gold from the hills","spawn_resource_hour":2},)"
    R"({"building_code":"WAREHOUSE","building_type":"WAREHOUSE","description":"Keeps the stock"},)"
    R"({"building_code":"FIRE_TEMPLE","building_type":"ATTACK","description":"Fire of old","spawn_vyre_hour":1}]})";

class DetailPopup : public CitySceneTest {
 protected:
  void Enter() {
    Reply("get_building_info", kTable);
    EnterCity();
    // Only the resource zone's popup is pinned here. The temple's popup is a separate object, so
    // its test pins that one itself.
    Popup()->localNow = [] { return city_test::kStart; };
  }
  static UI_DetailPopup* Popup() { return Root()->GetResourceZoneUI<UI_DetailPopup>(); }
  static UI_DetailPopup* TemplePopup() { return Root()->GetElementalUI<UI_DetailPopup>(); }
  // Row 1 is the production row with the clock, both for a mine and for a temple. A mine uses rows
  // 0 and 1, the warehouse and temples use all three.
  static QV::Building::UI_ProgressItem* Row(UI_DetailPopup* popup, int i) { return popup->progressItems[i].Get(); }
  static bool RowShown(UI_DetailPopup* popup, int i) { return Row(popup, i)->gameObject()->activeSelf(); }
  static std::string RowTitle(UI_DetailPopup* popup, int i) { return Row(popup, i)->nameItem->text; }
  static float RowFill(UI_DetailPopup* popup, int i) { return Row(popup, i)->uiProgressBar->fillAmount(); }
  // The clock's text, or "" when the row shows none.
  static std::string Clock(UI_DetailPopup* popup, int i) {
    const auto& time = Row(popup, i)->timeText;
    return time->gameObject()->activeSelf() ? time->text : "";
  }
  // The parameter type matters: std::any gives back only the exact type it was given, so a mine,
  // the warehouse and a temple are all converted to IBuilding* before being wrapped.
  static void Open(UI_DetailPopup* popup, QV::Building::IBuilding* building) { popup->ShowWith(std::any(building)); }
  // The gold mine's record with what a case sets.
  static void SetGold(int level, int available, int cap, long long secondsToSpawn) {
    auto* gold = Mine("GOLD_MINE");
    // Works on a copy and swaps the pointer, so the record loaded with the city is not changed in
    // place.
    auto record = std::make_shared<QV::Building::ResourceUserBuildingData>(*gold->UserBuildingData);
    record->BuildingLevel = level;
    record->AvailableResource = available;
    record->ResourceMaxCap = cap;
    record->ProductivityRate = 12.5f;
    record->NextSpawnTime = engine::AddSeconds(city_test::kStart, secondsToSpawn);
    gold->UserBuildingData = record;
    // The running amount lives outside the record. Without this line it would keep its old value
    // and disagree with the available stock set above.
    gold->buildingResourceInfo.CurrentAmount = static_cast<float>(available);
  }
};

struct MineCase {
  std::string name;
  int level, available, cap;
  // Kept apart from the available stock so that a case can let the two differ, as 120 and 120.5
  // do.
  float shownStock;
  long long secondsToSpawn;
  std::string title, capacity;
  std::string clock;  // "" for a full production bar
};
QV_PRINT_CASE(MineCase, c.name)

class MineDetails : public DetailPopup, public ::testing::WithParamInterface<MineCase> {};

TEST_P(MineDetails, ShowTheLevelTheStockAndTheProductionClock) {
  const MineCase& c = GetParam();
  Enter();
  SetGold(c.level, c.available, c.cap, c.secondsToSpawn);
  // Overwrites what SetGold just put there, so the order counts. The record says 120 and this says
  // 120.5; the capacity row is expected to read "120.5/500", so its text follows the running
  // amount.
  Mine("GOLD_MINE")->buildingResourceInfo.CurrentAmount = c.shownStock;
  Open(Popup(), Mine("GOLD_MINE"));
  UI_DetailPopup* popup = Popup();
  ASSERT_TRUE(popup->contentNode->activeSelf());
  EXPECT_EQ(popup->titlePopup->text, c.title);
  EXPECT_EQ(RowTitle(popup, 0), c.capacity);
  EXPECT_TRUE(RowShown(popup, 0) && RowShown(popup, 1));
  EXPECT_FALSE(RowShown(popup, 2));
  EXPECT_EQ(RowTitle(popup, 1), "Production rate: 12.5 per hour");
  EXPECT_EQ(Clock(popup, 1), c.clock);
  // An empty expected clock means the stock is at its cap, and then the bar has to be full as
  // well.
  if (c.clock.empty()) {
    EXPECT_FLOAT_EQ(RowFill(popup, 1), 1.0f);
  }
  EXPECT_EQ(popup->buildingdescription->text, "Gold from the hills");
  EXPECT_EQ(popup->buildingIcon->sprite.name, "building_gold_mine");
}

// In the first case 1800 seconds remain of the table's 2-hour period, so 7200 - 1800 = 5400
// seconds have passed, shown as 01:30:00. The second has the same time left, but 500 of 500
// replaces the clock with a full bar.
INSTANTIATE_TEST_SUITE_P(
    Table, MineDetails,
    ::testing::Values(MineCase{"HalfAPeriodIn", 4, 120, 500, 120.5f, 1800, "Gold Foundry \n<size=60%>Level 4",
                               "Gold Capacity: 120.5/500", "01:30:00"},
                      MineCase{"AtItsCapTheBarIsFull", 2, 500, 500, 500, 1800, "Gold Foundry \n<size=60%>Level 2",
                               "Gold Capacity: 500/500", ""},
                      MineCase{"ASpawnAlreadyDue", 1, 0, 500, 0, -10, "Gold Foundry \n<size=60%>Level 1",
                               "Gold Capacity: 0/500", "60:00"}),
    testing_support::CaseName());

TEST_F(DetailPopup, TheProductionClockFollowsThePeriodLengthAndCountsOnEachSecond) {
  Enter();
  SetGold(1, 0, 500, 1800);
  Open(Popup(), Mine("GOLD_MINE"));
  EXPECT_EQ(Clock(Popup(), 1), "01:30:00") << "a 2-hour period";
  // localNow stays at kStart throughout, so the two seconds that appear next can only come from
  // counting frames, not from reading the clock again. The clock counts up, towards the end of the
  // period.
  RunFor(2.0);
  EXPECT_EQ(Clock(Popup(), 1), "01:30:02");
  // A refill for a full mine stops the clock instead of leaving it to write over the bar.
  SetGold(1, 500, 500, 1800);
  Open(Popup(), Mine("GOLD_MINE"));
  // Gives a count left over from the first opening the time to show itself, which an immediate
  // check would miss.
  RunFor(2.0);
  EXPECT_FLOAT_EQ(RowFill(Popup(), 1), 1.0f);
  EXPECT_EQ(Clock(Popup(), 1), "");
}

TEST_F(DetailPopup, TheWarehouseShowsThePlayersTotalsAgainstItsCaps) {
  Enter();  // totals 15000 gold, 8200 iron, 9100 wood; caps 20000/8000/8000
  Open(Popup(), Storage());
  UI_DetailPopup* popup = Popup();
  EXPECT_EQ(popup->titlePopup->text, "Warehouse \n<size=60%>Level 0");
  EXPECT_EQ(RowTitle(popup, 0), "Gold Capacity: 15000/20000");
  // A stock above its cap is shown as it is, 8200 of 8000, and is not cut down to the cap.
  EXPECT_EQ(RowTitle(popup, 1), "Iron Capacity: 8200/8000");
  EXPECT_EQ(RowTitle(popup, 2), "Wood Capacity: 9100/8000");
  EXPECT_TRUE(RowShown(popup, 0) && RowShown(popup, 1) && RowShown(popup, 2));
  // 15000 of 20000 gives 0.75.
  EXPECT_FLOAT_EQ(RowFill(popup, 0), 0.75f);
  EXPECT_EQ(popup->buildingdescription->text, "Keeps the stock");
  EXPECT_EQ(popup->buildingIcon->sprite.name, "building_warehouse");
}

struct TempleCase {
  std::string name;
  float available, cap;
  long long secondsToSpawn;
  std::string clock;
};
QV_PRINT_CASE(TempleCase, c.name)

class TempleDetails : public DetailPopup, public ::testing::WithParamInterface<TempleCase> {};

TEST_P(TempleDetails, ShowTheBonusTheVyreAndTheExperience) {
  const TempleCase& c = GetParam();
  Enter();
  // Enter() does not pin this popup. On the real clock the time to the next spawn would vary from
  // run to run.
  TemplePopup()->localNow = [] { return city_test::kStart; };
  auto* fire = TempleOf("FIRE_TEMPLE");
  auto record = std::make_shared<QV::Building::ElementalUserBuildingData>(*fire->UserBuildingData);
  record->BuildingLevel = 3;
  record->AttBonus = 6;
  record->CurrentLevelVyre = 2.5f;
  record->AvailableVyre = c.available;
  record->VyreTokenMaxCap = c.cap;
  record->BuildingExp = 40;
  record->MaxExp = 160;
  record->NextSpawnTime = engine::AddSeconds(city_test::kStart, c.secondsToSpawn);
  fire->UserBuildingData = record;
  // The temple's running amount is set beside the record's AvailableVyre, so that the two agree
  // when the popup opens.
  fire->BuildingResourceInfo.CurrentAmount = c.available;
  Open(TemplePopup(), fire);
  UI_DetailPopup* popup = TemplePopup();
  EXPECT_EQ(popup->titlePopup->text, "FIRE_TEMPLE name \n<size=60%>Level 3");
  EXPECT_EQ(RowTitle(popup, 0), "Attack Bonus: 6");
  // A bonus of 6 is expected to fill 0.3 of the bar.
  EXPECT_FLOAT_EQ(RowFill(popup, 0), 0.3f);
  EXPECT_EQ(RowTitle(popup, 1), "Vyre production rate: +2.5/1Hrs");
  EXPECT_EQ(Clock(popup, 1), c.clock);
  // The expected text goes through the current culture's own formatter, so a value such as 0.75
  // matches whichever decimal mark is in force.
  EXPECT_EQ(RowTitle(popup, 2), "Vyre Storage: " + engine::Culture::Current().FormatGeneral(c.available) + "/" +
                                    engine::Culture::Current().FormatGeneral(c.cap));
  EXPECT_EQ(popup->progressLevel->progressText->text, "Exp: 40/160");
  // 40 of 160 experience points gives 0.25.
  EXPECT_FLOAT_EQ(popup->progressLevel->fillAmount(), 0.25f);
  EXPECT_EQ(popup->buildingdescription->text, "Fire of old");
}

// The table gives the temple a 1-hour period, so with 600 seconds left 3600 - 600 = 3000 seconds
// have passed, shown as 00:50:00. With 50 of 50 stored there is no clock, although the same time
// remains.
INSTANTIATE_TEST_SUITE_P(
    Table, TempleDetails,
    ::testing::Values(TempleCase{"TenMinutesToTheNextSpawn", 0.75f, 50, 600, "00:50:00"},
                      TempleCase{"FullStorageShowsAFullBar", 50, 50, 600, ""}),
    testing_support::CaseName());

TEST_F(DetailPopup, TheCameraStaysPutWhileThePopupShows) {
  Enter();
  // Touches are given in pixels, so the resolution is fixed first. The drag then starts at the
  // centre of the screen, 800 by 450, and goes 200 pixels to the left.
  engine::Screen::SetResolution(1600, 900);
  Open(Popup(), Mine("GOLD_MINE"));
  auto* camera = engine::Camera::main()->gameObject();
  EXPECT_TRUE(camera->GetComponent<QV::Building::CameraController>()->isOpenPopup);
  const engine::Vector3 before = camera->transform().position();
  // One whole gesture, a frame per phase: the finger lands, moves and lifts. Ending it also leaves
  // no touch open for the second drag.
  for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended}) {
    engine::Input::FeedTouch({0, phase == engine::TouchPhase::Began ? engine::Vector2{800, 450} : engine::Vector2{600, 450}, {}, phase, 1});
    Step();
  }
  EXPECT_EQ(camera->transform().position(), before);
  Popup()->Hide();
  // The same drag is repeated and must now move the camera. This shows that the gesture is a real
  // pan, so the unmoved camera above was due to the popup.
  for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Moved, engine::TouchPhase::Ended}) {
    engine::Input::FeedTouch({0, phase == engine::TouchPhase::Began ? engine::Vector2{800, 450} : engine::Vector2{600, 450}, {}, phase, 1});
    Step();
  }
  EXPECT_NE(camera->transform().position(), before) << "free again once hidden";
}

}  // namespace
