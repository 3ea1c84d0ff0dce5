// The hub's inventory button: it closes its menu group, hides the hub and opens the
// inventory screen, which loads the inventory.
#include <gtest/gtest.h>

#include "tests/lobby/inventory/InventoryFixture.h"

namespace inventory_test {
namespace {

TEST_F(InventoryTest, HubButtonHidesTheHubAndOpensTheLoadedScreen) {
  // The hub offers its hero's buttons once it knows the player has a hero.
  Reply("get_user_heros", hub_test::HeroReply("Elf", 3, 20));
  hub->Show();
  RunFor(0.5);
  hub->m_dragonInventoryHeroToggle->SetIsOn(true);
  const int loads = CallsOf("get_user_inventory");
  ASSERT_TRUE(hub->m_inventoryButton->Press());
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_inventory") > loads && !OverlayShown(); }, 5.0));
  RunFor(0.1);

  EXPECT_FALSE(hub->m_dragonInventoryHeroToggle->isOn());
  EXPECT_FALSE(Shown(hub->m_dragonInventoryHeroContent));
  EXPECT_FALSE(hub->IsShown());
  EXPECT_FALSE(hub->m_content->activeSelf());
  EXPECT_TRUE(page->contentNode->activeSelf());
  EXPECT_EQ(TextOf(page->itemName), "R_Horn_FR");
  EXPECT_FALSE(LogContains("no UI_InventoryPage panel"));
  EXPECT_EQ(Box(), "");
}

}  // namespace
}  // namespace inventory_test
