// The upgrade popup's content per kind of building and state: level lines, gains, times, cost
// lines, the running upgrade's skip countdown, the worker-2 binding and the button rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/TaskInfo.h"
#include "city/UpgradeTimeText.h"
#include "platform/engine/LocalClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/city/CityPopupFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_popup_test::CityPopupTest;
using city_scene_test::FixturePlayer;
using QV::Building::UserBuildingFromServer;

// ---- time texts ----

struct DurationCase {
  const char* name;
  // Both texts treat a negative number as 0.
  long long seconds;
  // The day, hour and minute parts each carry a trailing space and the seconds do not, so a whole
  // hour is "1h " with the space kept.
  const char* duration;
  // Hours are not folded into days and may grow past two digits.
  const char* skip;
};
QV_PRINT_CASE(DurationCase, c.name)

class UpgradeTimeTexts : public ::testing::TestWithParam<DurationCase> {};

// Leaving out zero parts applies to the duration text; the countdown writes hours, minutes and
// seconds even when they are 0.
TEST_P(UpgradeTimeTexts, WriteEachPartOnlyWhenItIsNotZero) {
  EXPECT_EQ(QV::Building::UpgradeDurationText(GetParam().seconds), GetParam().duration);
  EXPECT_EQ(QV::Building::SkipCountdownText(GetParam().seconds), GetParam().skip);
}

// 86400 + 3600 + 61 is one of each part, and its countdown reads 24 + 1 = 25 hours. 360000 seconds
// are 100 hours: 4 days and 4 hours in one text, 100:00:00 in the other.
INSTANTIATE_TEST_SUITE_P(
    Table, UpgradeTimeTexts,
    ::testing::Values(DurationCase{"Zero", 0, "", "Skip 00:00:00"},
                      DurationCase{"OneOfEach", 86400 + 3600 + 61, "1d 1h 1m 1s", "Skip 25:01:01"},
                      DurationCase{"HourOnly", 3600, "1h ", "Skip 01:00:00"},
                      DurationCase{"HourAndAHalf", 5400, "1h 30m ", "Skip 01:30:00"},
                      DurationCase{"HoursMinutesSeconds", 3725, "1h 2m 5s", "Skip 01:02:05"},
                      DurationCase{"HundredHours", 360000, "4d 4h ", "Skip 100:00:00"},
                      DurationCase{"Negative", -5, "", "Skip 00:00:00"}),
    testing_support::CaseName());

// ---- resource buildings ----

struct MineContentCase {
  const char* name;
  int level;
  // 0 means there is no next level: the title and time turn to the Max Level form and the gains
  // disappear, even when the next values are higher.
  int timeUpgrade;
  int rate;
  int nextRate;
  int cap;
  int nextCap;
  // A cost of 0 hides its line; the other lines keep their places.
  int gold, iron, wood;
  const char* title;
  const char* upgradeTime;
  const char* rateLine;
  const char* capacityLine;
  std::vector<bool> costShown;  // lines 0, 1, 2
};
QV_PRINT_CASE(MineContentCase, c.name)

class MineContent : public CityPopupTest, public ::testing::WithParamInterface<MineContentCase> {};

TEST_P(MineContent, ShowsTheLevelStepGainsTimeAndNonZeroCosts) {
  const MineContentCase& c = GetParam();
  auto players = FixturePlayer();
  // A reference into the list, so the edits below reach the records passed to EnterWith. A copy
  // would leave the fixture's values in place.
  UserBuildingFromServer& gold = players[0];
  gold.building_level = c.level;
  gold.time_upgrade = c.timeUpgrade;
  gold.productivity_rate = c.rate;
  gold.next_productivity_rate = c.nextRate;
  gold.resource_maxcap = c.cap;
  gold.next_resource_maxcap = c.nextCap;
  gold.next_gold_cost_upgrade = c.gold;
  gold.next_iron_cost_upgrade = c.iron;
  gold.next_wood_cost_upgrade = c.wood;
  EnterWith(players);
  auto* popup = OpenMine("GOLD_MINE");
  Step();

  EXPECT_TRUE(popup->IsShowContent());
  EXPECT_EQ(TextAt(popup, "Content/Title"), c.title);
  EXPECT_EQ(TextAt(popup, "Content/UpgradeTime"), c.upgradeTime);
  EXPECT_EQ(TextAt(popup, "Content/Rows/Row0/Name"), c.rateLine);
  EXPECT_EQ(TextAt(popup, "Content/Rows/Row1/Name"), c.capacityLine);
  // A resource building fills two rows, and the third, which the warehouse uses, must be hidden.
  EXPECT_FALSE(ShownAt(popup, "Content/Rows/Row2"));
  for (int line = 0; line < 3; ++line)
    EXPECT_EQ(ShownAt(popup, "Content/Costs/Cost" + std::to_string(line)), c.costShown[line]) << "cost line " << line;
  // Amounts here are plain digits, 1500 and not 1,500 as in the top-bar counters.
  if (c.gold > 0) {
    EXPECT_EQ(TextAt(popup, "Content/Costs/Cost0/Amount"), std::to_string(c.gold));
  }
  // Whatever the level, no task runs: the upgrade is offered and the server answers it.
  EXPECT_TRUE(popup->upgradeButton->interactable);
  EXPECT_FALSE(ShownAt(popup, "Content/SkipButton"));
}

