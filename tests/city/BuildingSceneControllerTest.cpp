// Scene "Building"'s start, its resyncs and its zones, on the real scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/city/CitySceneFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_scene_test::CitySceneTest;
using QV::Building::BuildingType;
using gateway_test::Outcome;
using Ids = std::vector<std::string>;

// The four calls in the order a start sends them. Everything after get_building_info is
// kFullResync again, so a change to the order of the resync has to be made in both lists.
const Ids kStart = {"get_building_info", "get_user_building_info", "get_user_dragons", "get_user_info"};
const Ids kFullResync = {"get_user_building_info", "get_user_dragons", "get_user_info"};

// The first list is taken by value, so extending it leaves kStart and kFullResync untouched, and
// calls can be nested to chain several resyncs.
Ids Concat(Ids a, const Ids& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(CitySceneTest, StartFetchesTheTableThenBuildingsDragonsAndUserInfoAndDrawsTheCity) {
  EnterCity();
  EXPECT_EQ(Calls(), kStart);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Counter("Gold"), "15,000");
  EXPECT_EQ(Counter("Vyre"), "340");
  // The owned buildings are active, the gold mine's 120 is up for harvest, the iron mine's
  // 45 is not.
  EXPECT_EQ(Mine("GOLD_MINE")->BuildingState, BuildingState::Active);
  EXPECT_FALSE(Mine("GOLD_MINE")->lockNode->activeSelf());
  EXPECT_TRUE(CollectShown(Mine("GOLD_MINE")->UICollectIcon.Get()));
  EXPECT_FALSE(CollectShown(Mine("IRON_MINE")->UICollectIcon.Get()));
  EXPECT_EQ(TempleOf("FIRE_TEMPLE")->BuildingState, BuildingState::Active);
  EXPECT_EQ(TempleOf("WATER_TEMPLE")->BuildingState, BuildingState::UnActive);
  ASSERT_NE(Store()->GetBuildingInfoServer(BuildingType::RESOURCE_GOLD, ""), std::nullopt);
}

// What each failing call of the start leaves: the later calls still run (the answers are not
// tested), the store keeps what it had, and the busy overlay comes down.
struct StartFailure {
  std::string name;
  std::string function;
  Outcome outcome;
  // Equal to kStart in each row of the table: one failed call must not shorten the sequence.
  Ids calls;
  bool tableFilled;
  // True stands for the three resource buildings of the fixture's player, false for an empty list.
  bool buildingsLoaded;
  std::string gold;  // the counter after the start
};
QV_PRINT_CASE(StartFailure, c.name)

class CityStartFailures : public CitySceneTest, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(CityStartFailures, LeaveTheStoreAsItWasAndTheOverlayDown) {
  const StartFailure& c = GetParam();
  // The outcome has to be scripted before EnterCity, because the calls it affects are sent during
  // the start.
  Script(c.function, c.outcome);
  EnterCity();
  EXPECT_EQ(Calls(), c.calls);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Store()->GetBuildingInfoServer(BuildingType::RESOURCE_GOLD, "").has_value(), c.tableFilled);
  EXPECT_EQ(Store()->ListResourceUserBuildings().size(), c.buildingsLoaded ? 3u : 0u);
  EXPECT_EQ(Counter("Gold"), c.gold);
  EXPECT_EQ(BoxText(), "") << "a failed fetch of the city tells nobody";
}

// Each row breaks one call, and only what that call supplies goes missing. The gold amount comes
// with get_user_info, so losing the buildings still leaves "15,000" on the counter, while losing
// the user info leaves "0" with the buildings loaded.
INSTANTIATE_TEST_SUITE_P(
    Table, CityStartFailures,
    ::testing::Values(StartFailure{"TableUnreachable", "get_building_info", Outcome::Unreachable, kStart, false, true, "15,000"},
                      StartFailure{"TableMalformed", "get_building_info", Outcome::Malformed, kStart, false, true, "15,000"},
                      StartFailure{"BuildingsUnreachable", "get_user_building_info", Outcome::Unreachable, kStart, true,
                                   false, "15,000"},
                      StartFailure{"BuildingsNull", "get_user_building_info", Outcome::Null, kStart, true, false, "15,000"},
                      StartFailure{"DragonsRefused", "get_user_dragons", Outcome::Refused, kStart, true, true, "15,000"},
                      StartFailure{"UserInfoUnreachable", "get_user_info", Outcome::Unreachable, kStart, true, true, "0"}),
    testing_support::CaseName());

