// The monster target toggle: a living monster can be picked, a dead one is blurred and
// cannot; every change of the toggle names the item's monster.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backend/records/MonsterInfo.h"
#include "battle/ui/MonsterItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;

// Builds the toggle item by hand with every part it draws on, puts it under a toggle group and
// records what the select event raises. The parts are assigned before the first Step, because that
// frame binds the toggle; a press made earlier would reach no listener.
class MonsterItemTest : public testing_support::EngineTest {
 protected:
  MonsterItemTest() {
    group = GameObject::Create("Targets")->AddComponent<ui::ToggleGroup>();
    // Lets a second press switch the item off again. In a group that insists on one selected
    // toggle that press would change nothing, and the test of every change would see one event
    // instead of two.
    group->allowSwitchOff = true;
    auto* go = GameObject::Create("MonsterItem", group->gameObject());
    item = go->AddComponent<MonsterItem>();
    item->m_toggle = go->AddComponent<ui::Toggle>();
    item->m_avatar = GameObject::Create("Avatar", go)->AddComponent<ui::Image>();
    item->m_element = GameObject::Create("Element", go)->AddComponent<ui::Image>();
    item->m_blur = GameObject::Create("Blur", go);
    item->m_elementFrame = GameObject::Create("ElementFrame", go);
    item->m_attackValue = GameObject::Create("Attack", go)->AddComponent<ui::Text>();
    item->m_defenseValue = GameObject::Create("Defense", go)->AddComponent<ui::Text>();
    listener = MonsterItem::OnSelectMonster.AddListener(
        [this](std::shared_ptr<MonsterInfo> monster) { selected.push_back(std::move(monster)); });
    Step();  // the first frame binds the toggle
  }
  // The event is static and outlives the fixture, while the listener holds this fixture's address.
  // Left registered, it would be called by a later test's press and write into a destroyed vector.
  ~MonsterItemTest() override { MonsterItem::OnSelectMonster.RemoveListener(listener); }

  // The record is shared: the test keeps its pointer and can change the HP after the item has been
  // given the monster.
  static std::shared_ptr<MonsterInfo> Monster(int currentHp) {
    auto monster = std::make_shared<MonsterInfo>();
    monster->Icon = {"creep_icon", {64, 64}};
    monster->ElementIcon = {"icon_water", {32, 32}};
    monster->Attack = 45;
    monster->CurrentHP = currentHp;
    return monster;
  }

  ui::ToggleGroup* group = nullptr;
  MonsterItem* item = nullptr;
  std::vector<std::shared_ptr<MonsterInfo>> selected;
  engine::ListenerId listener = 0;
};

struct LifeCase {
  const char* name;
  int currentHp;
  bool alive;
};
QV_PRINT_CASE(LifeCase, c.name)

class MonsterItemLife : public MonsterItemTest, public ::testing::WithParamInterface<LifeCase> {};

// All that depends on life turns on whether the HP is above zero: blur and element frame are
// opposites, and a dead monster's toggle refuses the press and raises nothing. Filling the item
// raises no event either, so a living monster's count of one comes from the press.
TEST_P(MonsterItemLife, SetMonsterDataShowsItAndOnlyALivingOneCanBePicked) {
  const LifeCase& c = GetParam();
  const auto monster = Monster(c.currentHp);
  item->SetMonsterData(monster, group);

  EXPECT_EQ(item->MonsterData(), monster);
  EXPECT_EQ(item->Toggle()->group(), group);
  EXPECT_EQ(item->m_avatar->sprite.name, "creep_icon");
  EXPECT_EQ(item->m_element->sprite.name, "icon_water");
  EXPECT_EQ(item->m_attackValue->text, "45");
  // The defense label shows the current HP as it is, without a floor at zero: -15 prints "-15".
  EXPECT_EQ(item->m_defenseValue->text, std::to_string(c.currentHp));
  EXPECT_EQ(item->m_blur->activeSelf(), !c.alive);
  EXPECT_EQ(item->m_elementFrame->activeSelf(), c.alive);
  EXPECT_EQ(item->Toggle()->interactable, c.alive);
  EXPECT_EQ(item->Toggle()->Press(), c.alive);
  EXPECT_EQ(selected.size(), c.alive ? 1u : 0u);
}

// HP 1 and 0 sit on either side of the limit; -15 shows that HP below zero counts as dead too.
INSTANTIATE_TEST_SUITE_P(Table, MonsterItemLife,
                         ::testing::Values(LifeCase{"Alive", 1, true}, LifeCase{"ZeroHp", 0, false},
                                           LifeCase{"BelowZero", -15, false}),
                         testing_support::CaseName());

// The first press switches the toggle on and the second off, and both name the monster, so a
// listener cannot tell picking from dropping by the argument. The comparison is by pointer: it
// must be the very record that was set.
TEST_F(MonsterItemTest, EveryChangeOfTheToggleNamesTheItemsMonster) {
  const auto monster = Monster(200);
  item->SetMonsterData(monster, group);
  item->Toggle()->Press();
  item->Toggle()->Press();
  item->Toggle()->SetIsOn(false);  // no change, no event
  EXPECT_EQ(selected, (std::vector<std::shared_ptr<MonsterInfo>>{monster, monster}));
}

TEST_F(MonsterItemTest, EnablingAgainRedrawsAMonsterKilledMeanwhile) {
  const auto monster = Monster(200);
  item->SetMonsterData(monster, group);
  item->gameObject()->SetActive(false);
  // Changes the shared record while the item is inactive and tells the item nothing, so only
  // enabling it can bring the new state in.
  monster->CurrentHP = 0;
  item->gameObject()->SetActive(true);
  EXPECT_TRUE(item->m_blur->activeSelf());
  EXPECT_FALSE(item->m_elementFrame->activeSelf());
  EXPECT_FALSE(item->Toggle()->interactable);
  EXPECT_EQ(item->m_defenseValue->text, "200") << "a dead monster's HP text is not redrawn on enable";
}

}  // namespace