// Gains are next minus current: 80 - 60 gives +20 and 1500 - 1000 gives +500. They stop at 0, so a
// next rate of 80 under a current 90 shows +0 and not -10. The highest level has the same rates as
// the first case but drops the brackets altogether.
INSTANTIATE_TEST_SUITE_P(
    Table, MineContent,
    ::testing::Values(
        MineContentCase{"LevelThreeToFour", 3, 5400, 60, 80, 1000, 1500, 1500, 300, 400,
                        "GOLD_MINE name\n<size=60%>Level 3 -> Level 4", "<size=60%>Upgrade Time</size>\n1h 30m ",
                        "Production rate: 60 (+20) per hour", "Gold Capacity: 1000 (+500)", {true, true, true}},
        MineContentCase{"HighestLevel", 9, 0, 60, 80, 1000, 1500, 0, 0, 0, "GOLD_MINE name\n<size=60%>Level 9(Max Level)",
                        "Max Level", "Production rate: 60 per hour", "Gold Capacity: 1000", {false, false, false}},
        MineContentCase{"NextBelowCurrentGainsNothing", 2, 3600, 90, 80, 1000, 900, 1500, 0, 400,
                        "GOLD_MINE name\n<size=60%>Level 2 -> Level 3", "<size=60%>Upgrade Time</size>\n1h ",
                        "Production rate: 90 (+0) per hour", "Gold Capacity: 1000 (+0)", {true, false, true}}),
    testing_support::CaseName());

// ---- the warehouse ----

struct WarehouseCase {
  const char* name;
  int timeUpgrade;
  const char* title;
  const char* upgradeTime;
  const char* goldLine;
  // One flag for all three cost lines, which appear and disappear together here.
  bool costsShown;
};
QV_PRINT_CASE(WarehouseCase, c.name)

class WarehouseContent : public CityPopupTest, public ::testing::WithParamInterface<WarehouseCase> {};

TEST_P(WarehouseContent, ShowsThreeCapacitiesAndItsCostsOnlyBelowTheTop) {
  const WarehouseCase& c = GetParam();
  auto players = FixturePlayer();
  UserBuildingFromServer& warehouse = players[3];
  warehouse.building_level = 2;
  warehouse.time_upgrade = c.timeUpgrade;
  // Against a current gold cap of 20000 this is the +10000 in the first case.
  warehouse.next_store_maxcap_gold = 30000;
  warehouse.next_store_maxcap_iron = 12000;
  warehouse.next_store_maxcap_wood = 6000;  // below the current cap: no gain
  warehouse.next_gold_cost_upgrade = 2500;
  EnterWith(players);
  auto* popup = OpenWarehouse();

  EXPECT_EQ(TextAt(popup, "Content/Title"), c.title);
  EXPECT_EQ(TextAt(popup, "Content/UpgradeTime"), c.upgradeTime);
  EXPECT_EQ(TextAt(popup, "Content/Rows/Row0/Name"), c.goldLine);
  EXPECT_TRUE(ShownAt(popup, "Content/Rows/Row2"));
  // At the top the line has no gain in brackets, so the wood text with its +0 is compared only
  // below it.
  if (c.costsShown) {
    EXPECT_EQ(TextAt(popup, "Content/Rows/Row2/Name"), "Wood Capacity: 8000(+0)");
  }
  for (int line = 0; line < 3; ++line)
    EXPECT_EQ(ShownAt(popup, "Content/Costs/Cost" + std::to_string(line)), c.costsShown) << "cost line " << line;
}

