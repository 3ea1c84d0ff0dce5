// The city store against the scripted gateway: what each server reply does to the store, to
// the top-bar counters and to the player's screen.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "backend/records/CityEnums.h"
#include "backend/records/CityRecords.h"
#include "backend/records/PlayerEnums.h"
#include "city/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "platform/ui/Text.h"
#include "tests/city/CityFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace city_test;
using gateway_test::Outcome;
using QV::Building::GameData;
using QV::Building::SpendAction;

// Sums the store up in short texts, so that one comparison covers the whole state and a failure
// prints all of it.
class CityStore : public CityFixture {
 public:
  // The four totals as "vyre,gold,iron,wood".
  std::string Totals() const {
    // The cast drops fractions: 2.9 would read as 2, so a test that cares about a fraction must
    // compare CurrentAmount itself.
    auto amount = [&](ResourceType type) {
      return std::to_string(static_cast<int>(store->GetResourceInfo(type)->CurrentAmount));
    };
    return amount(ResourceType::Vyre) + "," + amount(ResourceType::Gold) + "," + amount(ResourceType::Iron) +
           "," + amount(ResourceType::Wood);
  }
  // The codes of the store's lists as "resource codes | elemental codes | warehouse code".
  std::string Lists() const {
    // Each resource code ends with a space and each elemental one starts with it, so an empty list
    // leaves a single space: one mine, no temple and warehouse WH2 give "GOLD_MINE | | WH2".
    std::string out;
    for (const auto& r : store->ListResourceUserBuildings()) out += r->BuildingCode + " ";
    out += "|";
    for (const auto& e : store->ListElementalUserBuildings()) out += " " + e->BuildingCode;
    // Needs no null check, because the store holds a blank warehouse record before the first sync.
    return out + " | " + store->GetStorageUserBuildingData()->BuildingCode;
  }
};

// ---- spend and harvest: the reply's totals, the Notice box, or silence ----

struct ActionCase {
  const char* name;
  // Both the function whose answer is scripted and the key by which Run picks the store's method.
  const char* functionId;
  Outcome outcome;
  std::string reply;
  // What the store's task returns; it also decides which counter text is expected.
  bool answer;
  std::string totals;  // vyre,gold,iron,wood afterwards (each starts at 0)
  std::string box;
  // When empty, the test demands that no "Spend Action" line was logged at all.
  std::string logLine;
};
QV_PRINT_CASE(ActionCase, c.name)

const std::string kAccepted =
    R"({"status":true,"message":"","data":{"gold":13620.0,"iron":7900,"wood":8700,"vyre":335}})";
// Starts in lower case on purpose of the comparison: the log is expected to keep the text as sent,
// while the box shows it with a capital, "Not enough gold. Try later".
const std::string kRefused = R"({"status":false,"message":"not enough gold. Try later","data":null})";
const std::string kRefusedSilently = R"({"status":false,"message":"","data":null})";

class CityStoreActions : public CityStore, public ::testing::WithParamInterface<ActionCase> {
 public:
  // Any id other than the harvest's runs a spend, so a case for a third function needs its own
  // branch here.
  bool Run(const char* functionId) {
    if (std::string(functionId) == "collect_user_resource") return Await(store->CollectUserResource("ub-1"));
    return Await(store->SpendUserResource(SpendAction::UPGRADE, "ub-1", "GOLD_MINE"));
  }
};

// Runs one scripted action from a fresh store and checks the four places it can show: the returned
// answer, the totals, the box and the log. The counter is checked last.
TEST_P(CityStoreActions, ReplySetsTheTotalsOrTellsThePlayer) {
  const ActionCase& c = GetParam();
  Script(c.functionId, c.outcome, c.reply);
  EXPECT_EQ(Run(c.functionId), c.answer);
  EXPECT_EQ(Totals(), c.totals);
  EXPECT_EQ(Box(), c.box);
  if (c.logLine.empty()) {
    EXPECT_FALSE(LogContains("Spend Action"));
  } else {
    // Harvest failures are expected under the same "Spend Action" prefix as spends.
    EXPECT_TRUE(LogContains(c.logLine)) << c.logLine;
  }
  // The counters read the store's totals only when the server accepted.
  EXPECT_EQ(Counter(ResourceType::Gold)->resourceText->text, c.answer ? "13,620" : "");
}

