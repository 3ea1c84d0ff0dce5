// The inventory screen's grids, tabs, detail area and reloads, on the screen as its builder
// makes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lobby/inventory/InventoryFixture.h"
#include "tests/support/CaseNames.h"

namespace inventory_test {
namespace {

using QV::Inventory::DragonPartInventoryItem;
using QV::Inventory::MiscInventoryItem;
using QV::Inventory::SkillInventoryItem;

// One tab of the screen and what the detail area must show for that grid's first item. The count
// is the full label, shown items over 100, and action tells whether the button is offered.
struct GridCase {
  const char* name;
  int grid;
  const char* count;
  const char* itemName;
  const char* image;
  const char* description;
  bool action;
};
QV_PRINT_CASE(GridCase, c.name)

class InventoryGrids : public InventoryTest, public ::testing::WithParamInterface<GridCase> {};

// Each tab shows its own grid alone, chooses its first item and counts its items.
TEST_P(InventoryGrids, TabShowsItsGridAndChoosesItsFirstItem) {
  const GridCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  // The screen opens on the body part grid, so that case checks the state after loading without
  // any tab being pressed.
  if (c.grid != UI_InventoryPage::kBodyPartGrid) {
    ASSERT_NO_FATAL_FAILURE(ChooseTab(c.grid));
  }

  for (int grid = 0; grid < 3; ++grid) EXPECT_EQ(Grid(grid).ContentActiveSelf(), grid == c.grid) << grid;
  EXPECT_EQ(TextOf(page->textAmountItem), c.count);
  EXPECT_TRUE(page->detailItemZone->activeSelf());
  // Fatal, because the chosen view is dereferenced below.
  ASSERT_NE(page->ChooseItem(), nullptr);
  EXPECT_EQ(page->ChooseItem(), Grid(c.grid).ItemViews().front());
  EXPECT_TRUE(page->ChooseItem()->frameSelected->activeSelf());
  EXPECT_EQ(TextOf(page->itemName), c.itemName);
  EXPECT_EQ(SpriteOf(page->itemImage), c.image);
  EXPECT_EQ(TextOf(page->descriptionText), c.description);
  EXPECT_EQ(ActionShown(), c.action);
  if (c.action) {
    // The label is the action's name exactly as the row lists it.
    EXPECT_EQ(ActionLabel(), "open_chest");
  }
  // The token amounts are the same in every case, as they do not depend on the tab.
  EXPECT_EQ(TextOf(page->drawTokenText), "7");
  EXPECT_EQ(TextOf(page->vyreTokenText), "12");
}

// The expected values come from FullInventory(): one body part, one skill and three miscellaneous
// rows, hence "3/100". A body part's description is followed by a blank line and its class,
// element and rarity; the spaces before the line breaks belong to the text. The other kinds show
// their description alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InventoryGrids,
    ::testing::Values(GridCase{"BodyParts", UI_InventoryPage::kBodyPartGrid, "1/100", "R_Horn_FR", "horn_fire",
                               "A fiery horn.\n\nClass: Tanker \nElement: Fire \nRarity: Rare", false},
                      GridCase{"Skills", UI_InventoryPage::kSkillGrid, "1/100", "Flame Burst", "skill_flame_burst",
                               "Burns one enemy.", false},
                      GridCase{"Misc", UI_InventoryPage::kMiscGrid, "3/100", "Small Vyre Chest", "chest_vyre",
                               "Holds a little Vyre.", true}),
    testing_support::CaseName());

// Checks the fields that differ by kind. The casts prove that each grid makes views of its own
// class, and the icons are those the fixture put in the tables, such as "class_mage" for the
// skill's "Mage".
TEST_F(InventoryTest, ViewsDrawTheirKindsParts) {
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  auto* part = dynamic_cast<DragonPartInventoryItem*>(Grid(0).ItemViews().at(0));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(TextOf(part->amountText), "2");
  EXPECT_EQ(SpriteOf(part->elementIcon), "icon_fire");
  EXPECT_EQ(SpriteOf(part->classIcon), "class_tanker");
  // Rare stands for three marks. They are spelled out here instead of built from kRarityMark, so a
  // change to that constant shows up.
  EXPECT_EQ(TextOf(part->rarityIcon), "<sprite index=0><sprite index=0><sprite index=0>");

  auto* skill = dynamic_cast<SkillInventoryItem*>(Grid(1).ItemViews().at(0));
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(TextOf(skill->amountText), "1");
  EXPECT_EQ(SpriteOf(skill->classIcon), "class_mage");

  // Amount and sprite are joined into one string per view, so a single comparison covers both and
  // the order of the rows. Amounts are drawn without separators: "15000".
  std::vector<std::string> misc;
  for (InventoryItemClient* view : Grid(2).ItemViews()) {
    ASSERT_NE(dynamic_cast<MiscInventoryItem*>(view), nullptr);
    misc.push_back(TextOf(view->amountText) + " " + SpriteOf(view->coreImage));
  }
  EXPECT_EQ(misc, (std::vector<std::string>{"2 chest_vyre", "15000 gold", "4 dragon_stone"}));
}

TEST_F(InventoryTest, OnlyAChestWithAnActionOffersTheButton) {
  // A chest type with an empty action list: being a chest is not enough to get the button.
  const std::string chestWithoutAction = R"({"type":"dragon_bodypart_rare_chest","name":"Shut Chest","amount":1,)"
                                         R"("data":{"id":"chest-5"},"actions":[]})";
  Reply("get_user_inventory", InventoryOf(std::string(kVyreChest) + "," + kGold + "," + kDragonStone + "," +
                                              chestWithoutAction,
                                          "", ""));
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kMiscGrid));
  const std::vector<InventoryItemClient*> views = Grid(2).ItemViews();
  ASSERT_EQ(views.size(), 4u);
  // In the order of the rows: the chest with its action, gold, the dragon stone, the shut chest.
  // The one that offers the button comes first, so choosing the gold must take the button away
  // again.
  const bool offered[] = {true, false, false, false};
  for (std::size_t i = 0; i < views.size(); ++i) {
    views[i]->InvokeCallback();
    EXPECT_EQ(page->ChooseItem(), views[i]);
    EXPECT_EQ(page->HasAction(), offered[i]) << TextOf(page->itemName);
    EXPECT_EQ(ActionShown(), offered[i]) << TextOf(page->itemName);
  }
  // Only the view chosen last keeps its selection frame.
  EXPECT_FALSE(views[0]->frameSelected->activeSelf());
  EXPECT_TRUE(views[3]->frameSelected->activeSelf());
}

