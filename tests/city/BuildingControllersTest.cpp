// The three kinds of building on the real scene: what each draws from a small record, its
// taps, its harvest and its upgrade task.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/records/CityRecords.h"
#include "city/TaskInfo.h"
#include "city/UI_ActiveMenu.h"
#include "city/UI_ConfirmActive.h"
#include "city/UI_ProgressionCooldown.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/city/CitySceneFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_scene_test::CitySceneTest;
using city_scene_test::FixturePlayer;
using QV::Building::IBuilding;
using QV::Building::UserBuildingFromServer;

// The accepted reply for harvests and for spending alike. Its data are the player's new totals,
// not the amount gained: 15120 gold against the 15,000 the counter shows before.
inline const char* kCollected =
    R"({"status":true,"message":"Collected","data":{"gold":15120,"iron":8200,"wood":9100,"vyre":340}})";

// Tests put a canned reply in place, act on a building of the real scene, then look at the scene
// and at the calls the client recorded. EnterCity fetches the buildings once by itself, so a count
// of 1 means that no resync has followed.
class CityBuildings : public CitySceneTest {
 protected:
  // The buildings reply replaced and one action resync run with it.
  void Resync(const std::vector<UserBuildingFromServer>& buildings) {
    // Replaced before the fetch starts, or the scene would read the earlier record again.
    Reply("get_user_building_info", city_test::BuildingsReply(buildings));
    Scene()->AsyncUserBuildingData();
    RunUntilCalm();
  }
  static std::vector<UserBuildingFromServer> WithGold(int available, int cap) {
    auto players = FixturePlayer();
    // The first record is the gold mine's; the tests below rely on the order of these records by
    // index.
    players[0].available_resource = available;
    players[0].resource_maxcap = cap;
    return players;
  }
  // A tap on a world object, as the pointer hits it through the map camera.
  static void TapWorld(engine::GameObject* go) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(go->transform().position());
    // A tap that hits nothing fails the test, but the assertion leaves only this helper, and the
    // caller runs on.
    ASSERT_NE(engine::Input::ClickWorld({screen.x, screen.y}), nullptr);
  }
};

// ---- the resource buildings' redraw and harvest threshold ----

struct MineCase {
  std::string name;
  // As the server reports it: it may be negative or above the cap.
  int available;
  int cap;
  bool iconShown;
  // The available amount held between 0 and the cap: 1200 of 1000 gives 1000, and -5 gives 0.
  float shownAmount;
  // The collect button turns red once the amount reaches the cap.
  bool red;
  // Goes with the icon: below 50 the harvest returns false without a request.
  bool harvestSends;
};
QV_PRINT_CASE(MineCase, c.name)

class MineRedraws : public CityBuildings, public ::testing::WithParamInterface<MineCase> {};

TEST_P(MineRedraws, ShowTheClampedAmountAndTheIconFromFifty) {
  const MineCase& c = GetParam();
  EnterCity();
  Resync(WithGold(c.available, c.cap));
  auto* mine = Mine("GOLD_MINE");
  auto* icon = mine->UICollectIcon.Get();
  EXPECT_EQ(CollectShown(icon), c.iconShown);
  EXPECT_EQ(mine->BuildingResourceInfo().CurrentAmount, c.shownAmount);
  EXPECT_EQ(icon->collectButton->gameObject()->GetComponent<ui::Image>()->color,
            c.red ? (engine::Color{1, 0, 0, 1}) : engine::Color::white());
  // Set even where no call is expected, so that a harvest sent by mistake would succeed and show
  // up in both checks below.
  Reply("collect_user_resource", kCollected);
  const bool harvested = Await(mine->HarvestBuilding());
  EXPECT_EQ(harvested, c.harvestSends);
  EXPECT_EQ(CallsTo("collect_user_resource"), c.harvestSends ? 1 : 0);
}