// The totals follow the order of Totals(), not of the reply: gold 13620, iron 7900, wood 8700 and
// vyre 335 become "335,13620,7900,8700". A failure shows a box only if the server sent a message;
// an unreachable server, a refused call, a null and a malformed reply are only logged.
INSTANTIATE_TEST_SUITE_P(
    Table, CityStoreActions,
    ::testing::Values(ActionCase{"SpendAccepted", "spend_user_resource", Outcome::Reply, kAccepted, true,
                                 "335,13620,7900,8700", "", ""},
                      ActionCase{"SpendRefusedWithAMessage", "spend_user_resource", Outcome::Reply, kRefused,
                                 false, "0,0,0,0", "Notice / Not enough gold. Try later",
                                 "Spend Action: not enough gold. Try later"},
                      ActionCase{"SpendRefusedWithoutAMessage", "spend_user_resource", Outcome::Reply,
                                 kRefusedSilently, false, "0,0,0,0", "",
                                 "Spend Action: no answer from the server"},
                      ActionCase{"SpendUnreachable", "spend_user_resource", Outcome::Unreachable, "", false,
                                 "0,0,0,0", "", "Spend Action: no answer from the server"},
                      ActionCase{"SpendRefusedByTheBackend", "spend_user_resource", Outcome::Refused, "",
                                 false, "0,0,0,0", "", "Spend Action: no answer from the server"},
                      ActionCase{"SpendNull", "spend_user_resource", Outcome::Null, "", false, "0,0,0,0", "",
                                 "Spend Action: no answer from the server"},
                      ActionCase{"HarvestAccepted", "collect_user_resource", Outcome::Reply, kAccepted, true,
                                 "335,13620,7900,8700", "", ""},
                      ActionCase{"HarvestRefusedWithAMessage", "collect_user_resource", Outcome::Reply,
                                 kRefused, false, "0,0,0,0", "Notice / Not enough gold. Try later",
                                 "Spend Action: not enough gold. Try later"},
                      ActionCase{"HarvestUnreachable", "collect_user_resource", Outcome::Unreachable, "",
                                 false, "0,0,0,0", "", "Spend Action: no answer from the server"},
                      ActionCase{"HarvestMalformed", "collect_user_resource", Outcome::Malformed, "", false,
                                 "0,0,0,0", "", "Spend Action: no answer from the server"}),
    testing_support::CaseName());

TEST_F(CityStore, AcceptedActionSetsTheTotalsTheCountersAlreadyHold) {
  // Small amounts that differ from zero and from kAccepted, so the later change cannot be mistaken
  // for the starting state.
  Reply("get_user_info", R"({"vyre":1,"gold":2,"iron":3,"wood":4})");
  ASSERT_TRUE(Await(store->SyncUserInfo()));
  // Hands the store's current records to the counters; the test then checks that both sides still
  // share the wood record after the spend.
  root->UpdateResourceNode();
  const auto heldByTheCounter = Counter(ResourceType::Wood)->ResourceInfo;
  Reply("spend_user_resource", kAccepted);
  ASSERT_TRUE(Await(store->SpendUserResource(SpendAction::ACTIVE, "", "LUMBER")));
  EXPECT_EQ(heldByTheCounter, store->WoodAmount) << "set in place, not replaced";
  // Starting from 4 wood, the counter shows 8,700 and not 8,704: the reply carries the new total,
  // not an amount to add.
  EXPECT_EQ(Counter(ResourceType::Wood)->resourceText->text, "8,700");
}

// ---- user info: four new totals ----

TEST_F(CityStore, TotalsExistFromTheStartAtZero) {
  EXPECT_EQ(Totals(), "0,0,0,0");
  for (ResourceType type : {ResourceType::Vyre, ResourceType::Gold, ResourceType::Iron, ResourceType::Wood}) {
    EXPECT_EQ(store->GetResourceInfo(type)->ResourceType, type);
  }
  // A value outside the four resources gives null, not a blank record, so a caller with an
  // unchecked type must test the result.
  EXPECT_EQ(store->GetResourceInfo(static_cast<ResourceType>(9)), nullptr);
}

