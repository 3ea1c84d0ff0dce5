// The upgrade popup's SKIP on the real scene: shown while the building's upgrade runs, it
// opens the zone's skip popup for that building, in both zones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/IBuildingUIManage.h"
#include "city/UI_SkipPopup.h"
#include "city/UI_UpgradePopup.h"
#include "platform/engine/LocalClock.h"
#include "platform/ui/Button.h"
#include "tests/city/CitySceneFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_scene_test::CitySceneTest;
using QV::Building::IBuilding;
using QV::Building::IBuildingUIManage;
using QV::Building::UI_SkipPopup;
using QV::Building::UI_UpgradePopup;

struct SkipCase {
  std::string name;
  bool temple;  // the fire temple in the elemental zone, or the gold mine in the resource zone
};
QV_PRINT_CASE(SkipCase, c.name)

class UpgradePopupSkipButton : public CitySceneTest, public ::testing::WithParamInterface<SkipCase> {};

// An hour of upgrade left on the record, as a read during the upgrade brings it.
template <class Record>
void RunningAnHour(std::shared_ptr<Record>& kept) {
  auto record = std::make_shared<Record>(*kept);
  record->NextUpgradeTime = engine::AddSeconds(city_test::kStart, 3600);
  kept = record;
}

TEST_P(UpgradePopupSkipButton, OpensTheZonesSkipPopupForTheRunningUpgrade) {
  EnterCity();
  IBuilding* building = nullptr;
  IBuildingUIManage* zone = nullptr;
  if (GetParam().temple) {
    RunningAnHour(TempleOf("FIRE_TEMPLE")->UserBuildingData);
    building = TempleOf("FIRE_TEMPLE");
    zone = Root()->ElementalZone();
  } else {
    RunningAnHour(Mine("GOLD_MINE")->UserBuildingData);
    building = Mine("GOLD_MINE");
    zone = Root()->ResourceZone();
  }
  ASSERT_NE(zone, nullptr);
  auto* popup = zone->GetUI<UI_UpgradePopup>();
  auto* skip = zone->GetUI<UI_SkipPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(skip, nullptr);
  popup->localNow = [] { return city_test::kStart; };
  ASSERT_TRUE(UI_UpgradePopup::OpenIn(*zone, *building));
  ASSERT_NE(building->UpgradeTaskOnRunning(), nullptr) << "the popup restores the running upgrade";
  EXPECT_FALSE(skip->IsShowContent());

  ASSERT_TRUE(popup->skipButton->Press());
  EXPECT_TRUE(skip->IsShowContent());
  EXPECT_EQ(skip->ChooseBuilding(), building);
}

INSTANTIATE_TEST_SUITE_P(Zones, UpgradePopupSkipButton,
                         ::testing::Values(SkipCase{"GoldMine", false}, SkipCase{"FireTemple", true}),
                         testing_support::CaseName());

}  // namespace