// At the top the warehouse keeps the Upgrade Time heading with nothing after it, where a resource
// building writes Max Level in its place.
INSTANTIATE_TEST_SUITE_P(Table, WarehouseContent,
                         ::testing::Values(WarehouseCase{"BelowTheTop", 7200, "WAREHOUSE name\n<size=60%>Level 2 -> Level 3",
                                                         "<size=60%>Upgrade Time</size>\n2h ",
                                                         "Gold Capacity: 20000(+10000)", true},
                                           WarehouseCase{"AtTheTop", 0, "WAREHOUSE name\n<size=60%>Level 2(Max Level)",
                                                         "<size=60%>Upgrade Time</size>\n", "Gold Capacity: 20000",
                                                         false}),
                         testing_support::CaseName());

// ---- elemental buildings ----

struct TempleCase {
  const char* name;
  int timeUpgrade;
  // Shown out of 20. The next level adds 1 until that limit, and then the gain reads +0.
  int attackBonus;
  const char* attackLine;
  const char* expLine;
  const char* upgradeTime;
  bool costsShown;
};
QV_PRINT_CASE(TempleCase, c.name)

class TempleContent : public CityPopupTest, public ::testing::WithParamInterface<TempleCase> {};

// Unlike the other buildings, the title gives the current level alone, with neither a next level
// nor a Max Level mark.
TEST_P(TempleContent, ShowsTheAttackBonusExperienceAndFourCosts) {
  const TempleCase& c = GetParam();
  auto players = FixturePlayer();
  UserBuildingFromServer& temple = players[4];
  temple.building_level = 3;
  temple.time_upgrade = c.timeUpgrade;
  temple.attack_bonus = c.attackBonus;
  temple.building_exp = 40;
  temple.max_exp = 100;
  temple.exp_get_upgrade = 20;
  temple.upgrade_attack_name = "Fire Fury";
  temple.next_vyre_cost_upgrade = 10;
  temple.user_dragon_id = "d-fire";
  EnterWith(players);
  // The dragons are set before the temple opens, so that the id on the record can be resolved to
  // the leader when the popup is filled.
  SetDragons({city_popup_test::Dragon("d-fire", ::Element::Fire)});
  auto* popup = OpenTemple();

  EXPECT_EQ(TextAt(popup, "Content/Title"), "FIRE_TEMPLE name\n<size=60%>Level 3");
  EXPECT_EQ(TextAt(popup, "Content/SkillLevel"), std::to_string(c.attackBonus) + "/20");
  EXPECT_EQ(TextAt(popup, "Content/SkillName"), "Power of Fire Fury");
  EXPECT_EQ(TextAt(popup, "Content/Rows/Row0/Name"), c.attackLine);
  EXPECT_EQ(TextAt(popup, "Content/Rows/Row1/Name"), c.expLine);
  EXPECT_EQ(TextAt(popup, "Content/UpgradeTime"), c.upgradeTime);
  // The temple hides its costs as one zone and not line by line.
  EXPECT_EQ(ShownAt(popup, "Content/CostZone"), c.costsShown);
  if (c.costsShown) {
    EXPECT_EQ(TextAt(popup, "Content/CostZone/Cost0/Amount"), "10");
  }
  // The recorded leader is the one shown: its marks are up.
  ASSERT_NE(popup->ChooseDragon, nullptr);
  EXPECT_EQ(popup->ChooseDragon->ID, "d-fire");
  EXPECT_TRUE(ShownAt(popup, "Content/BonusMarks/Bonus0"));
  EXPECT_FALSE(ShownAt(popup, "Content/OldFrame"));
}

