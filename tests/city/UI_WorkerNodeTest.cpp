// The worker panel: which buildings count as upgrading, the two teams' rows and their
// once-a-second redraw on the fake local clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/UI_WorkerNode.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/city/CityFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace city_test;

// Builds buildings whose upgrades end a given number of seconds from the fake now, loads them, and
// reads the panel back through its rows, its count text and its task list. The list is a snapshot:
// it changes when the panel is rebuilt, either by a direct update or by the passes that run while
// the detail popup is open. Tests therefore load first, then update or open the detail, then
// advance the clock.
class WorkerPanel : public CityFixture {
 public:
  // Makes a record for loading, while the overload without arguments reads the panel's list. The
  // expected row fill is 1 - secondsLeft / timeUpgrade, so 50 seconds left of 100 gives 0.5.
  static UserBuildingFromServer Upgrading(BuildingType type, std::string code, long long secondsLeft,
                                          int timeUpgrade = 100) {
    auto b = Building(type, std::move(code));
    b.next_upgrade_time = SecondsFromNow(secondsLeft);
    b.time_upgrade = timeUpgrade;
    return b;
  }
  bool RowShown(int row) const { return worker->listItem[row].node->activeSelf(); }
  std::string RowName(int row) const { return worker->listItem[row].name->text; }
  float RowFill(int row) const { return worker->listItem[row].fillImage->fillAmount(); }
  std::vector<std::string> Upgrading() const {
    std::vector<std::string> codes;
    for (const auto& record : worker->ListTask) codes.push_back(record->BuildingCode);
    return codes;
  }
};

struct CountCase {
  const char* name;
  int upgrading;
  std::string text;
  bool row0, row1, worker2, full;
};
QV_PRINT_CASE(CountCase, c.name)

class WorkerPanelCount : public WorkerPanel, public ::testing::WithParamInterface<CountCase> {};

TEST_P(WorkerPanelCount, CountsTheUpgradesOverTwoTeams) {
  const CountCase& c = GetParam();
  const std::vector<UserBuildingFromServer> all = {Upgrading(BuildingType::RESOURCE_GOLD, "GOLD_MINE", 50),
                                                   Upgrading(BuildingType::ATTACK, "FL", 60),
                                                   Upgrading(BuildingType::WAREHOUSE, "WH", 70)};
  // Takes the first c.upgrading records, so a case may ask for at most three.
  LoadBuildings(std::vector<UserBuildingFromServer>(all.begin(), all.begin() + c.upgrading));
  root->UpdateWorkerNode();
  EXPECT_EQ(worker->amountText->text, c.text);
  EXPECT_EQ(RowShown(0), c.row0);
  EXPECT_EQ(RowShown(1), c.row1);
  EXPECT_EQ(root->IsWorker2(), c.worker2);
  EXPECT_EQ(root->IsWorkerFull(), c.full);
}

// The count is not clamped to the number of teams: three upgrades read 3/2 while two rows are
// shown. IsWorker2 holds from one upgrade on, IsWorkerFull from two.
INSTANTIATE_TEST_SUITE_P(Table, WorkerPanelCount,
                         ::testing::Values(CountCase{"None", 0, "0/2", false, false, false, false},
                                           CountCase{"One", 1, "1/2", true, false, true, false},
                                           CountCase{"Two", 2, "2/2", true, true, true, true},
                                           CountCase{"ThreeHaveTwoRows", 3, "3/2", true, true, true, true}),
                         testing_support::CaseName());

TEST_F(WorkerPanel, OnlyUpgradesEndingLaterCountInKindOrder) {
  // Ends exactly now, and an end equal to the current time no longer counts as running.
  auto ended = Upgrading(BuildingType::RESOURCE_IRON, "IRON_MINE", 0);
  auto idle = Building(BuildingType::RESOURCE_WOOD, "LUMBER");
  LoadBuildings({Upgrading(BuildingType::WAREHOUSE, "WH", 30), Upgrading(BuildingType::ATTACK, "FL", 20),
                 ended, idle, Upgrading(BuildingType::RESOURCE_GOLD, "GOLD_MINE", 10)});
  EXPECT_FALSE(worker->IsWorker2()) << "false before the first rebuild";
  worker->UpdateNode();
  // Loaded as WH, FL, GOLD_MINE, the list comes back with the resource building first and the
  // warehouse last.
  EXPECT_EQ(Upgrading(), (std::vector<std::string>{"GOLD_MINE", "FL", "WH"}));
}

TEST_F(WorkerPanel, OpenRowsRedrawEverySecondAndDropAFinishedUpgrade) {
  LoadBuildings({Upgrading(BuildingType::RESOURCE_GOLD, "GOLD_MINE", 2, 10),
                 Upgrading(BuildingType::ATTACK, "FL", 50, 100)});
  worker->OnDetailClick();
  EXPECT_EQ(RowName(0), "GOLD_MINE name");
  // 2 seconds left of 10 is 1 - 2/10 = 0.8.
  EXPECT_FLOAT_EQ(RowFill(0), 0.8f);
  EXPECT_EQ(RowName(1), "FL name");
  EXPECT_FLOAT_EQ(RowFill(1), 0.5f);

  RunFor(1.0);
  EXPECT_FLOAT_EQ(RowFill(0), 0.9f);
  EXPECT_FLOAT_EQ(RowFill(1), 0.51f);
  RunFor(1.0);
  // The pass that meets the end hides the row and drops the record, but does not yet move FL up.
  // Row 0 stays hidden until the next pass.
  EXPECT_FALSE(RowShown(0)) << "its end reached: the row hides";
  EXPECT_EQ(Upgrading(), (std::vector<std::string>{"FL"}));
  RunFor(1.0);
  EXPECT_TRUE(RowShown(0));
  EXPECT_EQ(RowName(0), "FL name") << "the next pass draws the remaining upgrade in the first row";
  // Three seconds in, 47 of 100 are left: 1 - 0.47.
  EXPECT_FLOAT_EQ(RowFill(0), 0.53f);
}

TEST_F(WorkerPanel, ClosingTheDetailStopsTheRows) {
  LoadBuildings({Upgrading(BuildingType::RESOURCE_GOLD, "GOLD_MINE", 50, 100)});
  worker->OnDetailClick();
  // The same click toggles the popup, so the second one closes it.
  worker->OnDetailClick();
  EXPECT_FALSE(worker->detailPopup->activeSelf());
  RunFor(3.0);
  // A row still being redrawn would read 0.53 by now.
  EXPECT_FLOAT_EQ(RowFill(0), 0.5f) << "no redraw while closed";
}

TEST_F(WorkerPanel, TopLevelUpgradeTimeFillsWithoutNaN) {
  // A total time of 0 would make the fill a division by zero; an empty bar is expected instead.
  LoadBuildings({Upgrading(BuildingType::RESOURCE_GOLD, "GOLD_MINE", 5, 0)});
  worker->OnDetailClick();
  EXPECT_FLOAT_EQ(RowFill(0), 0.0f);
}

}  // namespace
