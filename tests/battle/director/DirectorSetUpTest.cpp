// The director's first frame and the field it builds from the stored reply and selections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/ui/Image.h"
#include "tests/battle/director/DirectorFixture.h"
#include "tests/support/CaseNames.h"

namespace director_test {
namespace {

// Checks how the director turns the stored selections and stage records into units standing on the
// field. Each test fills the hero, formation, stage or arena lists first, then builds the field
// and inspects slots, pivots, health bars and the turn order. Slots, bars and turn-order items are
// handed out in one sequence, the player's dragons before the monsters and the monsters before
// enemy dragons, so an index in one list can be worked out from the others.
class DirectorSetUp : public DirectorTest {
 protected:
  // Counts the pool's bars that have a target, passing over null entries, so spare bars do not
  // affect the result.
  int BoundBars() {
    int bound = 0;
    for (auto& bar : screen->ListHPBar()) bound += bar && bar->IsHaveTarget() ? 1 : 0;
    return bound;
  }
  int BoundTexts() {
    int bound = 0;
    for (auto& text : screen->ListDamageText()) bound += text && text->IsHaveTarget() ? 1 : 0;
    return bound;
  }
};

// C is placed before A, and B not at all, to separate the two orders: the hero's list decides the
// slot, the formation decides the pivot. So C takes slot 2 but stands on pivot "4".
TEST_F(DirectorSetUp, CampaignFieldTakesTheHeroOrderThePlacedPivotsAndTheStageMonsters) {
  HeroDragon("A");
  HeroDragon("B");
  HeroDragon("C", 1500);
  Place("C", "4");
  Place("A", "1");
  StageMonster("m1", "2", 99.9f);
  StageMonster("m2", "5");
  BuildField();

  EXPECT_FALSE(director->m_isArena);
  // Hero order, not formation order; B is not placed and takes no slot.
  ASSERT_NE(DragonSlot(1)->DragonBodyManager(), nullptr);
  EXPECT_EQ(DragonSlot(1)->DragonData().ID, "A");
  EXPECT_EQ(DragonSlot(2)->DragonData().ID, "C");
  EXPECT_EQ(DragonSlot(3)->DragonBodyManager(), nullptr);
  // Each stands on the pivot its own entry names, its rig at the slot's origin.
  EXPECT_EQ(DragonSlot(1)->gameObject()->transform().position(), Pivot("DragonPivots", "1"));
  EXPECT_EQ(DragonSlot(2)->gameObject()->transform().position(), Pivot("DragonPivots", "4"));
  EXPECT_EQ(DragonSlot(2)->CachePivot()->name(), "4");
  EXPECT_EQ(DragonSlot(2)->Pos(), "4");
  EXPECT_EQ(DragonSlot(2)->DragonBodyManager()->gameObject()->transform().localPosition(), engine::Vector3{});
  EXPECT_TRUE(DragonSlot(2)->DragonBodyManager()->gameObject()->activeSelf());

  // Monsters from the stage record: HP truncated, placed by the stage's own positions.
  Monster* m1 = MonsterSlot(1);
  ASSERT_NE(m1->CreepBodyManager(), nullptr);
  EXPECT_EQ(m1->MonsterData().ID, "m1");
  EXPECT_EQ(m1->MonsterData().Name, "Monster m1");
  // The record says 99.9; the fraction is dropped, not rounded, and current HP starts from the
  // same 99.
  EXPECT_EQ(m1->MonsterData().HP, 99);
  EXPECT_EQ(m1->MonsterData().CurrentHP, 99);
  EXPECT_EQ(m1->CurrentHP(), 99);
  EXPECT_EQ(m1->gameObject()->transform().position(), Pivot("MonsterPivots", "2"));
  EXPECT_EQ(MonsterSlot(2)->gameObject()->transform().position(), Pivot("MonsterPivots", "5"));
  EXPECT_EQ(MonsterSlot(3)->CreepBodyManager(), nullptr);
  EXPECT_EQ(EnemySlot(1)->DragonBodyManager(), nullptr);

  // One bar per unit with a rig; the views without rigs take none. The formation's monster
  // list is appended from the stage.
  EXPECT_EQ(BoundBars(), 4);
  EXPECT_EQ(BoundTexts(), 4);
  // A and C take the first two bars, so the first monster's bar is at index 2.
  EXPECT_EQ(m1->m_healthBar.Get(), screen->ListHPBar()[2].Get());
  EXPECT_EQ(TurnOrderIds(/*shownOnly=*/true), (std::vector<std::string>{"A", "C", "m1", "m2"}));
  SliderSpeedItem* first = screen->SliderList()[0].Get();
  EXPECT_EQ(first->TargetName(), "Dragon A");
  EXPECT_EQ(first->Avatar()->sprite.name, "avatar_A");
  // The test puts nothing in this list; its two entries come from the stage monsters while the
  // field is set up.
  const auto& monsterPos = data->battleFormation->BattlePos.ListOfMonsterPos;
  ASSERT_EQ(monsterPos.size(), 2u);
  EXPECT_EQ(monsterPos[1].MonsterID, "m2");
  EXPECT_EQ(monsterPos[1].MonsterPos, "5");
}

// One enemy dragon is enough to switch to arena mode, whatever the stage list holds. The record's
// text is converted on the way: "mage" and "WATER" become enum values, and 950.7 HP becomes 950.
TEST_F(DirectorSetUp, EnemyDragonsMakeAnArenaBattleEvenWithStageMonsters) {
  HeroDragon("A");
  Place("A", "2");
  StageMonster("m1", "2");
  ArenaEnemy("e1", "7", 950.7f);
  BuildField();

  EXPECT_TRUE(director->m_isArena);
  DragonEnemy* enemy = EnemySlot(1);
  ASSERT_NE(enemy->DragonBodyManager(), nullptr);
  EXPECT_EQ(enemy->DragonData().HP, 950);
  EXPECT_EQ(enemy->DragonData().DragonClass, DragonClass::Mage);
  EXPECT_EQ(enemy->DragonData().DragonElement, Element::Water);
  EXPECT_EQ(enemy->gameObject()->transform().position(), Pivot("DragonEnemyPivots", "7"));
  // Enemy rigs are turned half round on the vertical axis.
  EXPECT_FLOAT_EQ(enemy->DragonBodyManager()->gameObject()->transform().eulerAngles().y, 180);
  // Both kinds are loaded and placed.
  EXPECT_NE(MonsterSlot(1)->CreepBodyManager(), nullptr);
  EXPECT_EQ(TurnOrderIds(), (std::vector<std::string>{"A", "m1", "e1"}));
  ASSERT_EQ(data->battleFormation->BattlePos.ListOfDragonEnemyPos.size(), 1u);
  EXPECT_EQ(data->battleFormation->BattlePos.ListOfDragonEnemyPos[0].DragonEnemyPos, "7");
}

// With no opponents at all the battle counts as a campaign one, and the setup still finishes.
TEST_F(DirectorSetUp, NeitherListLeavesOnlyThePlayersDragonsOnTheField) {
  HeroDragon("A");
  Place("A", "5");
  BuildField();
  EXPECT_FALSE(director->m_isArena);
  EXPECT_NE(DragonSlot(1)->DragonBodyManager(), nullptr);
  EXPECT_EQ(MonsterSlot(1)->CreepBodyManager(), nullptr);
  EXPECT_EQ(TurnOrderIds(), std::vector<std::string>{"A"});
}

TEST_F(DirectorSetUp, UnitsBeyondTheSlotsAreLeftOutWithALogLine) {
  // One monster more than there are slots. They all name position "1", since the limit is on slots
  // and not on pivots.
  for (int n = 1; n <= scenes::kSlotsPerKind + 1; ++n) StageMonster("m" + std::to_string(n), "1");
  BuildField();
  EXPECT_EQ(MonsterSlot(scenes::kSlotsPerKind)->MonsterData().ID, "m9");
  EXPECT_TRUE(LogContains("no monster slot left for m10"));
  // The monster left out gets no turn-order item either, so ten records give nine items.
  EXPECT_EQ(TurnOrderIds().size(), static_cast<std::size_t>(scenes::kSlotsPerKind));
}

// The pivot is looked up by id and the first match wins, so the second twin's own "8" has no
// effect. Units need distinct ids to stand on their own positions.
TEST_F(DirectorSetUp, TwoMonstersWithOneIdShareTheFirstRecordsPivot) {
  StageMonster("twin", "3");
  StageMonster("twin", "8");
  BuildField();
  EXPECT_EQ(MonsterSlot(1)->gameObject()->transform().position(), Pivot("MonsterPivots", "3"));
  EXPECT_EQ(MonsterSlot(2)->gameObject()->transform().position(), Pivot("MonsterPivots", "3"));
}

struct ShowDelayCase {
  const char* name;
  float timeScale;
  double fieldBuiltAfter;  // real seconds
};
QV_PRINT_CASE(ShowDelayCase, c.name)

class DirectorShowDelay : public DirectorTest, public ::testing::WithParamInterface<ShowDelayCase> {};

// The delay runs on scaled time, so at scale 2 the 0.1 s pass in 0.05 real seconds. The slot is
// checked 5 ms before and 5 ms after that moment.
TEST_P(DirectorShowDelay, TheFieldIsBuiltAfterOneTenthOfScaledTime) {
  const ShowDelayCase& c = GetParam();
  HeroDragon("A");
  Place("A", "1");
  // The scale has to be set before the battle is built, so that the whole delay runs at it.
  engine::Time::SetTimeScale(c.timeScale);
  BuildBattle();
  RunFor(c.fieldBuiltAfter - 0.005, 0.001);
  EXPECT_EQ(DragonSlot(1)->DragonBodyManager(), nullptr);
  RunFor(0.01, 0.001);
  EXPECT_NE(DragonSlot(1)->DragonBodyManager(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, DirectorShowDelay,
                         ::testing::Values(ShowDelayCase{"scale1", 1, 0.1}, ShowDelayCase{"scale2", 2, 0.05}),
                         testing_support::CaseName());

}  // namespace
}  // namespace director_test