TEST_F(CityStore, UserInfoReplacesTheTotalsAndAFailureKeepsThem) {
  Reply("get_user_info", R"({"vyre":12,"gold":13620,"iron":7900,"wood":8700})");
  // Kept to compare identity. A user info sync puts new records into the store, whereas an
  // accepted spend writes into the existing ones, so a pointer taken before the sync no longer
  // names the store's record.
  const auto before = store->VyreAmount;
  ASSERT_TRUE(Await(store->SyncUserInfo()));
  EXPECT_NE(store->VyreAmount, before) << "a new record";
  EXPECT_FLOAT_EQ(store->VyreAmount->CurrentAmount, 12.0f);
  EXPECT_EQ(Totals(), "12,13620,7900,8700");

  // Runs after a good sync, so that kept totals differ from the zeros of a fresh or cleared store.
  for (Outcome failure : {Outcome::Null, Outcome::Unreachable, Outcome::Malformed}) {
    Script("get_user_info", failure);
    EXPECT_FALSE(Await(store->SyncUserInfo()));
    EXPECT_EQ(Totals(), "12,13620,7900,8700");
  }
}

// ---- the buildings ----

TEST_F(CityStore, BuildingsAreSplitByKindInServerOrder) {
  auto gold = Building(BuildingType::RESOURCE_GOLD, "GOLD_MINE");
  gold.available_resource = 120;
  gold.resource_maxcap = 1000;
  gold.productivity_rate = 60;
  gold.next_vyre_cost_upgrade = 5;
  gold.next_upgrade_time = "2026-03-02T00:10:00";
  auto fire = Building(BuildingType::ATTACK, "FL");
  fire.vyre_token_maxcap = 30;
  fire.available_vyre = 2.5f;
  fire.user_dragon_id = "d-9";
  auto warehouse = Building(BuildingType::WAREHOUSE, "WH");
  warehouse.store_maxcap_gold = 20000;
  auto iron = Building(BuildingType::RESOURCE_IRON, "IRON_MINE");  // "available_resource" absent: 0
  // The kinds are mixed on purpose of the order check: gold and iron stand first and last with a
  // temple and the warehouse between them, and must still come out as gold, then iron.
  LoadBuildings({gold, fire, warehouse, iron});

  EXPECT_EQ(Lists(), "GOLD_MINE IRON_MINE | FL | WH");
  const auto& mine = *store->ListResourceUserBuildings()[0];
  EXPECT_EQ(mine.BuildingType, BuildingType::RESOURCE_GOLD);
  EXPECT_EQ(mine.AvailableResource, 120);
  EXPECT_EQ(mine.ResourceMaxCap, 1000);
  EXPECT_FLOAT_EQ(mine.ProductivityRate, 60.0f);
  EXPECT_FLOAT_EQ(mine.NextVyreCostUpgrade, 5.0f);
  // Twenty minutes after kStart and past midnight; the text's fields are expected unchanged, with
  // no shift between time zones.
  EXPECT_EQ(mine.NextUpgradeTime, (engine::LocalDateTime{2026, 3, 2, 0, 10, 0}));
  EXPECT_EQ(mine.NextSpawnTime, (engine::LocalDateTime{2026, 3, 2, 6, 0, 0}));
  // An absent amount reads as 0, and the 120 of the mine before it does not carry over.
  EXPECT_EQ(store->ListResourceUserBuildings()[1]->AvailableResource, 0);
  const auto& element = *store->ListElementalUserBuildings()[0];
  EXPECT_EQ(element.BuildingType, BuildingType::ATTACK);
  EXPECT_FLOAT_EQ(element.VyreTokenMaxCap, 30.0f);
  EXPECT_FLOAT_EQ(element.AvailableVyre, 2.5f);
  EXPECT_EQ(element.UserDragonId, "d-9");
  EXPECT_FALSE(element.NextUpgradeTime.has_value()) << "an empty end time: no upgrade runs";
  EXPECT_EQ(store->GetStorageUserBuildingData()->StoreMaxCapGold, 20000);
}