// 49 and 50 stand on either side of the harvest threshold. The cap itself already counts as full,
// so 1000 of 1000 is as red as 1200.
INSTANTIATE_TEST_SUITE_P(Table, MineRedraws,
                         ::testing::Values(MineCase{"FortyNine", 49, 1000, false, 49, false, false},
                                           MineCase{"Fifty", 50, 1000, true, 50, false, true},
                                           MineCase{"AboveTheCap", 1200, 1000, true, 1000, true, true},
                                           MineCase{"AtTheCap", 1000, 1000, true, 1000, true, true},
                                           MineCase{"Negative", -5, 1000, false, 0, false, false}),
                         testing_support::CaseName());

// ---- the harvest icon ----

TEST_F(CityBuildings, AnAcceptedHarvestRisesWithTheReportedAmountThenResyncs) {
  EnterCity();
  // More than the cap on purpose: the mine shows 1000, so a label of +1200 can come only from the
  // reported amount.
  Resync(WithGold(1200, 1000));
  auto* icon = Mine("GOLD_MINE")->UICollectIcon.Get();
  Reply("collect_user_resource", kCollected);
  icon->collectButton->Press();
  // IsClick turns true once the server has accepted, not at the press; a refusal leaves it false.
  ASSERT_TRUE(RunUntil([&] { return icon->IsClick; }, 2.0));
  EXPECT_EQ(client->rpcCalls().back().payload, R"({"user_building_id":"ub-GOLD_MINE"})");
  EXPECT_FALSE(icon->contentNode->activeSelf());
  EXPECT_TRUE(icon->amountEarnNode->activeSelf());
  EXPECT_EQ(icon->amountText->text, "+1200") << "the server's amount, not the capped one";
  EXPECT_EQ(Counter("Gold"), "15,120") << "the counter follows the reply's totals";
  // A second tap during the rise does nothing.
  engine::Spawn(icon->OnButtonClick());
  RunFor(0.3);
  // The tap during the rise went through the handler itself, not the button, so the handler has to
  // turn it away.
  EXPECT_EQ(CallsTo("collect_user_resource"), 1);
}

TEST_F(CityBuildings, ATapWhileTheHarvestIsUnansweredSendsNothingMore) {
  EnterCity();
  auto* icon = Mine("GOLD_MINE")->UICollectIcon.Get();
  Reply("collect_user_resource", kCollected);
  // Keeps the request open for 0.3 s, so the second press, one frame after the first, falls before
  // the answer.
  client->DelayRepliesTo("collect_user_resource", 0.3);
  icon->collectButton->Press();
  Step();
  icon->collectButton->Press();
  ASSERT_TRUE(RunUntil([&] { return icon->IsClick; }, 2.0));
  EXPECT_EQ(CallsTo("collect_user_resource"), 1);
}

TEST_F(CityBuildings, ARefusedHarvestShowsTheNoticeAndLeavesTheIconForAnotherTry) {
  EnterCity();
  auto* icon = Mine("GOLD_MINE")->UICollectIcon.Get();
  Reply("collect_user_resource", R"({"status":false,"message":"nothing to collect","data":null})");
  icon->collectButton->Press();
  RunFor(0.5);
  // The server's message is shown with a capital first letter under the title Notice.
  EXPECT_EQ(BoxText(), "Notice / Nothing to collect");
  EXPECT_FALSE(icon->IsClick);
  EXPECT_TRUE(CollectShown(icon));
  EXPECT_EQ(Counter("Gold"), "15,000");
  // The single call is the one made on entering the city.
  EXPECT_EQ(CallsTo("get_user_building_info"), 1) << "no resync after a refusal";
  icon->collectButton->Press();
  RunFor(0.5);
  // The refused request and the new one: the refusal has released the guard against double taps.
  EXPECT_EQ(CallsTo("collect_user_resource"), 2);
}

