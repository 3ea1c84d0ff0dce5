// The dev server's city upgrades on its shipped fixtures and a clock of the test's own: an
// upgrade taken holds a worker team until its end, reads show that end while it runs and the
// building one level up once the clock reaches it, a skip ends it at once for its fee, and a
// third upgrade waits for a team. The fixture's own end times lie in the past of the test's
// clock and are no upgrade.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

namespace json = boost::json;
using std::chrono::seconds;
using std::chrono::system_clock;

// 2027-01-10T08:00:00Z, after every end time in the fixtures.
const system_clock::time_point kStart = system_clock::from_time_t(1799568000);

struct TestClock {
  std::shared_ptr<std::atomic<std::int64_t>> elapsed = std::make_shared<std::atomic<std::int64_t>>(0);
  void Set(std::int64_t secondsFromStart) const { elapsed->store(secondsFromStart); }
};

devserver::DevServer::Options WithClock(const TestClock& clock) {
  devserver::DevServer::Options options = TestOptions();
  options.clock = [elapsed = clock.elapsed] { return kStart + seconds(elapsed->load()); };
  return options;
}

// The fixture player's buildings (user building ids) and what upgrading them costs:
//   ub-101 GOLD_MINE   level 2, 3600 s, 1500 gold 300 iron 400 wood 5 Vyre; skip divider 4, worker-2 2
//   ub-102 FIRE_TEMPLE level 3, 7200 s, 10 Vyre; skip divider 3, worker-2 1.5 (a fee of 1 Vyre)
//   ub-103 IRON_MINE   level 1, 1800 s, 3 Vyre; worker-2 2 (no fee: the divider buys more than 1800 s)
//   ub-104 LUMBER_MILL level 3, 5400 s, 8 Vyre; the fixture's end is past
// The player holds 340 Vyre.
struct Step {
  std::int64_t at;         // seconds on the test's clock
  const char* action;      // "UPGRADE", "LVLUP", "TIMESKIP", "ACTIVE", or "read"
  const char* building;    // the user building id; for ACTIVE the building code
  const char* refusal;     // nullptr: taken
  double vyreAfter = -1;   // the Vyre total a taken spend answers; -1: not checked
};

struct Shown {
  std::int64_t level;
  std::int64_t endsAt;  // seconds on the test's clock; -1: no end of upgrade
};

struct UpgradeCase {
  const char* name;
  std::vector<Step> steps;
  std::int64_t readAt;
  std::map<std::string, Shown> shown;  // by user building id, as the read at readAt answers them
};
QV_PRINT_CASE(UpgradeCase, c.name)

class CityUpgradeServer : public DevServerFixture {
 protected:
  CityUpgradeServer() : CityUpgradeServer(TestClock{}) {}
  explicit CityUpgradeServer(TestClock clock) : DevServerFixture(WithClock(clock)), clock_(clock) {}

  json::object Reply(const std::string& functionId, const std::optional<std::string>& payload) {
    const HttpResult result = Call(user_, functionId, payload);
    EXPECT_EQ(result.status, 200u) << functionId << ": " << result.body;
    const json::value record = result.json();
    if (!record.is_object()) return {};
    const json::value reply = json::parse(Text(record.as_object(), "payload"));
    return reply.is_object() ? reply.as_object() : json::object{};
  }
  json::object Spend(const std::string& action, const std::string& building) {
    json::object request{{"action", action}};
    request[action == "ACTIVE" ? "building_code" : "user_building_id"] = building;
    return Reply("spend_user_resource", json::serialize(request));
  }
  std::map<std::string, json::object> Buildings() {
    std::map<std::string, json::object> byId;
    const json::object reply = Reply("get_user_building_info", std::nullopt);
    for (const json::value& building : reply.at("data").as_array())
      byId[std::string(building.at("user_building_id").as_string())] = building.as_object();
    return byId;
  }

  TestClock clock_;
  SignedIn user_ = SignInDevice("device-city-upgrades", "Builder");
};

class DevServerCityUpgrades : public CityUpgradeServer, public ::testing::WithParamInterface<UpgradeCase> {};

