// The melee action: its timeline on scaled time, the hit resolution (text, HP, death, the
// turn-order bar), the pairing of attacker and target with the side's end, and the three
// dispatchers' choice of progress operation.
#include <gtest/gtest.h>

#include <string>

#include "frame/sound/SoundsManager.h"
#include "platform/engine/Time.h"
#include "tests/battle/director/DirectorFixture.h"
#include "tests/support/CaseNames.h"

namespace director_test {
namespace {

// Drives the director's melee and its three dispatchers directly, without the turn loop, on a
// field with one unit of each kind needed. Field builds the battle and selects the units, a test
// starts an action with Counted as its completion, and the clock is then run to points just before
// and after an expected change. The parameterised classes share this setup and vary the hit, the
// time scale, the attacker and victim, or the dispatcher. The director keeps the selected units
// and turn flags between calls, so a test sets the ones it depends on before it acts.
class DirectorMelee : public DirectorTest {
 protected:
  // Dragon A on "1", monster m1 on "2" and enemy dragon e1 on "3", set up, with all three
  // selected as the turn loop would.
  void Field(bool arena = false) {
    // Units have to be in the hero's list, formation and stage before BuildField, which runs the
    // clock past the moment the director reads them.
    HeroDragon("A");
    Place("A", "1");
    StageMonster("m1", "2", 800);
    if (arena) ArenaEnemy("e1", "3", 900);
    BuildField();
    // Gives the miss sound a known name, which the hit cases compare with the last effect played.
    sounds->m_miss = {"miss", 0.5f};
    // Slots exist only once the field is built, and they fill in list order: m1 stands on position
    // "2" but is in slot 1. Without an arena, enemy slot 1 is selected while still empty.
    director->m_dragonSelected = DragonSlot(1);
    director->m_monsterSelected = MonsterSlot(1);
    director->m_dragonEnemySelected = EnemySlot(1);
  }
  // The callback holds a pointer to the fixture and adds up over a whole test, so a completion
  // that fires twice shows in the count.
  BattleTeamManager::Callback Counted() {
    return [this] { ++completions; };
  }
  engine::Vector3 At(const engine::Component* view) const { return view->gameObject()->transform().position(); }
  int completions = 0;
};

struct HitCase {
  const char* name;
  bool crit;
  bool dodge;
  float hpLost;
  // HP the battle reply reports after the hit; hpAfter is what the target should really show, and
  // the two differ when the hit is dodged.
  float hpRemain;
  std::string text;
  float hpAfter;
  bool missSound;
  bool dead;
};
QV_PRINT_CASE(HitCase, c.name)

class DirectorHit : public DirectorMelee, public ::testing::WithParamInterface<HitCase> {};

TEST_P(DirectorHit, TheHitLandsOneSecondAfterTheStart) {
  const HitCase& c = GetParam();
  Field();
  Monster* target = MonsterSlot(1);
  director->FightMelee(target, BattleTeamManager::DamageTextOf(c.hpLost), c.hpRemain, c.crit, c.dodge, Counted());
  // Stops 0.02 s short of the hit, then runs 0.04 s, so text and HP must both change inside that
  // narrow window and not earlier.
  RunFor(BattleTeamManager::kMeleeHitSeconds - 0.02);
  EXPECT_EQ(target->CurrentHP(), 800);
  EXPECT_EQ(TextOver(target), "");
  RunFor(0.04);
  EXPECT_EQ(TextOver(target), c.text);
  EXPECT_EQ(target->CurrentHP(), c.hpAfter);
  EXPECT_EQ(LastSoundEffect() == "miss", c.missSound);
  EXPECT_EQ(TurnOrderIds(/*shownOnly=*/true).size(), c.dead ? 1u : 2u) << "a killed unit leaves the bar at once";
  // Death has two stages: the unit leaves the turn-order bar with the hit, while its object stays
  // active until the death delay has passed.
  RunFor(UnitView<Monster, CreepBodyManager>::kDeathDelaySeconds);
  EXPECT_EQ(target->gameObject()->activeSelf(), !c.dead);
}

// A dodge overrides everything else: the text is "Evade" and HP stays at 800 although the reply
// says 680, even with the critical flag set. A critical hit changes only the text, which has two
// spaces after "Crit".
INSTANTIATE_TEST_SUITE_P(
    Table, DirectorHit,
    ::testing::Values(HitCase{"normal", false, false, 120, 680, "120", 680, false, false},
                      HitCase{"critical", true, false, 250, 550, "Crit  250", 550, false, false},
                      HitCase{"dodge", false, true, 120, 680, "Evade", 800, true, false},
                      HitCase{"dodge_wins_over_critical", true, true, 120, 680, "Evade", 800, true, false},
                      HitCase{"kill", false, false, 800, 0, "800", 0, false, true}),
    testing_support::CaseName());

struct TimelineCase {
  const char* name;
  float factor;
};
QV_PRINT_CASE(TimelineCase, c.name)

class DirectorMeleeTimeline : public DirectorMelee, public ::testing::WithParamInterface<TimelineCase> {};

// With half a second for each move and for the clip, scale 2 gives these checks: at the target by
// 0.255 s, HP still 800 at 0.495 s, 790 at 0.505 s, home and completed by 0.76 s.
TEST_P(DirectorMeleeTimeline, MovesInStrikesAndMovesBackOnScaledTime) {
  const float f = GetParam().factor;
  Field();
  engine::Time::SetTimeScale(f);
  // Both points are read before the action starts, since the dragon leaves home as soon as it
  // runs. The strike point belongs to the target, not to the attacker.
  const engine::Vector3 home = At(DragonSlot(1));
  const engine::Vector3 strike = MonsterSlot(1)->AttackedPos()->transform().position();
  director->FightMelee(MonsterSlot(1), "10", 790, false, false, Counted());
  EXPECT_TRUE(LogContains("FightMelee"));

  RunFor(BattleTeamManager::kMeleeMoveSeconds / f + 0.005, 0.001);
  EXPECT_EQ(At(DragonSlot(1)), strike);
  RunFor((BattleTeamManager::kMeleeHitSeconds - BattleTeamManager::kMeleeMoveSeconds) / f - 0.01, 0.001);
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 800);
  RunFor(0.01, 0.001);
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 790);
  EXPECT_EQ(completions, 0);
  RunFor((kMeleeSeconds - BattleTeamManager::kMeleeHitSeconds) / f + 0.005, 0.001);
  EXPECT_EQ(At(DragonSlot(1)), home);
  EXPECT_EQ(completions, 1);
  RunFor(3);
  EXPECT_EQ(completions, 1) << "once";
}