TEST_F(InventoryTest, DetailTabsShowTheDescriptionAndTheActionOnlyOnTheInformationTab) {
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kMiscGrid));
  // Detail tab 1 is the source tab and tab 0 the information tab. The button needs both the
  // information tab and a chosen item with an action.
  ASSERT_TRUE(page->togglesItemDetail.at(1)->Press());
  EXPECT_FALSE(page->descriptionText->gameObject()->activeSelf());
  EXPECT_FALSE(ActionShown());
  // An item chosen on the source tab keeps the button hidden.
  Grid(2).ItemViews().at(0)->InvokeCallback();
  EXPECT_FALSE(ActionShown());
  ASSERT_TRUE(page->togglesItemDetail.at(0)->Press());
  EXPECT_TRUE(page->descriptionText->gameObject()->activeSelf());
  // Going back to the tab brings the button back for the item already chosen, without choosing it
  // again.
  EXPECT_TRUE(ActionShown());
}

TEST_F(InventoryTest, EmptyGridHidesTheDetailAndChoosesNothingAnew) {
  // The skill list is empty while the body part grid, on which the screen opens, has an item.
  // There is therefore a chosen view before the empty tab is pressed.
  Reply("get_user_inventory", InventoryOf(kGold, kBodyPart, ""));
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  InventoryItemClient* chosen = page->ChooseItem();
  ASSERT_NE(chosen, nullptr);
  ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kSkillGrid));
  EXPECT_FALSE(page->detailItemZone->activeSelf());
  EXPECT_EQ(TextOf(page->textAmountItem), "0/100");
  // The body part's view stays chosen although another tab is open and the detail is hidden. A
  // non-null ChooseItem() thus does not mean that the item is on the open grid.
  EXPECT_EQ(page->ChooseItem(), chosen);
}

// A rarity as the server writes it and the number of marks it must draw; 0 stands for a name the
// view does not know.
struct RarityCase {
  const char* name;
  const char* rarity;
  int marks;
};
QV_PRINT_CASE(RarityCase, c.name)

class InventoryRarity : public InventoryTest, public ::testing::WithParamInterface<RarityCase> {};