// A bonus of 5 shows +1, and a full 20 shows +0 but still offers the level-up with its costs. With
// no upgrade time the gains go from both lines: 12 stands alone, and the experience reads 40/100
// without the +20.
INSTANTIATE_TEST_SUITE_P(
    Table, TempleContent,
    ::testing::Values(TempleCase{"CanLevelUp", 7200, 5, "Attack Bonus: 5(+1)", "Exp: 40(+20)/100",
                                 "<size=60%>Upgrade Time</size>\n2h ", true},
                      TempleCase{"FullBonusStillLevelsUp", 7200, 20, "Attack Bonus: 20(+0)", "Exp: 40(+20)/100",
                                 "<size=60%>Upgrade Time</size>\n2h ", true},
                      TempleCase{"HighestLevel", 0, 12, "Attack Bonus: 12", "Exp: 40/100",
                                 "<size=70%>To be updated</size>", false}),
    testing_support::CaseName());

// ---- a running upgrade ----

struct RunningCase {
  const char* name;
  // Seconds from the fake now, and also the expected duration of the task the popup makes.
  long long endsIn;
  const char* skip;
};
QV_PRINT_CASE(RunningCase, c.name)

class RunningUpgrade : public CityPopupTest, public ::testing::WithParamInterface<RunningCase> {};

TEST_P(RunningUpgrade, ShowsTheSkipCountdownAndHandsTheBuildingAFreshTask) {
  EnterWith(FixturePlayer());
  auto* mine = Mine("GOLD_MINE");
  // The server's end on the record in the frame the popup opens, so the time left is exact.
  mine->UserBuildingData->NextUpgradeTime = engine::AddSeconds(city_test::CityFixture::Now(), GetParam().endsIn);
  auto* popup = OpenMine("GOLD_MINE");

  EXPECT_EQ(SkipText(popup), GetParam().skip);
  EXPECT_TRUE(ShownAt(popup, "Content/SkipButton"));
  EXPECT_FALSE(popup->upgradeButton->interactable);
  ASSERT_NE(mine->UpgradeTaskOnRunning(), nullptr);
  // The restored task lasts as long as the time that was left on opening, not the building's full
  // upgrade time.
  EXPECT_EQ(mine->UpgradeTaskOnRunning()->Duration, GetParam().endsIn);
  // The countdown follows the task after every frame.
  RunFor(2.0);
  // Read once and used for both checks, so the text is compared with the same remaining time that
  // was seen to shrink.
  const auto left = mine->UpgradeTaskOnRunning()->CrrDuration();
  EXPECT_LT(left, GetParam().endsIn);
  EXPECT_EQ(SkipText(popup), QV::Building::SkipCountdownText(left));
}

INSTANTIATE_TEST_SUITE_P(Table, RunningUpgrade,
                         ::testing::Values(RunningCase{"AnHourAndMore", 3725, "Skip 01:02:05"},
                                           RunningCase{"HundredHours", 360000, "Skip 100:00:00"}),
                         testing_support::CaseName());

TEST_F(CityPopupTest, AFinishedTaskTurnsTheUpgradeButtonBackOnAndHidesTheSkip) {
  EnterWith(FixturePlayer());
  auto* mine = Mine("GOLD_MINE");
  auto* popup = OpenMine("GOLD_MINE");
  auto task = std::make_shared<QV::Building::TaskInfo>(3, city_test::CityFixture::Now());
  // The task goes straight onto the building while the popup is already open. The popup has to
  // notice it by itself in the next frame, hence the step before the text is read.
  mine->UpgradeTaskOnRunning(task);
  Step();
  EXPECT_EQ(SkipText(popup), "Skip 00:00:03");
  // Completed by hand with its 3 seconds still to run, so the button returns because of the flag
  // and not because the time is over.
  task->IsTaskCompleted(true);
  Step();
  EXPECT_TRUE(popup->upgradeButton->interactable);
  EXPECT_FALSE(ShownAt(popup, "Content/SkipButton"));
}

// ---- the worker-2 binding ----

struct WorkerCase {
  const char* name;
  // At most 2 in the table, which is the number of worker teams.
  int busyTeams;  // other buildings upgrading
  const char* divider;
  int timeUpgrade;
  // The whole number shown in the worker-2 message. -1 is a marker of the test and is never passed
  // to the popup.
  int fee;  // -1: the plain upgrade is bound
};
QV_PRINT_CASE(WorkerCase, c.name)

class Worker2Binding : public CityPopupTest, public ::testing::WithParamInterface<WorkerCase> {};