// Writes the records as raw text so that the end time can be a real JSON null. Three kinds with
// two endings each make six records: two resource buildings, two temples and two warehouses.
TEST_F(CityStore, NullOrEmptyUpgradeEndMeansNoUpgradeInEveryKind) {
  std::string records;
  for (const char* type : {"RESOURCE_GOLD", "ATTACK", "WAREHOUSE"}) {
    for (const char* end : {"null", "\"\""}) {
      if (!records.empty()) records += ",";
      // The spawn time has to be a valid date in every record, since an unreadable one makes the
      // whole sync throw.
      records += std::string(R"({"building_type":")") + type + R"(","building_code":")" + type +
                 R"(","next_spawn_time":"2026-03-02T06:00:00","next_upgrade_time":)" + end + "}";
    }
  }
  Reply("get_user_building_info", R"({"status":true,"message":"","data":[)" + records + "]}");
  ASSERT_TRUE(Await(store->SyncUserBuildingData()));
  ASSERT_EQ(store->ListResourceUserBuildings().size(), 2u);
  ASSERT_EQ(store->ListElementalUserBuildings().size(), 2u);
  for (const auto& r : store->ListResourceUserBuildings()) EXPECT_FALSE(r->NextUpgradeTime.has_value());
  for (const auto& e : store->ListElementalUserBuildings()) EXPECT_FALSE(e->NextUpgradeTime.has_value());
  // Only one warehouse is kept, so this checks the later record, with the empty text; the null one
  // before it has to be read without failing the sync.
  EXPECT_FALSE(store->GetStorageUserBuildingData()->NextUpgradeTime.has_value());
}

TEST_F(CityStore, WarehouseStaysWithoutOneAndTheLastOfSeveralWins) {
  EXPECT_EQ(store->GetStorageUserBuildingData()->StoreMaxCapGold, 0) << "a blank record at first";
  auto first = Building(BuildingType::WAREHOUSE, "WH");
  first.store_maxcap_gold = 100;
  auto second = Building(BuildingType::WAREHOUSE, "WH2");
  second.store_maxcap_gold = 200;
  LoadBuildings({first, second});
  // 200 and not 300 or 100: a second warehouse replaces the first, and the caps are not added up.
  EXPECT_EQ(store->GetStorageUserBuildingData()->StoreMaxCapGold, 200);

  // The resource list is replaced by each sync, but a reply without a warehouse leaves the former
  // warehouse record in place.
  LoadBuildings({Building(BuildingType::RESOURCE_GOLD, "GOLD_MINE")});
  EXPECT_EQ(Lists(), "GOLD_MINE | | WH2");
}

// The bad record stands between two good ones, so a sync that stored records while still reading
// them would leave IRON_MINE behind. The lists must change only once the whole reply has been
// read.
TEST_F(CityStore, BadRecordInTheMiddleLeavesTheCityAsItWas) {
  LoadBuildings({Building(BuildingType::RESOURCE_GOLD, "GOLD_MINE"), Building(BuildingType::ATTACK, "FL"),
                 Building(BuildingType::WAREHOUSE, "WH")});
  const std::string before = Lists();

  // No date at all, and a date the clock cannot hold (the fuzzer's: it overflowed on the way
  // to a time point).
  for (const char* when : {"tomorrow", "1013-12-26T11:00:00.000Z"}) {
    auto bad = Building(BuildingType::ATTACK, "WT");
    bad.next_spawn_time = when;
    Reply("get_user_building_info", BuildingsReply({Building(BuildingType::RESOURCE_IRON, "IRON_MINE"), bad,
                                                    Building(BuildingType::WAREHOUSE, "WH_NEW")}));
    auto sync = store->SyncUserBuildingData();
    // Started and polled by hand so that the sync's exception comes out at Result(), where the
    // test expects it, and not in the middle of a wait.
    sync.Start();
    ASSERT_TRUE(RunUntil([&] { return sync.IsDone(); }, 2.0));
    EXPECT_THROW(sync.Result(), std::invalid_argument) << when;
    // Checked for each date, so the second round also starts from the untouched city.
    EXPECT_EQ(Lists(), before) << when;
  }
}

