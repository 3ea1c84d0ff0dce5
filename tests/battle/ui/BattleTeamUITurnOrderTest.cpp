// The battle screen's turn-order bar: where each unit's item goes for a turn's speed list (tied
// units other than the attacker step back, further the later they come), the order the items
// are drawn in, and units without an item.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/ui/SliderSpeedItem.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/battle/ui/BattleScreenFixture.h"
#include "tests/support/CaseNames.h"

namespace battle_screen_test {
namespace {

// A short form of a turn's speed entry, so the table rows stay readable; List turns it into the
// BattleSpeed values the screen takes.
struct Entry {
  const char* id;
  float value;
};

struct TurnOrderCase {
  const char* name;
  std::vector<Entry> speeds;
  // The unit whose turn it is. It keeps its exact speed in a tie, while the units tied with it
  // step back.
  const char* attacker;
  std::vector<float> expected;  // each entry's place value, in list order
};
QV_PRINT_CASE(TurnOrderCase, c.name)

class TurnOrder : public BattleScreenTest, public ::testing::WithParamInterface<TurnOrderCase> {
 protected:
  // The items are bound in the constructor, which works because the test framework sets the
  // parameter before it creates the fixture. The intro is finished first so that the bar is ready
  // for the first turn.
  TurnOrder() {
    BuildAndFinishIntro();
    // The director binds one free item to each unit, in slot order.
    for (std::size_t i = 0; i < GetParam().speeds.size(); ++i) Bind(i, GetParam().speeds[i].id);
  }
  // at() throws if a row has more units than the screen has items, so a row that is too long fails
  // loudly.
  SliderSpeedItem* Bind(std::size_t index, const std::string& id) {
    SliderSpeedItem* item = screen->SliderList().at(index).Get();
    item->SetTargetID(id);
    item->SetTargetName("unit " + id);
    item->gameObject()->SetActive(true);
    return item;
  }
  // Items are looked up by unit because SetUpSlider reorders the list, so an index used for
  // binding no longer points to the same unit afterwards. The result is null for an unbound id,
  // and the callers use it unchecked, so they must ask for bound units.
  SliderSpeedItem* ItemOf(const std::string& id) const {
    for (const auto& item : screen->SliderList()) {
      if (item->TargetID() == id) return item.Get();
    }
    return nullptr;
  }
  static std::vector<BattleSpeed> List(const std::vector<Entry>& entries) {
    std::vector<BattleSpeed> list;
    for (const Entry& e : entries) list.push_back({e.id, "", e.value});
    return list;
  }
  // The search starts from 0, and the test later divides by the result, so a row needs at least
  // one speed above 0.
  static float MaxOf(const std::vector<Entry>& entries) {
    float max = 0;
    for (const Entry& e : entries) max = std::max(max, e.value);
    return max;
  }
};

// The place value is set at once by SetUpSlider, while the item on the bar takes kMoveSeconds to
// get there. That is why Speed() is read before the wait and the position after it.
TEST_P(TurnOrder, PlacesEachUnitAndDrawsTheFastestOnTop) {
  const TurnOrderCase& c = GetParam();
  const float max = MaxOf(c.speeds);
  screen->SetUpSlider(List(c.speeds), max, c.attacker);
  for (std::size_t i = 0; i < c.speeds.size(); ++i) {
    SCOPED_TRACE(c.speeds[i].id);
    SliderSpeedItem* item = ItemOf(c.speeds[i].id);
    EXPECT_FLOAT_EQ(item->Speed(), c.expected[i]);
  }
  RunFor(SliderSpeedItem::kMoveSeconds);
  for (std::size_t i = 0; i < c.speeds.size(); ++i) {
    SCOPED_TRACE(c.speeds[i].id);
    // Places scale with the turn's highest speed: at a maximum of 10, a place value of 9.8 lies at
    // 98 percent of the bar's length and 10 at its end.
    EXPECT_NEAR(ItemOf(c.speeds[i].id)->m_rect->anchoredPosition.x,
                c.expected[i] * scenes::kTurnOrderBarLength / max, 0.01f);
  }

  // Sorted highest first; drawn slowest first, so the fastest is the bar's last child.
  const auto& items = screen->SliderList();
  // Writing the bound as i + 1 < size keeps an empty list from wrapping the unsigned size around.
  for (std::size_t i = 0; i + 1 < items.size(); ++i) EXPECT_GE(items[i]->Speed(), items[i + 1]->Speed());
  engine::GameObject* bar = screen->m_slider->gameObject();
  EXPECT_EQ(bar->GetChild(bar->childCount() - 1), items.front()->gameObject());
}

// A tied unit steps back 0.2 for each tied non-attacker up to and including itself, counted in
// list order over all ties together. With a and c at 10, b and d at 6 and c attacking, a takes one
// step to 9.8, b two to 5.6 and d three to 5.4. In the last row one step from 0.3 would leave 0.1,
// but the unit goes to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TurnOrder,
    ::testing::Values(
        TurnOrderCase{"NoTies", {{"a", 5}, {"b", 8}, {"c", 3}}, "b", {5, 8, 3}},
        TurnOrderCase{"ThreeTiedSecondAttacks", {{"a", 10}, {"b", 10}, {"c", 10}}, "b", {9.8f, 10, 9.6f}},
        TurnOrderCase{"TieStepsCountOverTheWholeList",
                      {{"a", 10}, {"b", 6}, {"c", 10}, {"d", 6}},
                      "c",
                      {9.8f, 5.6f, 10, 5.4f}},
        TurnOrderCase{"SmallTiedSpeedGoesToTheStart", {{"a", 0.3f}, {"b", 0.3f}}, "b", {0, 0.3f}}),
    testing_support::CaseName());

using TurnOrderBar = BattleScreenTest;

// The ghost is both the fastest unit and the attacker, so the turn's maximum and its attacker have
// no item on the bar, and a must still land at its own 7.
TEST_F(TurnOrderBar, AUnitWithoutAnItemIsSkippedWithALogLineAndOthersKeepTheirPlace) {
  BuildAndFinishIntro();
  auto bind = [this](std::size_t index, const char* id) {
    SliderSpeedItem* item = screen->SliderList().at(index).Get();
    item->SetTargetID(id);
    item->gameObject()->SetActive(true);
    return item;
  };
  SliderSpeedItem* a = bind(0, "a");
  SliderSpeedItem* b = bind(1, "b");
  b->SetSpeed(4);  // from an earlier turn; b is missing from this one
  screen->SetUpSlider({{"a", "", 7}, {"ghost", "", 9}}, 9, "ghost");
  EXPECT_FLOAT_EQ(a->Speed(), 7);
  EXPECT_FLOAT_EQ(b->Speed(), 4);
  // The count covers units of the turn that lack an item. The opposite case, b with an item but no
  // entry, is not counted and keeps its speed of 4.
  EXPECT_TRUE(LogContains("1 units of the turn have no turn-order item"));
}

// The unit's speed equals the turn's maximum, so its item travels to the very end of the bar, and
// the labels are read once that move is over. 12.7 shows as 12, where rounding would give 13.
TEST_F(TurnOrderBar, TheUnitReachingTheEndShowsItsNameAndSpeedCutToAWholeNumber) {
  BuildAndFinishIntro();
  SliderSpeedItem* item = screen->SliderList().at(0).Get();
  item->SetTargetID("a");
  item->SetTargetName("Ember");
  item->gameObject()->SetActive(true);
  screen->SetUpSlider({{"a", "", 12.7f}}, 12.7f, "a");
  RunFor(SliderSpeedItem::kMoveSeconds);
  EXPECT_EQ(screen->m_nameText->text, "Ember");
  EXPECT_EQ(screen->m_speedText->text, "12");
}

// The event is static and outlives the screen, so a handler left subscribed would be called for a
// destroyed object. The frame after Destroy lets the removal finish before the event is raised.
TEST_F(TurnOrderBar, TheScreenStopsListeningToTheTurnOrderWhenItGoes) {
  BuildAndFinishIntro();
  engine::Destroy(screen->gameObject());
  Step();
  SliderSpeedItem::onNameSpeedValueChange.Invoke("Ember", 3);  // reaches nothing, throws nothing
  EXPECT_FALSE(LogContains("Error in event listener"));
}

}  // namespace
}  // namespace battle_screen_test