TEST_F(CitySceneTest, AnUnreadableBuildingRecordEndsTheResyncWithALogLineAndTheCityStillStarts) {
  auto players = city_scene_test::FixturePlayer();
  // The reply itself arrives and is well formed; only the date inside the first record cannot be
  // read. That makes this an error while storing the answer, which ends the resync, unlike the
  // failed calls in the table above, after which the sequence goes on.
  players[0].next_upgrade_time = "not a date";
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  EnterCity();
  // The resync stops at the record it cannot read: no dragons, no user info.
  EXPECT_EQ(Calls(), (Ids{"get_building_info", "get_user_building_info"}));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(Store()->ListResourceUserBuildings().empty());
  // The amount would have come with get_user_info, which is never reached here.
  EXPECT_EQ(Counter("Gold"), "0");
  EXPECT_EQ(Mine("GOLD_MINE")->BuildingState, BuildingState::UnActive);
}

TEST_F(CitySceneTest, ACodeWithoutItsBuildingIsLoggedAndTheRestOfTheCityLoads) {
  auto players = city_scene_test::FixturePlayer();
  // The two strays are added to the fixture's own records rather than replacing them, so the
  // checks below can show that a code the scene doesn't know costs only its own building.
  players.push_back(city_scene_test::Resource(BuildingType::RESOURCE_GOLD, "GOLD_MINE_2", 500, 1000));
  players.push_back(city_scene_test::Temple("SHADOW_TEMPLE", 4, 50));
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  EnterCity();
  EXPECT_TRUE(LogContains("Resource zone: no node for building GOLD_MINE_2"));
  EXPECT_TRUE(LogContains("Elemental zone: no building SHADOW_TEMPLE"));
  EXPECT_TRUE(CollectShown(Mine("GOLD_MINE")->UICollectIcon.Get()));
  EXPECT_EQ(TempleOf("FIRE_TEMPLE")->BuildingState, BuildingState::Active);
}

TEST_F(CitySceneTest, AnUnknownKindOfBuildingKeepsTheCityAsTheGatewayCannotReadTheList) {
  EnterCity();
  // Set after EnterCity, so the start has already loaded the normal list. The JSON is valid and
  // its status is true; the kind alone makes it unreadable, and the three stored buildings must
  // stay instead of giving way to an empty list.
  Reply("get_user_building_info", R"({"status":true,"data":[{"building_type":"CASTLE"}]})");
  Scene()->AsyncUserBuildingData();
  RunUntilCalm();
  EXPECT_EQ(Store()->ListResourceUserBuildings().size(), 3u);
  EXPECT_TRUE(CollectShown(Mine("GOLD_MINE")->UICollectIcon.Get()));
}

TEST_F(CitySceneTest, RegainingFocusTwiceRunsTwoFullResyncs) {
  EnterCity();
  engine().SendApplicationFocus(false);
  RunUntilCalm();
  EXPECT_EQ(Calls(), kStart) << "losing focus does nothing";
  engine().SendApplicationFocus(true);
  RunUntilCalm();
  // No loss of focus comes between the two gains, and still each one runs a resync: there is no
  // minimum interval here, as there is for the refresh button. The first resync is run to its end
  // before the second gain, and neither fetches the table again.
  engine().SendApplicationFocus(true);
  RunUntilCalm();
  EXPECT_EQ(Calls(), Concat(Concat(kStart, kFullResync), kFullResync));
}

// The refresh button runs a full resync once the interval (30 s by default) has passed since
// the first frame or the last refresh it ran, counted on the engine's clock.
struct RefreshTiming {
  std::string name;
  double frame;  // seconds
};
QV_PRINT_CASE(RefreshTiming, c.name)

class CityRefreshButton : public CitySceneTest, public ::testing::WithParamInterface<RefreshTiming> {};