TEST_F(CityStore, FailedBuildingsFetchChangesNothing) {
  LoadBuildings(
      {Building(BuildingType::RESOURCE_GOLD, "GOLD_MINE"), Building(BuildingType::WAREHOUSE, "WH")});
  const std::string before = Lists();
  // Each failure must answer false without an exception, unlike a well-formed reply with an
  // unreadable date, which throws.
  for (Outcome failure : {Outcome::Null, Outcome::Empty, Outcome::Unreachable, Outcome::Malformed}) {
    Script("get_user_building_info", failure);
    EXPECT_FALSE(Await(store->SyncUserBuildingData()));
    EXPECT_EQ(Lists(), before);
  }
  // The reply is well formed and its list is empty, so reading the data without looking at the
  // status would wipe the city.
  Reply("get_user_building_info", R"({"status":false,"message":"later","data":[]})");
  EXPECT_FALSE(Await(store->SyncUserBuildingData()));
  EXPECT_EQ(Lists(), before);
  EXPECT_EQ(Box(), "") << "a failed sync shows nothing";
}

TEST_F(CityStore, RecordLookupsByCode) {
  // The answer for an unknown code depends on the list: with no buildings loaded it is a blank
  // record, with at least one it is null. Callers must be ready for both.
  EXPECT_NE(store->GetResourceUserBuildingData("NOWHERE"), nullptr)
      << "no resource buildings: a blank record";
  EXPECT_TRUE(store->ListResourceUserBuildings().empty()) << "which is not kept";
  EXPECT_NE(store->GetElementalUserBuildingData("NOWHERE"), nullptr);

  LoadBuildings({Building(BuildingType::RESOURCE_GOLD, "GOLD_MINE"), Building(BuildingType::ATTACK, "FL")});
  EXPECT_EQ(store->GetResourceUserBuildingData("NOWHERE"), nullptr);
  // Compares pointers: a look-up gives the store's own record, not a copy, so a change made
  // through it is seen in the list as well.
  EXPECT_EQ(store->GetResourceUserBuildingData("GOLD_MINE"), store->ListResourceUserBuildings()[0]);
  EXPECT_EQ(store->GetElementalUserBuildingData("NOWHERE"), nullptr);
  EXPECT_EQ(store->GetElementalUserBuildingData("FL"), store->ListElementalUserBuildings()[0]);
}

TEST_F(CityStore, PictureTablesAnswerTheFirstRowOfATypeOrElement) {
  auto sprite = [](const char* name) {
    engine::Sprite s;
    s.name = name;
    return s;
  };
  // One row carries two pictures, the building's and the resource's, which the store hands out
  // through separate look-ups.
  auto row = [&](ResourceType type, const char* building, const char* resource) {
    QV::Building::ResourceBuildingSprite r;
    r.ResourceType = type;
    r.BuildingSprite = sprite(building);
    r.ResourceSprite = sprite(resource);
    return r;
  };
  // Two rows of the same type with different names reveal which one is taken; the second gold row
  // must never be the answer.
  store->_listBuildingSprite = {row(ResourceType::Gold, "gold_a", "coin_a"),
                                row(ResourceType::Gold, "gold_b", "coin_b"),
                                row(ResourceType::Vyre, "vyre_house", "vyre")};
  store->_listElementalBuildingSprites = {{Element::Water, sprite("water_a")},
                                          {Element::Water, sprite("water_b")}};
  EXPECT_EQ(store->GetBuildingSprite(ResourceType::Gold).name, "gold_a");
  EXPECT_EQ(store->GetResourceSprite(ResourceType::Gold).name, "coin_a");
  EXPECT_EQ(store->GetBuildingSprite(ResourceType::Vyre).name, "vyre_house") << "the warehouse's picture";
  EXPECT_EQ(store->GetElementBuildingSprite(Element::Water).name, "water_a");
  EXPECT_TRUE(store->GetBuildingSprite(ResourceType::Iron).empty()) << "a row the scene did not set";
  // The table has rows for water only, so fire gives an empty sprite rather than another element's
  // picture.
  EXPECT_TRUE(store->GetElementBuildingSprite(Element::Fire).empty());
}

// ---- the building table ----