std::string WireAt(std::int64_t at) {
  const std::time_t time = system_clock::to_time_t(kStart + seconds(at));
  std::tm utc{};
  gmtime_r(&time, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
  return text;
}

TEST_P(DevServerCityUpgrades, EachUpgradeHoldsAWorkerUntilItsEndOrItsSkip) {
  const UpgradeCase& c = GetParam();
  for (const Step& step : c.steps) {
    SCOPED_TRACE(std::string(step.action) + " " + step.building + " at " + std::to_string(step.at));
    clock_.Set(step.at);
    if (std::string(step.action) == "read") {
      (void)Buildings();
      continue;
    }
    const json::object reply = Spend(step.action, step.building);
    ASSERT_TRUE(reply.contains("status")) << json::serialize(reply);
    if (step.refusal != nullptr) {
      EXPECT_FALSE(reply.at("status").as_bool());
      EXPECT_EQ(Text(reply, "message"), step.refusal);
    } else {
      EXPECT_TRUE(reply.at("status").as_bool()) << Text(reply, "message");
      if (step.vyreAfter >= 0) {
        EXPECT_DOUBLE_EQ(reply.at("data").at("vyre").to_number<double>(), step.vyreAfter);
      }
    }
  }
  clock_.Set(c.readAt);
  const std::map<std::string, json::object> buildings = Buildings();
  for (const auto& [id, shown] : c.shown) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(buildings.contains(id));
    const json::object& building = buildings.at(id);
    EXPECT_EQ(building.at("building_level").to_number<std::int64_t>(), shown.level);
    EXPECT_EQ(Text(building, "next_upgrade_time"), shown.endsAt < 0 ? "" : WireAt(shown.endsAt));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DevServerCityUpgrades,
    ::testing::Values(
        UpgradeCase{"TakenShowsItsEnd", {{0, "UPGRADE", "ub-101", nullptr, 335}}, 0, {{"ub-101", {2, 3600}}}},
        UpgradeCase{"RunningUntilTheSecondBeforeItsEnd",
                    {{10, "UPGRADE", "ub-101", nullptr}, {20, "UPGRADE", "ub-101", "an upgrade is already running"}},
                    3609,
                    {{"ub-101", {2, 3610}}}},
        UpgradeCase{"EndedAtItsEndOneLevelUp", {{10, "UPGRADE", "ub-101", nullptr}}, 3610, {{"ub-101", {3, -1}}}},
        // The building upgrades again once its team is free; the first worker is free, so no fee.
        UpgradeCase{"EndedFreesItsWorker",
                    {{0, "UPGRADE", "ub-101", nullptr, 335}, {3600, "UPGRADE", "ub-102", nullptr, 325},
                     {3600, "UPGRADE", "ub-101", nullptr, 320}},
                    3600,
                    {{"ub-101", {3, 7200}}, {"ub-102", {3, 10800}}}},
        // 3540 s left, one Vyre per four hours: a fee of 1.
        UpgradeCase{"SkipEndsItAtOnceForItsFee",
                    {{0, "UPGRADE", "ub-101", nullptr, 335}, {60, "TIMESKIP", "ub-101", nullptr, 334}},
                    60,
                    {{"ub-101", {3, -1}}}},
        UpgradeCase{"SkipIsFreeInItsLastTenMinutes",
                    {{0, "UPGRADE", "ub-101", nullptr, 335}, {3000, "TIMESKIP", "ub-101", nullptr, 335}},
                    3000,
                    {{"ub-101", {3, -1}}}},
        UpgradeCase{"SkipWithoutAnUpgradeIsRefused",
                    {{0, "TIMESKIP", "ub-101", "no upgrade is running"},
                     {0, "UPGRADE", "ub-101", nullptr},
                     {3600, "TIMESKIP", "ub-101", "no upgrade is running"}},
                    3600,
                    {{"ub-101", {3, -1}}}},
        // The second team's fee (7200 s over 1.5 hours a Vyre: 1) with the temple's 10 Vyre.
        UpgradeCase{"TwoUpgradesOnTwoWorkers",
                    {{0, "UPGRADE", "ub-101", nullptr, 335}, {5, "LVLUP", "ub-102", nullptr, 324}},
                    3600,
                    {{"ub-101", {3, -1}}, {"ub-102", {3, 7205}}}},
        UpgradeCase{"AThirdWaitsForAFreeWorker",
                    {{0, "UPGRADE", "ub-101", nullptr, 335},
                     {0, "LVLUP", "ub-102", nullptr, 324},
                     {10, "UPGRADE", "ub-103", "both worker teams are busy"},
                     {3600, "UPGRADE", "ub-103", nullptr, 321}},
                    3600,
                    {{"ub-101", {3, -1}}, {"ub-103", {1, 5400}}}},
        UpgradeCase{"AFixtureEndInThePastIsNoUpgrade",
                    {{0, "UPGRADE", "ub-104", nullptr, 332}},
                    0,
                    {{"ub-104", {3, 5400}}}},
        UpgradeCase{"AnUnknownBuildingIsRefused", {{0, "UPGRADE", "ub-999", "building not found"}}, 0, {}}),
    testing_support::CaseName());

// A temple the player did not have: its activation makes it at level 1, and its level-up
// announces itself on the read after its end, once.
TEST_F(CityUpgradeServer, AnActivatedTempleLevelsUpAndTheReadAfterItsEndFlagsItOnce) {
  const json::object activated = Spend("ACTIVE", "WATER_TEMPLE");
  ASSERT_TRUE(activated.at("status").as_bool()) << Text(activated, "message");
  EXPECT_DOUBLE_EQ(activated.at("data").at("vyre").to_number<double>(), 320.0) << "the table's 20 Vyre";
  std::map<std::string, json::object> buildings = Buildings();
  ASSERT_TRUE(buildings.contains("ub-water_temple"));
  EXPECT_EQ(Text(buildings.at("ub-water_temple"), "building_code"), "WATER_TEMPLE");
  EXPECT_EQ(Text(buildings.at("ub-water_temple"), "status"), "ACTIVE");
  EXPECT_EQ(buildings.at("ub-water_temple").at("building_level").to_number<std::int64_t>(), 1);
  EXPECT_EQ(Text(Spend("ACTIVE", "NO_SUCH_TEMPLE"), "message"), "building not found");

  ASSERT_TRUE(Spend("LVLUP", "ub-water_temple").at("status").as_bool());
  clock_.Set(7199);
  EXPECT_FALSE(Buildings().at("ub-water_temple").at("is_lvl_up").as_bool());
  clock_.Set(7200);
  buildings = Buildings();
  EXPECT_EQ(buildings.at("ub-water_temple").at("building_level").to_number<std::int64_t>(), 2);
  EXPECT_TRUE(buildings.at("ub-water_temple").at("is_lvl_up").as_bool());
  EXPECT_FALSE(Buildings().at("ub-water_temple").at("is_lvl_up").as_bool()) << "told once";
  EXPECT_TRUE(Buildings().at("ub-102").at("is_lvl_up").as_bool()) << "the fixture's flag stays as it is";
}

TEST(DevServerClock, WithoutOneTheServerCountsOnTheSystemClock) {
  const devserver::DevServer server(TestOptions());
  const auto before = system_clock::now();
  const auto now = server.clock()();
  EXPECT_GE(now, before);
  EXPECT_LE(now, system_clock::now());
}

}  // namespace
}  // namespace devserver_test