TEST_P(CityRefreshButton, RunsOneResyncPerInterval) {
  const double frame = GetParam().frame;
  EnterCity();
  // The start has already fetched the user info once, so the checks count from here. This call
  // belongs to the full resync but not to the one that follows an action, which makes it a fair
  // count of full resyncs.
  const int start = CallsTo("get_user_info");
  // The first frame was a moment ago; the test counts from the press times below.
  Scene()->AsyncClick();
  RunUntilCalm();
  EXPECT_EQ(CallsTo("get_user_info"), start) << "within 30 s of the first frame";
  RunFor(30.0, frame);
  Scene()->AsyncClick();
  RunUntilCalm();
  EXPECT_EQ(CallsTo("get_user_info"), start + 1);
  Scene()->AsyncClick();
  // One coarse step too many would bring this wait to 29.7 s, still short of the interval.
  RunFor(29.0, frame);
  Scene()->AsyncClick();
  RunUntilCalm();
  EXPECT_EQ(CallsTo("get_user_info"), start + 1) << "within 30 s of the last refresh";
  // 29 + 1.5 = 30.5 s since the refresh that ran. The two ignored presses in between must not
  // restart the interval, or this press would come only 1.5 s into a new one and be refused.
  RunFor(1.5, frame);
  Scene()->AsyncClick();
  RunUntilCalm();
  EXPECT_EQ(CallsTo("get_user_info"), start + 2);
}

// Steps of 0.7 s never land on 30 s exactly: 42 of them make 29.4 s and 43 make 30.1 s. The
// interval therefore has to hold by elapsed time and not by a number of frames.
INSTANTIATE_TEST_SUITE_P(Frames, CityRefreshButton,
                         ::testing::Values(RefreshTiming{"SixtyFps", 1.0 / 60.0}, RefreshTiming{"CoarseSteps", 0.7}),
                         testing_support::CaseName());

TEST_F(CitySceneTest, AnActionsResyncRedrawsTheBuildingsButNotTheCountersAndThenRunsItsCallback) {
  EnterCity();
  auto players = city_scene_test::FixturePlayer();
  // The start drew the harvest icon from 120; at 10 it has to disappear, which proves that the new
  // answer reached the mine.
  players[0].available_resource = 10;
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  // Would put 1 on the counter if this resync fetched the user info. Together with the 7 below it
  // tells a fetch from a mere redraw.
  Reply("get_user_info", R"({"gold":1})");
  Store()->GoldAmount->SetValue(7);  // what a counter redraw would show
  int called = 0;
  // The callback writes to a local variable, so the resync has to finish before the test returns;
  // RunUntilCalm sees to that.
  Scene()->AsyncUserBuildingData([&] { ++called; });
  RunUntilCalm();
  EXPECT_EQ(Calls(), Concat(kStart, {"get_user_building_info"}));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(CollectShown(Mine("GOLD_MINE")->UICollectIcon.Get())) << "the mine redrawn from 10";
  EXPECT_EQ(Counter("Gold"), "15,000") << "the counters are not redrawn";
}

TEST_F(CitySceneTest, AFailedActionResyncKeepsTheBuildingsAndStillBringsTheOverlayDown) {
  EnterCity();
  auto players = city_scene_test::FixturePlayer();
  // The second record is broken and the first is readable, so a list replaced record by record
  // would end up cut short. The three buildings counted below show that it isn't.
  players[1].next_upgrade_time = "soon";  // a record the store cannot read
  Reply("get_user_building_info", city_test::BuildingsReply(players));
  int called = 0;
  // The callback doesn't run on failure, so a caller must not leave clean-up to it.
  Scene()->AsyncUserBuildingData([&] { ++called; });
  RunUntilCalm();
  EXPECT_EQ(called, 0) << "an error ends the resync before its callback";
  EXPECT_TRUE(LogContains("AsyncUserBuildingData: "));
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(Store()->ListResourceUserBuildings().size(), 3u);
}

TEST_F(CitySceneTest, ZonesSwitchTheirRootsAndOnlyTheResourceZoneTouchesTheNatureDecoration) {
  EnterCity();
  engine::GameObject* resource = Find("ResourceZone");
  engine::GameObject* elemental = Find("CityCanvas")->Find("ElementalZoneUI/ElementalZone");
  engine::GameObject* nature = Find("NatureResourceZone");
  // Switched off by hand so that both halves of the rule show: the elemental zone must leave it
  // off, and the resource zone must turn it on.
  nature->SetActive(false);
  Scene()->LoadElementalZone();
  EXPECT_FALSE(resource->activeSelf());
  EXPECT_TRUE(elemental->activeSelf());
  EXPECT_FALSE(nature->activeSelf()) << "left as the scene had it";
  Scene()->LoadResourceZone();
  EXPECT_TRUE(resource->activeSelf());
  EXPECT_FALSE(elemental->activeSelf());
  EXPECT_TRUE(nature->activeSelf());
}

}  // namespace