// The rise: 50 canvas units up over 1 s, and the buildings fetched again only once it ends.
struct RiseTiming {
  std::string name;
  // Seconds per frame; the rise must take as long with few large steps as with many small ones.
  double frame;
};
QV_PRINT_CASE(RiseTiming, c.name)

class HarvestRise : public CityBuildings, public ::testing::WithParamInterface<RiseTiming> {};

TEST_P(HarvestRise, EndsAfterOneSecondWithTheResync) {
  const double frame = GetParam().frame;
  EnterCity();
  auto* icon = Mine("GOLD_MINE")->UICollectIcon.Get();
  Reply("collect_user_resource", kCollected);
  icon->collectButton->Press();
  ASSERT_TRUE(RunUntil([&] { return icon->IsClick; }, 2.0));
  // Taken at the start of the rise, as the reference for its height and for the reset at its end.
  const float startY = icon->amountEarnTransform->anchoredPosition.y;
  // The count before the rise ends, so that the checks below see only fetches made after this
  // point.
  const int fetches = CallsTo("get_user_building_info");
  // 0.9 s is just short of the end and the next 0.2 s goes past it, so the resync is held between
  // the two.
  RunFor(0.9, frame);
  EXPECT_GT(icon->amountEarnTransform->anchoredPosition.y, startY);
  // A large frame must not carry the label past its 50 units.
  EXPECT_LE(icon->amountEarnTransform->anchoredPosition.y, startY + 50);
  EXPECT_EQ(CallsTo("get_user_building_info"), fetches) << "not before the rise ends";
  RunFor(0.2, frame);
  // Lets the fetch that the end of the rise started get its answer before the calls are counted.
  RunUntilCalm();
  EXPECT_EQ(CallsTo("get_user_building_info"), fetches + 1);
  EXPECT_FLOAT_EQ(icon->amountEarnTransform->anchoredPosition.y, startY) << "put back for the next rise";
  EXPECT_FALSE(icon->amountEarnNode->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Frames, HarvestRise,
                         ::testing::Values(RiseTiming{"SixtyFps", 1.0 / 60.0}, RiseTiming{"CoarseSteps", 0.3}),
                         testing_support::CaseName());

TEST_F(CityBuildings, ASceneChangeDuringTheRiseEndsItWithoutACall) {
  EnterCity();
  auto* icon = Mine("GOLD_MINE")->UICollectIcon.Get();
  Reply("collect_user_resource", kCollected);
  icon->collectButton->Press();
  ASSERT_TRUE(RunUntil([&] { return icon->IsClick; }, 2.0));
  // Counts calls of every name, so any request made after the scene change is caught, not only a
  // resync.
  const std::size_t calls = client->rpcCalls().size();
  engine().LoadScene("Start");
  // Twice the length of the rise, enough for a leftover one to finish. The icon belonged to the
  // city scene and is not touched after the load.
  RunFor(2.0);
  EXPECT_EQ(client->rpcCalls().size(), calls);
}

// ---- the elemental buildings ----

TEST_F(CityBuildings, ATempleHarvestsFromOneVyreAndItsRedrawNeverHidesTheIcon) {
  EnterCity();
  // The temples' zone is loaded before their icons and buttons are used.
  Scene()->LoadElementalZone();
  auto players = FixturePlayer();
  // The fifth record is the fire temple's. Its Vyre is a fraction, unlike the mines' whole
  // amounts.
  players[4].available_vyre = 3.7f;
  Resync(players);
  auto* temple = TempleOf("FIRE_TEMPLE");
  auto* icon = temple->UICollectIcon.Get();
  ASSERT_TRUE(CollectShown(icon));
  players[4].available_vyre = 0.99f;
  Resync(players);
  // A mine with too little hides its icon, as the FortyNine case shows; a temple leaves it as it
  // was. The icon can thus be up while a harvest sends nothing.
  EXPECT_TRUE(CollectShown(icon)) << "below the threshold the icon keeps its state";
  EXPECT_FALSE(Await(temple->HarvestBuilding()));
  EXPECT_EQ(CallsTo("collect_user_resource"), 0);

  players[4].available_vyre = 3.7f;
  Resync(players);
  Reply("collect_user_resource", kCollected);
  icon->collectButton->Press();
  ASSERT_TRUE(RunUntil([&] { return icon->IsClick; }, 2.0));
  // Only whole Vyre is announced: 3.7 becomes 3.
  EXPECT_EQ(icon->amountText->text, "+3");
}

TEST_F(CityBuildings, TemplesLookLockedAtEveryLevelAndALockedOneAsksForActivation) {
  for (int level : {4, 5}) {
    // Set before the city is entered, so that the scene is built with this level.
    HeroManager::Instance()->PlayerHero().Level = level;
    EnterCity();
    auto* temple = TempleOf("WATER_TEMPLE");
    // The fixture has no record for the water temple, and neither level unlocks it by itself.
    EXPECT_TRUE(temple->LockState()) << "level " << level;
    EXPECT_TRUE(temple->maskNode->activeSelf());
    EXPECT_FALSE(temple->buildingEffect->activeSelf());
    EXPECT_FALSE(TempleOf("FIRE_TEMPLE")->LockState()) << "an owned temple is active";
  }
  Scene()->LoadElementalZone();
  // The same button leads to one of two popups by state: a locked temple asks for activation, an
  // owned one opens its menu.
  TempleOf("WATER_TEMPLE")->button->Press();
  EXPECT_TRUE(Root()->GetElementalUI<QV::Building::UI_ConfirmActive>()->contentNode->activeSelf());
  TempleOf("FIRE_TEMPLE")->button->Press();
  EXPECT_TRUE(Root()->GetElementalUI<QV::Building::UI_ActiveMenu>()->contentNode->activeSelf());
}

// ---- the warehouse ----

struct WarehouseCase {
  std::string name;
  // When false, the server sends no warehouse record at all and the three caps of the row are not
  // used.
  bool withWarehouse;
  int gold, iron, wood;  // caps
  bool full;
};
QV_PRINT_CASE(WarehouseCase, c.name)

class WarehouseFullIcon : public CityBuildings, public ::testing::WithParamInterface<WarehouseCase> {};

// The caps come from the warehouse's record and the totals from the player, and all three pairs
// have to be full at once.
TEST_P(WarehouseFullIcon, ShowsOnlyWhenAllThreeTotalsReachTheirCaps) {
  const WarehouseCase& c = GetParam();
  auto players = FixturePlayer();
  // Takes out the fixture's own warehouse, the fourth record, so that the one of the case is the
  // only one.
  players.erase(players.begin() + 3);
  if (c.withWarehouse) players.push_back(city_scene_test::Warehouse(c.gold, c.iron, c.wood));
  // In place before EnterCity, because the first fetch happens there.
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  EnterCity();  // totals: 15000 gold, 8200 iron, 9100 wood
  auto* icon = Storage()->UIFullIcon.Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->contentNode->activeSelf(), c.full);
}