// One mark more than the rarity's number, however often the view is filled again.
TEST_P(InventoryRarity, MarksFollowTheRarityAcrossReloads) {
  const RarityCase& c = GetParam();
  std::string part = kBodyPart;
  // The 6 is the length of "Rare" with its two quotes. If kBodyPart loses that value, find returns
  // npos and replace throws, so the two must change together.
  part.replace(part.find("\"Rare\""), 6, std::string("\"") + c.rarity + "\"");
  Reply("get_user_inventory", InventoryOf("", part, ""));
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  // The second load fills the same view again. Marks added to the old text instead of replacing it
  // would show here: Common would have two.
  ASSERT_NO_FATAL_FAILURE(Reload());
  auto* view = dynamic_cast<DragonPartInventoryItem*>(Grid(0).ItemViews().at(0));
  ASSERT_NE(view, nullptr);
  std::string expected;
  for (int i = 0; i < c.marks; ++i) expected += DragonPartInventoryItem::kRarityMark;
  EXPECT_EQ(TextOf(view->rarityIcon), expected);
  EXPECT_EQ(TextOf(view->amountText), "2") << "the rest of the view is drawn";
  if (c.marks == 0) {
    EXPECT_TRUE(LogContains("no rarity for \"Shiny\""));
  }
}

// From Common with one mark up to Mythical with six; Rare, with three, is checked in
// ViewsDrawTheirKindsParts. "legendary" is in lower case on purpose in the data, as the case of
// the letters must not matter.
INSTANTIATE_TEST_SUITE_P(Rarities, InventoryRarity,
                         ::testing::Values(RarityCase{"Common", "Common", 1}, RarityCase{"Uncommon", "Uncommon", 2},
                                           RarityCase{"Epic", "Epic", 4}, RarityCase{"Legendary", "legendary", 5},
                                           RarityCase{"Mythical", "Mythical", 6}, RarityCase{"Unknown", "Shiny", 0}),
                         testing_support::CaseName());

// A name that finds no match costs its own field and a log line, not the row, the rest of the list
// or the load: no box opens, and the rows after it are still drawn.
TEST_F(InventoryTest, UnknownNamesLeaveTheirFieldOutAndTheOtherRowsShow) {
  const std::string oddPart =
      R"({"type":"dragon_part_rare","name":"X_Wing","amount":1,"description":"Odd.",)"
      R"("data":{"rarity":"Rare","for_dragon_element":"Plasma","for_dragon_class":"Bard"},"actions":[]})";
  const std::string oddMisc = R"({"type":"mystery_box","name":"Mystery","amount":5,"data":{"id":"m"},"actions":[]})";
  Reply("get_user_inventory", InventoryOf(oddMisc + "," + kGold, std::string(kBodyPart) + "," + oddPart, ""));
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  EXPECT_EQ(Box(), "");
  ASSERT_EQ(ShownViews(0).size(), 2u);
  auto* odd = dynamic_cast<DragonPartInventoryItem*>(ShownViews(0).at(1));
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(SpriteOf(odd->elementIcon), "");
  EXPECT_EQ(SpriteOf(odd->classIcon), "");
  EXPECT_EQ(TextOf(odd->rarityIcon), "<sprite index=0><sprite index=0><sprite index=0>");
  EXPECT_EQ(TextOf(odd->amountText), "1");
  EXPECT_TRUE(LogContains("Inventory item \"X_Wing\": no element icon for \"Plasma\""));
  EXPECT_TRUE(LogContains("Inventory item \"X_Wing\": no class icon for \"Bard\""));

  ASSERT_EQ(ShownViews(2).size(), 2u);
  // The row of unknown kind keeps its place and its amount, and the gold after it is not lost.
  EXPECT_EQ(TextOf(ShownViews(2).at(0)->amountText), "5");
  EXPECT_EQ(TextOf(ShownViews(2).at(1)->amountText), "15000");
  EXPECT_TRUE(LogContains("unknown kind \"mystery_box\""));
}

TEST_F(InventoryTest, ReloadReusesViewsAndCountsOnlyThoseShown) {
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kMiscGrid));
  const std::vector<InventoryItemClient*> before = Grid(2).ItemViews();
  ASSERT_EQ(before.size(), 3u);

  Reply("get_user_inventory", InventoryOf(kGold, kBodyPart, kSkill));
  ASSERT_NO_FATAL_FAILURE(Reload());
  // Compares the pointers, so the same views must be there in the same order, including the two
  // that no longer show anything.
  EXPECT_EQ(Grid(2).ItemViews(), before) << "no view made or destroyed";
  // ItemViews() still has three entries, but one row came, so one view counts. The label follows
  // this number and not the number of views made.
  EXPECT_EQ(Grid(2).AmountChild(), 1);
  EXPECT_EQ(TextOf(page->textAmountItem), "1/100");
  // Spare views are emptied as well as hidden, so none keeps an item of the earlier list.
  EXPECT_FALSE(before[1]->HoldsItem());
  EXPECT_FALSE(before[2]->contentNode->activeSelf());

  // Four rows for three existing views: the grid has to show the two hidden ones again and make
  // one more.
  Reply("get_user_inventory", InventoryOf(std::string(kGold) + "," + kGold + "," + kGold + "," + kGold, "", ""));
  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_EQ(Grid(2).ItemViews().size(), 4u);
  EXPECT_EQ(TextOf(page->textAmountItem), "4/100");
}