// The fee is the upgrade's hours over the divider, rounded down: 18000 seconds are 5 hours, so a
// divider of 2 gives 2.5 and shows 2, and 1.5 gives 3.33 and shows 3. 7199 seconds over 2 come to
// just under 1, which leaves no whole fee, and the plain upgrade is bound. The skip fee rounds the
// other way.
TEST_P(Worker2Binding, AsksForTheFeeOnlyWhileExactlyOneTeamIsBusy) {
  const WorkerCase& c = GetParam();
  Reply("get_building_info", city_popup_test::Table(c.divider));
  Reply("spend_user_resource", city_popup_test::kSpent);
  auto players = FixturePlayer();
  players[0].time_upgrade = c.timeUpgrade;
  EnterWith(players);
  // Starts at index 1 because index 0 is the gold mine itself, which has to stay idle for its
  // upgrade button to be usable.
  for (int i = 0; i < c.busyTeams; ++i) players[1 + i].next_upgrade_time = city_test::CityFixture::SecondsFromNow(3600);
  // Has to come before the popup opens, so that the binding is chosen with the busy teams already
  // known.
  Resync(players);
  auto* popup = OpenMine("GOLD_MINE");
  auto* worker2 = Worker2Popup();

  ASSERT_TRUE(popup->upgradeButton->Press());
  RunUntilCalm();
  if (c.fee < 0) {
    EXPECT_FALSE(worker2->IsShowContent());
    EXPECT_EQ(CallsTo("spend_user_resource"), 1);
    // With the plain upgrade bound the press has already sent the spend, and there is no confirm
    // step left to check.
    return;
  }
  EXPECT_TRUE(worker2->IsShowContent());
  EXPECT_EQ(TextAt(worker2, "Content/Message"), QV::Building::UI_ConfirmWorker2::GetMessage(c.fee));
  // Opening the question must not spend anything yet; the request goes out with the confirm below.
  EXPECT_EQ(CallsTo("spend_user_resource"), 0);
  // The confirm starts the upgrade, which hides the worker-2 popup once answered.
  ASSERT_TRUE(ButtonAt(worker2, "Content/ConfirmButton")->Press());
  RunUntilCalm();
  EXPECT_EQ(CallsTo("spend_user_resource"), 1);
  EXPECT_FALSE(worker2->IsShowContent());
}

// The fee is asked for with exactly one busy team. With none busy the first team is free, and with
// both busy the press goes straight to the server, which gives the answer.
INSTANTIATE_TEST_SUITE_P(
    Table, Worker2Binding,
    ::testing::Values(WorkerCase{"OneBusyFeeTwoAndAHalfShowsTwo", 1, "2", 18000, 2},
                      WorkerCase{"OneBusyFractionalDivider", 1, "1.5", 18000, 3},
                      WorkerCase{"OneBusyShorterThanADivider", 1, "2", 7199, -1},
                      WorkerCase{"OneBusyZeroDivider", 1, "0", 18000, -1},
                      WorkerCase{"NoneBusy", 0, "2", 18000, -1}, WorkerCase{"BothBusy", 2, "2", 18000, -1}),
    testing_support::CaseName());

TEST_F(CityPopupTest, AZeroWorkerDividerIsALogLineNotAnUnboundedFee) {
  Reply("get_building_info", city_popup_test::Table("0"));
  auto players = FixturePlayer();
  players[0].time_upgrade = 18000;
  EnterWith(players);
  players[1].next_upgrade_time = city_test::CityFixture::SecondsFromNow(3600);
  Resync(players);
  // Opening the popup is enough for the log line, as the fee is worked out then and not at the
  // press.
  OpenMine("GOLD_MINE");
  EXPECT_TRUE(LogContains("worker-2 fee divider 0 of GOLD_MINE is 0 or below"));
}

TEST_F(CityPopupTest, WorkerTwoConfirmWithoutACallbackLeavesNoAction) {
  EnterWith(FixturePlayer());
  auto* worker2 = Worker2Popup();
  int pressed = 0;
  worker2->SetInfo(4, [&] { ++pressed; });
  // The second call replaces the first callback with none, so a press must neither run the old one
  // nor fail on the empty one.
  worker2->SetInfo(4, nullptr);
  worker2->Show();
  ASSERT_TRUE(ButtonAt(worker2, "Content/ConfirmButton")->Press());
  EXPECT_EQ(pressed, 0);
}

}  // namespace