// A total equal to its cap counts as full. In TwoOfThreeAtTheirCaps iron and wood are equal to
// theirs, but 15000 gold is below 20000, and that one is enough to hide the icon. Without a record
// the icon shows.
INSTANTIATE_TEST_SUITE_P(
    Table, WarehouseFullIcon,
    ::testing::Values(WarehouseCase{"NoneAtItsCap", true, 20000, 9000, 10000, false},
                      WarehouseCase{"TwoOfThreeAtTheirCaps", true, 20000, 8200, 9100, false},
                      WarehouseCase{"AllThreeAtTheirCaps", true, 15000, 8200, 9100, true},
                      WarehouseCase{"AllThreeAboveTheirCaps", true, 100, 100, 100, true},
                      WarehouseCase{"TheBlankWarehouse", false, 0, 0, 0, true}),
    testing_support::CaseName());

TEST_F(CityBuildings, TheWarehouseNeverHarvestsAndOpensItsMenuOnlyFromItsTappedArea) {
  EnterCity();
  EXPECT_FALSE(Await(Storage()->HarvestBuilding()));
  // Entering the city makes four calls, so a total of four means the harvest added none.
  EXPECT_TRUE(client->rpcCalls().size() == 4u) << "no request";
  // Calls the handler directly with the building's own object, which a real tap on the area would
  // not pass.
  Storage()->PointerClickHandler({Storage()->gameObject()});
  EXPECT_FALSE(LogContains("Message Sent")) << "an object without the tag";
  TapWorld(Find("ResourceZone")->Find("BuildingCityManage/WH/TapArea"));
  EXPECT_TRUE(LogContains("Message Sent"));
  // The menu must also know which building it was opened for, since it is shared by the zone.
  EXPECT_EQ(Root()->GetResourceZoneUI<QV::Building::UI_ActiveMenu>()->ChooseBuilding(), Storage());
}

