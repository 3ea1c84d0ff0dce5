// Opening a chest from the inventory screen: the request, and what each kind of answer
// leaves on screen (the result popup, a reload, a "Notice" box).
#include <gtest/gtest.h>

#include <string>

#include "tests/lobby/inventory/InventoryFixture.h"
#include "tests/support/CaseNames.h"

namespace inventory_test {
namespace {

using QV::Inventory::DragonPartInventoryItem;

// Adds the steps of opening a chest to the inventory fixture: ChooseTheChest, PressAction, then
// RunToEnd. The server's answer must be scripted with Reply or Fail before PressAction. The
// helpers assert inside void functions, where a failed ASSERT returns from the helper alone, so
// tests wrap each call in ASSERT_NO_FATAL_FAILURE to stop as well.
class InventoryChest : public InventoryTest {
 protected:
  // The screen open on its item grid with the vyre chest chosen.
  void ChooseTheChest() {
    ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
    ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kMiscGrid));
    // No view is pressed here: choosing a tab chooses its first item, and the chest is the first
    // miscellaneous row of FullInventory(). Putting another row first there breaks the chest tests
    // at this line.
    ASSERT_EQ(TextOf(page->itemName), "Small Vyre Chest");
    ASSERT_TRUE(ActionShown());
  }
  void PressAction() { ASSERT_TRUE(page->actionButton->Press()); }
  void RunToEnd() {
    // The end of the request is not enough, because an accepted answer also reloads the inventory;
    // the overlay has to be gone too. The short run afterwards gives the box time to settle before
    // it is read.
    ASSERT_TRUE(RunUntil([&] { return !page->IsRequestRunning() && !OverlayShown(); }, 5.0));
    RunFor(0.2);
  }
};

TEST_F(InventoryChest, RequestCarriesTheFirstActionTheTypeNameAndTheMetadataAsReceived) {
  Reply("start_user_inventory_actions", R"({"status":true,"message":"","data":[]})");
  ASSERT_NO_FATAL_FAILURE(ChooseTheChest());
  ASSERT_NO_FATAL_FAILURE(PressAction());
  // While the request runs the button takes no second press.
  EXPECT_TRUE(page->IsRequestRunning());
  EXPECT_FALSE(page->actionButton->interactable);
  EXPECT_FALSE(page->actionButton->Press());
  ASSERT_NO_FATAL_FAILURE(RunToEnd());
  EXPECT_TRUE(page->actionButton->interactable);
  // Comparing the whole list also proves that the refused second press sent nothing, as it would
  // add a second element. The payload is compared as text, so key order counts: "data" is the
  // row's own "data" object, with its inner "data" untouched.
  EXPECT_EQ(ActionPayloads(),
            std::vector<std::string>{
                R"({"action":"open_chest","type":"vyre_small_chest","data":{"id":"chest-77","data":{"min":1,"max":5,"tags":["vyre"]}}})"});
}

// Which of the popup's three item views must be active. None means that the popup's content node
// itself is hidden.
enum class PopupView { None, BodyPart, DragonStone, GoldVyre };

// One answer and what it must leave behind. The amount and sprite are read for cases that show a
// popup, so the others leave them at their defaults.
struct ResultCase {
  const char* name;
  const char* reply;  // the answer of "start_user_inventory_actions"; nullptr: the call fails
  bool reloads;
  PopupView popup;
  const char* box;  // "title|text" prefix of the box at rest; "" for none
  const char* amount = "";
  const char* sprite = "";
};
QV_PRINT_CASE(ResultCase, c.name)

class InventoryChestResults : public InventoryChest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(InventoryChestResults, LeaveTheScreenAsTheAnswerSays) {
  const ResultCase& c = GetParam();
  if (c.reply != nullptr) {
    Reply("start_user_inventory_actions", c.reply);
  } else {
    Fail("start_user_inventory_actions");
  }
  ASSERT_NO_FATAL_FAILURE(ChooseTheChest());
  // Counted after the screen's own load, so that a difference of 1 can come only from the reload
  // after the action.
  const int loads = CallsOf("get_user_inventory");
  ASSERT_NO_FATAL_FAILURE(PressAction());
  ASSERT_NO_FATAL_FAILURE(RunToEnd());