// What the miscellaneous list holds when it comes again, and whether the chosen view may still
// offer its action.
struct ReloadCase {
  const char* name;
  const char* misc;  // the miscellaneous rows of the reload
  bool actionStays;
};
QV_PRINT_CASE(ReloadCase, c.name)

class InventoryReloadUnderTheChest : public InventoryTest, public ::testing::WithParamInterface<ReloadCase> {};

// The chest's view is chosen when the list comes again: the action stays only while that view
// still holds a chest, and never runs for another item or none.
TEST_P(InventoryReloadUnderTheChest, ActionFollowsWhatTheChosenViewHolds) {
  const ReloadCase& c = GetParam();
  Reply("start_user_inventory_actions", R"({"status":true,"message":"","data":[]})");
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kMiscGrid));
  ASSERT_TRUE(ActionShown());
  Reply("get_user_inventory", InventoryOf(c.misc, kBodyPart, kSkill));
  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_EQ(ActionShown(), c.actionStays);
  // Calls the handler itself instead of pressing the button. The cases without a chest thus check
  // that the handler sends nothing on its own account, not merely that the button is hidden.
  page->OnClickOpenChest();
  RunFor(0.3);
  EXPECT_EQ(ActionPayloads().size(), c.actionStays ? 1u : 0u);
}

// Views are filled from the first on, and the chosen one is the first. With the chest gone, the
// gold moves into that very view, which stays chosen but now holds an item without an action. In
// the last case the view holds nothing.
INSTANTIATE_TEST_SUITE_P(Reloads, InventoryReloadUnderTheChest,
                         ::testing::Values(ReloadCase{"ChestStill", kVyreChest, true},
                                           ReloadCase{"NextItemMovedUp", kGold, false},
                                           ReloadCase{"Nothing", "", false}),
                         testing_support::CaseName());

TEST_F(InventoryTest, MoreItemsThanViewsWithoutATemplateFillOnlyTheViewsThereAre) {
  // Has to come before the first load: the grid makes its views from this template and has none
  // yet. Afterwards the views made by the load would be there to be filled.
  Grid(2).itemTemplate = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kMiscGrid));
  // Three rows arrive, but no view can be made for them. The count is therefore "0/100": it tells
  // what is shown, not what the server sent.
  EXPECT_TRUE(Grid(2).ItemViews().empty());
  EXPECT_EQ(TextOf(page->textAmountItem), "0/100");
}

TEST_F(InventoryTest, UnreadableInventoryShowsFailedAndTheGridsKeepTheirViews) {
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  ASSERT_NO_FATAL_FAILURE(ChooseTab(UI_InventoryPage::kMiscGrid));
  // The amount is text where a number belongs. The reply fails as a whole, so the three views of
  // the first load stay as they were. Reload() still ends, since it waits for the call and the
  // overlay and not for a success.
  Reply("get_user_inventory", R"({"misc":[{"amount":"many"}]})");
  ASSERT_NO_FATAL_FAILURE(Reload());
  EXPECT_EQ(Box().rfind("Failed|", 0), 0u) << Box();
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(ShownViews(2).size(), 3u);
  EXPECT_EQ(TextOf(page->textAmountItem), "3/100");
}

TEST_F(InventoryTest, HideForgetsTheChosenItemAndHomeShowsTheHub) {
  ASSERT_NO_FATAL_FAILURE(OpenAndLoad());
  // Kept in a local because the page forgets it on hiding; the view itself lives on, and its frame
  // is read below.
  InventoryItemClient* chosen = page->ChooseItem();
  ASSERT_NE(chosen, nullptr);
  page->BackToHome();
  RunFor(0.2);
  EXPECT_FALSE(page->contentNode->activeSelf());
  EXPECT_EQ(page->ChooseItem(), nullptr);
  // Forgetting the item includes taking its selection frame away, not just clearing the page's
  // pointer.
  EXPECT_FALSE(chosen->frameSelected->activeSelf());
  EXPECT_TRUE(hub->IsShown());
}

}  // namespace
}  // namespace inventory_test
