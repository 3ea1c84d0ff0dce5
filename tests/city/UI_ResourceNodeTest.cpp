// The top-bar counters: the store's totals in the en-US form, red at the warehouse's caps.
#include <gtest/gtest.h>

#include <string>

#include "city/UI_ResourceNode.h"
#include "platform/engine/Math.h"
#include "platform/ui/Text.h"
#include "tests/city/CityFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace city_test;

// Each case puts an amount or a new record into the fixture's store, asks the root to update its
// resource node, and reads the text and colour of the counter for that kind. The counters do not
// follow the store by themselves, so a change shows after the next UpdateResourceNode. The call
// without an argument reads the store, while the overload taking a record redraws that record's
// counter alone.
constexpr engine::Color kRed{1, 0, 0, 1};

struct CounterCase {
  const char* name;
  ResourceType type;
  float amount;
  bool withWarehouse;  // caps of 1000 gold, 2000 iron, 3000 wood; else the blank record's 0
  const char* text;
  bool red;
};
QV_PRINT_CASE(CounterCase, c.name)

class ResourceCounter : public CityFixture, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(ResourceCounter, AmountAndColourByTheCap) {
  const CounterCase& c = GetParam();
  if (c.withWarehouse) {
    auto warehouse = Building(BuildingType::WAREHOUSE, "WH");
    warehouse.store_maxcap_gold = 1000;
    warehouse.store_maxcap_iron = 2000;
    warehouse.store_maxcap_wood = 3000;
    LoadBuildings({warehouse});
  }
  // Writes into the record the store already holds, so the update on the next line has to come
  // after it.
  store->GetResourceInfo(c.type)->SetValue(c.amount);
  root->UpdateResourceNode();
  const ui::Text& text = *Counter(c.type)->resourceText;
  EXPECT_EQ(text.text, c.text);
  EXPECT_EQ(text.color, c.red ? kRed : engine::Color::white());
}

// The cap itself counts as full: gold 1000 against 1000 is red, wood 2999.4 against 3000 is not.
// With no warehouse loaded the cap is 0, so an amount of 0 already reaches it. 12499.5 is written
// as 12,500.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceCounter,
    ::testing::Values(CounterCase{"GoldBelowItsCap", ResourceType::Gold, 999, true, "999", false},
                      CounterCase{"GoldAtItsCap", ResourceType::Gold, 1000, true, "1,000", true},
                      CounterCase{"IronAboveItsCap", ResourceType::Iron, 2500, true, "2,500", true},
                      CounterCase{"WoodBelowItsCap", ResourceType::Wood, 2999.4f, true, "2,999", false},
                      CounterCase{"ThousandsAndRounding", ResourceType::Vyre, 12499.5f, true, "12,500",
                                  false},
                      CounterCase{"VyreIsNeverRed", ResourceType::Vyre, 1e7f, false, "10,000,000", false},
                      CounterCase{"BlankWarehouseGoldIsRedAtZero", ResourceType::Gold, 0, false, "0", true},
                      CounterCase{"BlankWarehouseWoodIsRedAtZero", ResourceType::Wood, 0, false, "0", true}),
    testing_support::CaseName());

TEST_F(ResourceCounter, CounterTakesTheRecordAUserInfoSyncMade) {
  root->UpdateResourceNode();
  Reply("get_user_info", R"({"vyre":7,"gold":1,"iron":2,"wood":3})");
  ASSERT_TRUE(Await(store->SyncUserInfo()));
  // The sync has already finished here, yet the text is still the one drawn by the first update.
  EXPECT_EQ(Counter(ResourceType::Vyre)->resourceText->text, "0") << "redrawn only when asked";
  root->UpdateResourceNode();
  EXPECT_EQ(Counter(ResourceType::Vyre)->resourceText->text, "7");
  // Compares the pointers, so the counter must end up holding the store's current record and not
  // an equal copy.
  EXPECT_EQ(Counter(ResourceType::Vyre)->ResourceInfo, store->VyreAmount);
}

TEST_F(ResourceCounter, CounterOfNoResourceIsLeftAlone) {
  QV::Building::UI_ResourceNode* counter = Counter(ResourceType::Iron);
  counter->ResourceInfo = std::make_shared<QV::Building::ResourceInfo>(
      QV::Building::ResourceInfo{static_cast<ResourceType>(9), 5});
  // A marker that a redraw would replace with a number.
  counter->resourceText->text = "as drawn";
  root->UpdateResourceNode();
  EXPECT_EQ(counter->resourceText->text, "as drawn") << "not even a redraw";
  EXPECT_EQ(counter->ResourceCapacity, QV::Building::UI_ResourceNode::kNoCap);
}

TEST_F(ResourceCounter, OneRecordRedrawsOnlyItsCounter) {
  root->UpdateResourceNode();
  // This record is not put into the store, so 4,200 can only reach the counter through the
  // argument.
  auto gold =
      std::make_shared<QV::Building::ResourceInfo>(QV::Building::ResourceInfo{ResourceType::Gold, 4200});
  root->UpdateResourceNode(gold);
  EXPECT_EQ(Counter(ResourceType::Gold)->resourceText->text, "4,200");
  EXPECT_EQ(Counter(ResourceType::Iron)->resourceText->text, "0");
}

}  // namespace