  EXPECT_EQ(CallsOf("get_user_inventory"), loads + (c.reloads ? 1 : 0));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. An empty prefix matches any box, hence the exact comparison that follows for cases
  // without one.
  EXPECT_EQ(Box().rfind(c.box, 0), 0u) << Box();
  if (std::string(c.box).empty()) {
    EXPECT_EQ(Box(), "");
  }
  EXPECT_FALSE(OverlayShown());
  UI_ResultPopup& popup = Popup();
  EXPECT_EQ(popup.contentNode->activeSelf(), c.popup != PopupView::None);
  if (c.popup == PopupView::None) return;
  EXPECT_EQ(popup.dragonPartItem->gameObject()->activeSelf(), c.popup == PopupView::BodyPart);
  EXPECT_EQ(popup.miscItemDragonStone->gameObject()->activeSelf(), c.popup == PopupView::DragonStone);
  EXPECT_EQ(popup.miscItemGoldVyre->gameObject()->activeSelf(), c.popup == PopupView::GoldVyre);
  // The cast gives the inner conditional the base pointer type, to which the body part's pointer
  // can convert too. Pointers to two sibling view classes have no common type of their own.
  const InventoryItemClient* view = c.popup == PopupView::BodyPart      ? popup.dragonPartItem.Get()
                                    : c.popup == PopupView::DragonStone ? static_cast<InventoryItemClient*>(popup.miscItemDragonStone.Get())
                                                                    : popup.miscItemGoldVyre.Get();
  EXPECT_EQ(TextOf(view->amountText), c.amount);
  EXPECT_EQ(SpriteOf(view->coreImage), c.sprite);
  if (c.popup == PopupView::BodyPart) {
    EXPECT_EQ(TextOf(popup.dragonPartItem->rarityIcon), DragonPartInventoryItem::kRarityMark);
    EXPECT_EQ(SpriteOf(popup.dragonPartItem->elementIcon), "icon_water");
  }
}

// In BodyPart the answer holds two items and the popup shows the first, so the amount is "1" and
// not the vyre's "3". NoItems is still a success: it reloads, but has nothing to pop up, and its
// message opens no box. In Unreadable "status" is a string instead of a boolean, and only the
// box's title is fixed.
INSTANTIATE_TEST_SUITE_P(
    Answers, InventoryChestResults,
    ::testing::Values(
        ResultCase{"BodyPart",
                   R"({"status":true,"message":"Chest opened","data":[{"type":"dragon_part_common",)"
                   R"("name":"C_Tail_WT","amount":1,"data":{"rarity":"Common","for_dragon_element":"Water",)"
                   R"("for_dragon_class":"Mage"},"actions":[]},{"type":"vyre","amount":3,"data":3}]})",
                   true, PopupView::BodyPart, "", "1", "tail_water"},
        ResultCase{"DragonStone",
                   R"({"status":true,"message":"","data":[{"type":"dragon_stone","amount":2,"data":"stone"}]})",
                   true, PopupView::DragonStone, "", "2", "dragon_stone"},
        ResultCase{"Vyre", R"({"status":true,"message":"","data":[{"type":"vyre","amount":3,"data":3}]})",
                   true, PopupView::GoldVyre, "", "3", "vyre"},
        ResultCase{"NoItems", R"({"status":true,"message":"Chest opened","data":[]})", true, PopupView::None,
                   ""},
        ResultCase{"Refused", R"({"status":false,"message":"item not found","data":[]})", false,
                   PopupView::None, "Notice|item not found"},
        ResultCase{"Unreachable", nullptr, false, PopupView::None,
                   "Notice|No reply from the server."},
        ResultCase{"Unreadable", R"({"status":"yes"})", false, PopupView::None, "Notice|"}),
    testing_support::CaseName());

}  // namespace
}  // namespace inventory_test