// ---- taps and activation of a resource building ----

TEST_F(CityBuildings, TappingAnActiveMineAsksForTheMenuAndAnInactiveOneForActivation) {
  auto players = FixturePlayer();
  players.erase(players.begin() + 1);  // no iron mine yet
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  EnterCity();
  // Without a record the mine is inactive, and a tap brings up the activation popup instead of the
  // menu.
  TapWorld(Mine("IRON_MINE")->gameObject());
  EXPECT_TRUE(Root()->GetResourceZoneUI<QV::Building::UI_ConfirmActive>()->contentNode->activeSelf());
  // Has to be checked before the gold mine is tapped, because that tap writes the same line to the
  // log.
  EXPECT_FALSE(LogContains("Message Sent"));
  TapWorld(Mine("GOLD_MINE")->gameObject());
  EXPECT_TRUE(LogContains("Message Sent"));
  EXPECT_EQ(Root()->GetResourceZoneUI<QV::Building::UI_ActiveMenu>()->ChooseBuilding(), Mine("GOLD_MINE"));
}

TEST_F(CityBuildings, AnAcceptedActivationTurnsTheMineActiveOnlyOnceTheResyncHasArrived) {
  auto players = FixturePlayer();
  players.erase(players.begin() + 1);
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  EnterCity();
  auto* iron = Mine("IRON_MINE");
  Reply("spend_user_resource", kCollected);
  // Set only after the city is entered, so it slows down just the resync and opens a gap between
  // the accepted spend and the new record.
  client->DelayRepliesTo("get_user_building_info", 0.3);
  auto activation = iron->ActivateFromPopup();
  activation.Start();
  // The activation finishes on the answer to the spend and does not wait for the delayed resync.
  ASSERT_TRUE(RunUntil([&] { return activation.IsDone(); }, 2.0));
  EXPECT_TRUE(activation.Result());
  // Entering the city made the calls 0 to 3, so index 4 is the first request of the activation.
  EXPECT_EQ(client->rpcCalls()[4].payload, R"({"action": "ACTIVE", "building_code":"IRON_MINE"})");
  EXPECT_TRUE(LogContains("Active building")) << "still inactive when it tells the zone";
  // The accepted spend alone does not change the state; the mine turns active when the resync
  // arrives.
  EXPECT_EQ(iron->BuildingState, BuildingState::UnActive);
  RunUntilCalm();
  EXPECT_EQ(iron->BuildingState, BuildingState::Active);
  EXPECT_FALSE(Root()->GetResourceZoneUI<QV::Building::UI_ActiveMenu>()->IsOpen()) << "the menu does not open by itself";
}

