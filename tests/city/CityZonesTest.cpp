// The zones' look-ups and the construct slots, on the real scene.
#include <gtest/gtest.h>

#include <string>

#include "city/BuildingCityManage.h"
#include "city/ConstructButtonController.h"
#include "city/UI_ActiveMenu.h"
#include "city/UI_ConfirmActive.h"
#include "city/UI_DetailPopup.h"
#include "city/UI_ElementalZoneManage.h"
#include "city/UI_ProgressionCooldown.h"
#include "tests/city/CitySceneFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using city_scene_test::CitySceneTest;

// Reads each direct child's own flag, so the count does not depend on whether the zone around the
// group is visible.
int SlotsShown(engine::GameObject* group) {
  int shown = 0;
  for (int i = 0; i < group->childCount(); ++i) shown += group->GetChild(i)->activeSelf() ? 1 : 0;
  return shown;
}

struct SlotCase {
  std::string name;
  int level;
  // Expected for the wood group as well; gold has its own number.
  int iron;
  int gold;
};
QV_PRINT_CASE(SlotCase, c.name)

class ConstructSlots : public CitySceneTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ConstructSlots, OpenByTheHerosLevelWithTwiceAsManyForGold) {
  const SlotCase& c = GetParam();
  // Set before the city is entered, in place of the fixture's level 12.
  HeroManager::Instance()->PlayerHero().Level = c.level;
  EnterCity();
  engine::GameObject* manage = Find("ResourceZone")->Find("BuildingCityManage");
  EXPECT_EQ(SlotsShown(manage->Find("IronSlots")), c.iron);
  EXPECT_EQ(SlotsShown(manage->Find("WoodSlots")), c.iron);
  EXPECT_EQ(SlotsShown(manage->Find("GoldSlots")), c.gold);
}

// Pairs on both sides of each step: level 9 gives one iron slot and 10 gives two, 19 still two and
// 20 three. Level 50 shows that three is the top, with gold at twice the number each time: 2, 4,
// 6.
INSTANTIATE_TEST_SUITE_P(Levels, ConstructSlots,
                         ::testing::Values(SlotCase{"Zero", 0, 1, 2}, SlotCase{"Nine", 9, 1, 2}, SlotCase{"Ten", 10, 2, 4},
                                           SlotCase{"Nineteen", 19, 2, 4}, SlotCase{"Twenty", 20, 3, 6},
                                           SlotCase{"Fifty", 50, 3, 6}),
                         testing_support::CaseName());

TEST_F(CitySceneTest, SlotsOnlyEverAppearAndAShortListShowsWhatItHas) {
  EnterCity();
  engine::GameObject* iron = Find("ResourceZone")->Find("BuildingCityManage/IronSlots");
  auto* slots = iron->GetComponent<QV::Building::ConstructButtonController>();
  slots->UnlockConstructButton(20);
  EXPECT_EQ(SlotsShown(iron), 3);
  // Level 1 alone would open a single slot, so a count that stays at 3 shows that a lower level
  // takes nothing back.
  slots->UnlockConstructButton(1);
  EXPECT_EQ(SlotsShown(iron), 3) << "none is hidden again";
  // Turns the iron group into a gold one, which doubles the demand to 6 while the group still has
  // three children.
  slots->resourceType = QV::Building::ResourceType::Gold;
  slots->UnlockConstructButton(20);  // asks for 6 of the 3 it has
  EXPECT_EQ(SlotsShown(iron), 3);
  EXPECT_TRUE(LogContains("Construct slots: IronSlots has 3 of the 6 slots of level 20"));
}

TEST_F(CitySceneTest, TheZonesRegistriesFindTheirOwnPanelsByType) {
  EnterCity();
  auto* root = Root();
  EXPECT_NE(root->GetUI<QV::Building::UI_CollectIcon>(), nullptr);
  EXPECT_NE(root->GetUI<QV::Building::UI_FullIcon>(), nullptr);
  EXPECT_NE(root->GetUI<UI_Progressing>(), nullptr);
  EXPECT_NE(root->GetUI<MessageBox>(), nullptr);
  // The elemental zone registered its countdown template as it woke.
  EXPECT_NE(root->GetElementalUI<QV::Building::UI_ProgressionCooldown>(), nullptr);
  // The collect icon is in the root's own registry and the cooldown in the elemental one; a
  // look-up in another zone gives null and does not search further.
  EXPECT_EQ(root->GetElementalUI<QV::Building::UI_CollectIcon>(), nullptr);
  EXPECT_EQ(root->GetResourceZoneUI<QV::Building::UI_ProgressionCooldown>(), nullptr);
  // Each zone holds its own menu, activation confirm and detail popup.
  EXPECT_NE(root->GetResourceZoneUI<QV::Building::UI_ActiveMenu>(), root->GetElementalUI<QV::Building::UI_ActiveMenu>());
  // Two missing panels would compare equal, so each inequality also proves that at least one of
  // the zones has its panel.
  EXPECT_NE(root->GetResourceZoneUI<QV::Building::UI_ConfirmActive>(), root->GetElementalUI<QV::Building::UI_ConfirmActive>());
  EXPECT_NE(root->GetResourceZoneUI<QV::Building::UI_DetailPopup>(), root->GetElementalUI<QV::Building::UI_DetailPopup>());
  EXPECT_NE(root->GetElementalUI<QV::Building::UI_DetailPopup>(), nullptr);
}

TEST_F(CitySceneTest, TheZoneOpensTheMenuOnlyForAnActiveMineOrTheWarehouse) {
  EnterCity();
  auto* manage = Find("ResourceZone")->Find("BuildingCityManage")->GetComponent<QV::Building::BuildingCityManage>();
  auto* iron = Mine("IRON_MINE");
  // Forced by hand: the same mine would open the menu if it were active. The click is answered
  // with a log line only.
  iron->BuildingState = BuildingState::UnActive;
  manage->BuildingClick(iron);
  auto* menu = Root()->GetResourceZoneUI<QV::Building::UI_ActiveMenu>();
  EXPECT_TRUE(LogContains("Active building"));
  EXPECT_FALSE(menu->IsOpen());
  manage->BuildingClick(nullptr);
  EXPECT_FALSE(menu->IsOpen());
  manage->BuildingClick(TempleOf("FIRE_TEMPLE"));
  EXPECT_FALSE(menu->IsOpen()) << "a temple is not the resource zone's";
  // The accepted click comes last and on the same menu, which shows that the refusals above were
  // not due to a menu that cannot open.
  manage->BuildingClick(Storage());
  EXPECT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->ChooseBuilding(), Storage());
}

}  // namespace