TEST_F(CityStore, BuildingTableIsAppendedAndLookedUpByKindOrCode) {
  Reply("get_building_info",
        R"({"status":true,"message":"","data":[)"
        R"({"building_type":"RESOURCE_GOLD","building_code":"GOLD_MINE","time_skip_fee_divier":"2"},)"
        R"({"building_type":"ATTACK","building_code":"FL","time_skip_fee_divier":"3"},)"
        R"({"building_type":"ATTACK","building_code":"WT","time_skip_fee_divier":"4"}]})");
  ASSERT_TRUE(Await(store->SyncBuildingInfo(BuildingType::ATTACK, "FL")));
  // The second sync appends the same three rows again, which makes six. The look-ups below must
  // still work with each code present twice.
  ASSERT_TRUE(Await(store->SyncBuildingInfo(BuildingType::ATTACK, "FL")));

  // With no code given, the kind decides, and the first ATTACK row, FL, is taken before WT.
  EXPECT_EQ(store->GetBuildingInfoServer(BuildingType::ATTACK, "")->building_code, "FL");
  // The divider arrives as the text "4" and is read as a number.
  EXPECT_EQ(store->GetBuildingInfoServer(BuildingType::ATTACK, "WT")->time_skip_fee_divier, 4);
  EXPECT_EQ(store->GetBuildingInfoServer(BuildingType::ATTACK, "GOLD_MINE")->building_type,
            BuildingType::RESOURCE_GOLD)
      << "a code finds its row whatever the kind";
  EXPECT_FALSE(store->GetBuildingInfoServer(BuildingType::WAREHOUSE, "").has_value());
  // A code without a row gives nothing; the look-up does not fall back to the first row of the
  // kind.
  EXPECT_FALSE(store->GetBuildingInfoServer(BuildingType::ATTACK, "NOWHERE").has_value());

  Reply("get_building_info", "null");
  EXPECT_FALSE(Await(store->SyncBuildingInfo(BuildingType::ATTACK, "FL")));
  // The rows of the earlier syncs outlive a null reply.
  EXPECT_EQ(store->GetBuildingInfoServer(BuildingType::ATTACK, "WT")->time_skip_fee_divier, 4);
}

// ---- the leader dragon ----

TEST_F(CityStore, LeaderTakesTheDragonThenTheBuildingAndAnswersTheStatus) {
  // The content of the data does not matter here: the answer follows the status alone.
  Reply("choose_dragon_leader", R"({"status":true,"message":"","data":{"any":1}})");
  EXPECT_TRUE(Await(store->ChooseDragonLeader("d-7", "ub-3")));
  // Checked while only one call has been made. Both ids are plain texts, so swapped arguments
  // would compile and only this payload would show it.
  ExpectOneCall("choose_dragon_leader", R"({"user_dragon_id":"d-7","user_building_id":"ub-3"})");

  Reply("choose_dragon_leader", R"({"status":false,"message":"busy"})");
  EXPECT_FALSE(Await(store->ChooseDragonLeader("d-7", "ub-3")));
  // An unreachable server gives the same false as a refusal, so the caller cannot tell the two
  // apart.
  Script("choose_dragon_leader", Outcome::Unreachable);
  EXPECT_FALSE(Await(store->ChooseDragonLeader("d-7", "ub-3")));
  EXPECT_EQ(Box(), "") << "the leader change shows no box";
}

// ---- a store gone while its call runs ----

TEST_F(CityStore, StoreUnloadedDuringACallAnswersFalseAndTouchesNothing) {
  // Scripted as accepted, so the false below can only come from the store being gone, not from the
  // server.
  Reply("spend_user_resource", kAccepted);
  auto spend = store->SpendUserResource(SpendAction::UPGRADE, "ub-1", "GOLD_MINE");
  spend.Start();  // owned by no object: it runs on after the store is gone
  // The store pointer must not be used after this line. The checks below go through the task, the
  // singleton and the counter, which hangs on the canvas and outlives the store.
  engine::Destroy(store->gameObject());
  ASSERT_TRUE(RunUntil([&] { return spend.IsDone(); }, 2.0));
  EXPECT_FALSE(spend.Result());
  EXPECT_EQ(GameData::Instance(), nullptr);
  // Still blank: the accepted 13,620 never reached the counter.
  EXPECT_EQ(Counter(ResourceType::Gold)->resourceText->text, "");
}

}  // namespace