TEST_F(CityBuildings, ARefusedActivationLeavesTheMineInactiveWithoutAResync) {
  EnterCity();
  Reply("spend_user_resource", R"({"status":false,"message":"not enough resources","data":null})");
  auto* iron = Mine("IRON_MINE");
  // The fixture's player owns this mine, so the state is forced after the scene has loaded. A
  // resync would find its record and make it active again, which the last state check would
  // notice.
  iron->BuildingState = BuildingState::UnActive;
  EXPECT_FALSE(Await(iron->ActivateFromPopup()));
  RunUntilCalm();
  EXPECT_EQ(CallsTo("get_user_building_info"), 1);
  EXPECT_EQ(iron->BuildingState, BuildingState::UnActive);
  EXPECT_EQ(BoxText(), "Notice / Not enough resources");
}

// ---- upgrades ----

struct UpgradeSpend {
  std::string name;
  std::string expectedPayload;
};
QV_PRINT_CASE(UpgradeSpend, c.name)

class UpgradeSpends : public CityBuildings, public ::testing::WithParamInterface<UpgradeSpend> {};

TEST_P(UpgradeSpends, SendTheKindsActionWithTheRecordsIdAndCode) {
  EnterCity();
  Reply("spend_user_resource", kCollected);
  // The three lookups return different pointer types, and the conditional operator needs one
  // common type, hence the casts to the interface.
  IBuilding* building = GetParam().name == "Mine"        ? static_cast<IBuilding*>(Mine("GOLD_MINE"))
                        : GetParam().name == "Warehouse" ? static_cast<IBuilding*>(Storage())
                                                         : static_cast<IBuilding*>(TempleOf("FIRE_TEMPLE"));
  // More than a check: it sends the spend request itself and returns whether the server accepted
  // it.
  EXPECT_TRUE(Await(building->CheckEnoughResource()));
  EXPECT_EQ(client->rpcCalls().back().payload, GetParam().expectedPayload);
  // Its four amounts are not read: the building only fetches its record again.
  building->UpgradeBuilding(1, 2, 3, 4);
  RunUntilCalm();
  EXPECT_EQ(Calls().back(), "get_user_building_info");
  // One fetch on entering the city and one from UpgradeBuilding; the accepted spend alone starts
  // none.
  EXPECT_EQ(CallsTo("get_user_building_info"), 2);
}

// A temple sends LVLUP where the mine and the warehouse send UPGRADE; the rest of the payload has
// the same shape for all three.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UpgradeSpends,
    ::testing::Values(
        UpgradeSpend{"Mine", R"({"action":"UPGRADE","user_building_id":"ub-GOLD_MINE","building_code":"GOLD_MINE"})"},
        UpgradeSpend{"Warehouse", R"({"action":"UPGRADE","user_building_id":"ub-WAREHOUSE","building_code":"WAREHOUSE"})"},
        UpgradeSpend{"Temple", R"({"action":"LVLUP","user_building_id":"ub-FIRE_TEMPLE","building_code":"FIRE_TEMPLE"})"}),
    testing_support::CaseName());

struct CountdownTiming {
  std::string name;
  // Seconds per frame. 0.7 does not divide a second evenly, so frames rarely fall on a whole
  // second.
  double frame;
};
QV_PRINT_CASE(CountdownTiming, c.name)

class UpgradeCountdowns : public CityBuildings, public ::testing::WithParamInterface<CountdownTiming> {};

TEST_P(UpgradeCountdowns, ShowTheServersEndAndCountDownOnTheEngineClock) {
  const double frame = GetParam().frame;
  EnterCity();
  auto* mine = Mine("GOLD_MINE");
  auto* countdown = mine->UIProgressionCooldown.Get();
  // The mine and its countdown each have their own clock hook, and both must give the fixture's
  // time, or the seconds left would depend on the machine's clock.
  mine->localNow = [] { return city_test::CityFixture::Now(); };
  countdown->localNow = [] { return city_test::CityFixture::Now(); };
  auto players = FixturePlayer();
  // 3605 s is one hour and five seconds, so five seconds later the text stands at exactly one
  // hour.
  players[0].next_upgrade_time = city_test::CityFixture::SecondsFromNow(3605);
  Resync(players);
  ASSERT_TRUE(countdown->contentNode->activeSelf());
  EXPECT_EQ(countdown->countText->text, "01h 00m 05s");
  RunFor(5.0, frame);
  EXPECT_EQ(countdown->countText->text, "01h 00m 00s");
  // An end already past hides it on the next redraw.
  players[0].next_upgrade_time = city_test::CityFixture::SecondsFromNow(-1);
  Resync(players);
  // The server's end decides here: with a time one second in the past there is nothing left to
  // count.
  EXPECT_FALSE(countdown->contentNode->activeSelf());
}