INSTANTIATE_TEST_SUITE_P(Table, DirectorMeleeTimeline,
                         ::testing::Values(TimelineCase{"x1", 1}, TimelineCase{"x2", 2}, TimelineCase{"x4", 4}),
                         testing_support::CaseName());

enum class Kind { Dragon, Monster, DragonEnemy };

struct PairingCase {
  const char* name;
  bool arena;
  Kind victim;
  // An expectation, not an input: FightMelee is given the victim alone and has to work out who
  // strikes.
  Kind attacker;  // the unit that moves
  bool dragonTurnAfter, monsterTurnAfter, enemyTurnAfter;
};
QV_PRINT_CASE(PairingCase, c.name)

class DirectorMeleePairing : public DirectorMelee, public ::testing::WithParamInterface<PairingCase> {
 protected:
  engine::Component* ViewOf(Kind kind) {
    switch (kind) {
      case Kind::Dragon: return DragonSlot(1);
      case Kind::Monster: return MonsterSlot(1);
      case Kind::DragonEnemy: return EnemySlot(1);
    }
    return nullptr;
  }
};

TEST_P(DirectorMeleePairing, TheVictimsKindChoosesTheAttackerAndTheSidesEnd) {
  const PairingCase& c = GetParam();
  Field(c.arena);
  director->m_isArena = c.arena;
  // Set beforehand so that finding it cleared at the end proves the new turn was started.
  director->m_isAttackMeele = true;
  engine::Component* attacker = ViewOf(c.attacker);
  const engine::Vector3 home = At(attacker);
  director->FightMelee(ViewOf(c.victim), "10", 500, false, false, Counted());
  // At the end of the move in, the attacker is away from home. The further kMeleeSeconds bring the
  // total to 2 s, past the 1.5 s the melee takes.
  RunFor(BattleTeamManager::kMeleeMoveSeconds);
  EXPECT_NE(At(attacker), home) << "the attacker struck";
  RunFor(kMeleeSeconds);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(At(attacker), home);
  EXPECT_EQ(director->m_isDragonTurn, c.dragonTurnAfter);
  EXPECT_EQ(director->m_isMonsterTurn, c.monsterTurnAfter);
  EXPECT_EQ(director->m_isDragonEnemyTurn, c.enemyTurnAfter);
  EXPECT_FALSE(director->m_isAttackMeele) << "StartNewTurn ran";
}

// A dragon can be struck by a monster or an enemy dragon, and the arena flag decides which. The
// stage monster is on the field in arena rows too, so its presence alone must not make it the
// attacker. Exactly one side has the turn afterwards.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectorMeleePairing,
    ::testing::Values(
        PairingCase{"dragon_hits_monster", false, Kind::Monster, Kind::Dragon, false, true, false},
        PairingCase{"monster_hits_dragon", false, Kind::Dragon, Kind::Monster, true, false, false},
        PairingCase{"enemy_hits_dragon_in_the_arena", true, Kind::Dragon, Kind::DragonEnemy, true, false, false},
        PairingCase{"dragon_hits_enemy_in_the_arena", true, Kind::DragonEnemy, Kind::Dragon, false, false, true}),
    testing_support::CaseName());