TEST_P(UpgradeCountdowns, ATaskThatRunsOutEndsTheUpgradeWithAResync) {
  const double frame = GetParam().frame;
  EnterCity();
  auto* mine = Mine("GOLD_MINE");
  // A task of 3 s that starts now, handed over directly, so no upgrade has to be bought first.
  mine->RunUpgradeTask(std::make_shared<QV::Building::TaskInfo>(3, city_test::CityFixture::Now()));
  ASSERT_NE(mine->UpgradeTaskOnRunning(), nullptr);
  // 2.9 s is just before the end and the next 0.2 s crosses it: the only fetch so far is still the
  // one from entering the city.
  RunFor(2.9, frame);
  EXPECT_EQ(CallsTo("get_user_building_info"), 1);
  RunFor(0.2, frame);
  RunUntilCalm();
  EXPECT_EQ(CallsTo("get_user_building_info"), 2);
  // The finished task is let go, so a later upgrade starts with none running.
  EXPECT_EQ(mine->UpgradeTaskOnRunning(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Frames, UpgradeCountdowns,
                         ::testing::Values(CountdownTiming{"SixtyFps", 1.0 / 60.0}, CountdownTiming{"CoarseSteps", 0.7}),
                         testing_support::CaseName());

// The harvest ends the poll that watches the task, even when there is too little Vyre for a
// request. The upgrade then waits for something else to complete it.
TEST_F(CityBuildings, HarvestingATempleStopsItsUpgradesPollSoTheTaskNoLongerEndsByItself) {
  EnterCity();
  auto* temple = TempleOf("FIRE_TEMPLE");
  auto task = std::make_shared<QV::Building::TaskInfo>(2, city_test::CityFixture::Now());
  temple->RunUpgradeTask(task);
  EXPECT_FALSE(Await(temple->HarvestBuilding())) << "0.75 Vyre: nothing sent";
  // Twice the length of the task, so a poll still running would have ended it and fetched again.
  RunFor(4.0);
  EXPECT_EQ(CallsTo("get_user_building_info"), 1);
  EXPECT_EQ(temple->UpgradeTaskOnRunning(), task) << "kept until a skip or a fresh task";
  task->IsTaskCompleted(true);  // as the skip popup does
  RunUntilCalm();
  // Completing the task by hand still reaches the temple, which fetches the buildings and drops
  // the task.
  EXPECT_EQ(CallsTo("get_user_building_info"), 2);
  EXPECT_EQ(temple->UpgradeTaskOnRunning(), nullptr);
}

TEST_F(CityBuildings, AnUpgradeTaskOfABuildingGoneWithItsSceneNeverCallsIt) {
  EnterCity();
  // The test holds its own share of the task, so it outlives the mine that it reports to.
  auto task = std::make_shared<QV::Building::TaskInfo>(2, city_test::CityFixture::Now());
  Mine("GOLD_MINE")->RunUpgradeTask(task);
  engine().LoadScene("Start");
  // One frame for the scene change to take effect before the task is completed.
  Step();
  task->IsTaskCompleted(true);
  RunFor(3.0);
  // Neither the forced completion nor the 3 s after it, longer than the task's own 2 s, leads to
  // another fetch.
  EXPECT_EQ(CallsTo("get_user_building_info"), 1);
}

}  // namespace