TEST_F(DirectorMelee, AVictimOfNoUnitKindOrAMissingUnitEndsTheTurnAtOnce) {
  Field();
  // The screen is a valid component but no unit, so no attacker can be paired with it. The second
  // call has a proper victim but no selected monster... a missing target on the field ends the
  // turn in the same way.
  director->FightMelee(screen, "10", 500, false, false, Counted());
  EXPECT_EQ(completions, 1);
  director->m_monsterSelected = nullptr;
  director->FightMelee(MonsterSlot(1), "10", 500, false, false, Counted());
  EXPECT_EQ(completions, 2);
  RunFor(5);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 800) << "nothing was played";
  EXPECT_TRUE(LogContains("FightMelee: no attacker or target on the field; the turn ends at once"));
}

struct DispatchCase {
  const char* name;
  bool arena;
  Kind actor;
  // Selects which dispatcher is called; the actor's kind and the arena flag then choose the
  // operation behind it.
  int op;  // 0 single-target, 1 all-target, 2 buff
  std::string progress;
  bool dragonTurnAfter;
};
QV_PRINT_CASE(DispatchCase, c.name)


class DirectorDispatchTable : public DirectorMelee, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DirectorDispatchTable, TheActorsKindAndArenaModeChooseTheProgressOperation) {
  const DispatchCase& c = GetParam();
  Field(c.arena);
  director->m_isArena = c.arena;
  director->m_isDragonTurn = c.actor != Kind::Dragon;
  // Starts true so that its reset by the completion can be seen.
  director->m_isHealing = true;
  // The selected units stand in empty slots, so the chosen operation names itself and ends at once.
  engine::Component* actor = c.actor == Kind::Dragon    ? static_cast<engine::Component*>(DragonSlot(1))
                             : c.actor == Kind::Monster ? static_cast<engine::Component*>(MonsterSlot(1))
                                                        : static_cast<engine::Component*>(EnemySlot(1));
  // The actor argument supplies just the kind. The operation works with the selected unit, and
  // that is the one without a rig, so no clock has to run before the checks.
  director->m_dragonSelected = DragonSlot(2);
  director->m_monsterSelected = MonsterSlot(2);
  director->m_dragonEnemySelected = EnemySlot(2);
  if (c.op == 0) director->FightMagicSingle("dr_FR_A_B", actor, "10", 90, false, false, Counted());
  if (c.op == 1) director->FightMagicAll("dr_FR_A_B", actor, {}, Counted());
  if (c.op == 2) director->BuffAll("dr_FR_A", actor, {}, Counted());
  // The colon right after the name keeps the stage and arena operations apart, as one name is the
  // beginning of the other.
  EXPECT_TRUE(LogContains(c.progress + ": the actor has no rig; the turn ends at once"));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(director->m_isDragonTurn, c.dragonTurnAfter) << "the side's end ran in the wrapped completion";
  EXPECT_FALSE(director->m_isHealing);
}

// Arena mode changes the operation for the player's dragon alone, and only for single and
// all-target skills; its buff uses DragonBuffProgress in both modes.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectorDispatchTable,
    ::testing::Values(
        DispatchCase{"single_dragon_stage", false, Kind::Dragon, 0, "DragonMagicSingleProgress", false},
        DispatchCase{"single_dragon_arena", true, Kind::Dragon, 0, "DragonMagicSingleProgressArena", false},
        DispatchCase{"single_monster", false, Kind::Monster, 0, "MonsterMagicSingleProgress", true},
        DispatchCase{"single_enemy", true, Kind::DragonEnemy, 0, "DragonEnemyMagicSingleProgress", true},
        DispatchCase{"all_dragon_stage", false, Kind::Dragon, 1, "DragonAttackAllProgress", false},
        DispatchCase{"all_dragon_arena", true, Kind::Dragon, 1, "DragonAttackAllProgressArena", false},
        DispatchCase{"all_monster", false, Kind::Monster, 1, "MonsterAttackAllProgress", true},
        DispatchCase{"all_enemy", true, Kind::DragonEnemy, 1, "DragonEnemyAttackAllProgress", true},
        DispatchCase{"buff_dragon_stage", false, Kind::Dragon, 2, "DragonBuffProgress", false},
        DispatchCase{"buff_dragon_arena", true, Kind::Dragon, 2, "DragonBuffProgress", false},
        DispatchCase{"buff_monster", false, Kind::Monster, 2, "MonsterBuffProgress", true},
        DispatchCase{"buff_enemy", true, Kind::DragonEnemy, 2, "DragonEnemyBuffProgress", true}),
    testing_support::CaseName());

}  // namespace
}  // namespace director_test
