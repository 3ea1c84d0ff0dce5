// The single-target skill action: its timeline by path (cast, magic shot, strike) and outcome,
// where the actor stands to cast, the turn-order bar after a kill, and the skill-name tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/battle/director/SkillFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace director_test {
namespace {

// Which director entry point a case calls. DragonStage and DragonArena are the player's dragons
// striking m1 or e1, while Monster and DragonEnemy both strike the player's dragon A.
enum class Member { DragonStage, DragonArena, Monster, DragonEnemy };

// One row of the timeline table: the arguments of the skill call, then what the recorder must have
// seen. The recorder keeps changes only, so a row that expects an HP change needs an hpRemain
// different from the victim's starting HP.
struct SingleCase {
  const char* name;
  Member member;
  std::string symbol;
  float hpLost;
  float hpRemain;
  bool crit;
  // Passed beside crit rather than instead of it. A row may set both, and then the dodge decides
  // the text.
  bool dodge;
  // Expected, in seconds from the call (-1: never).
  std::string text;
  double textAt;
  // -1 means the HP reading must stay as it was, although the call still carries an hpRemain that
  // differs from it.
  double hpAt;
  double shakeAt;
  // The full list in playing order, so an additional, missing or swapped sound fails the case.
  std::vector<std::string> sounds;
  double doneAt;
};
QV_PRINT_CASE(SingleCase, c.name)

constexpr double kCastShake = kCastEndAt + BattleTeamManager::kShakeDelaySeconds;
// On a cast, the text and HP of a hit come this delay after the clip ends. The camera shake has
// its own delay from the same moment, so the two are checked separately.
constexpr double kCastNumber = kCastEndAt + BattleTeamManager::kOutcomeDelaySeconds;
// The way home is counted from the arrival at the casting place, not from the end of the cast
// clip, so completion does not depend on when the outcome is shown.
constexpr double kCastDone = kMovedAt + BattleTeamManager::kCastReturnSeconds + BattleTeamManager::kSkillMoveSeconds;
// A magic shot keeps the cast's outcome times and differs only in how long the actor waits before
// it moves back.
constexpr double kShotDone =
    kMovedAt + BattleTeamManager::kMagicShotReturnSeconds + BattleTeamManager::kSkillMoveSeconds;
// A strike lands a fixed time after the arrival, without waiting for its clip to end. Text, HP and
// shake share this one moment.
constexpr double kStrikeHit = kMovedAt + BattleTeamManager::kStrikeHitSeconds;
// Here the way home does wait for the whole attack clip, and the move back is then added.
constexpr double kStrikeDone = kMovedAt + kAttackClipSeconds + BattleTeamManager::kSkillMoveSeconds;

class DirectorSingleTarget : public SkillFieldTest, public ::testing::WithParamInterface<SingleCase> {
 protected:
  // Turns a table row into the matching director call. The damage goes in as ready-made text and
  // the remaining HP as a number, so the two can disagree. Begin() stands directly before the call
  // because the expected times count from it.
  void Play(const SingleCase& c) {
    const std::string damage = BattleTeamManager::DamageTextOf(c.hpLost);
    Begin();
    switch (c.member) {
      case Member::DragonStage:
        director->DragonMagicSingleProgress(c.symbol, damage, c.hpRemain, c.crit, c.dodge, Counted());
        break;
      case Member::DragonArena:
        director->DragonMagicSingleProgressArena(c.symbol, damage, c.hpRemain, c.crit, c.dodge, Counted());
        break;
      case Member::Monster:
        director->MonsterMagicSingleProgress(c.symbol, damage, c.hpRemain, c.crit, c.dodge, Counted());
        break;
      case Member::DragonEnemy:
        director->DragonEnemyMagicSingleProgress(c.symbol, damage, c.hpRemain, c.crit, c.dodge, Counted());
        break;
    }
  }
  // The id used in the recorder's watch names. The default branch serves both Monster and
  // DragonEnemy, whose target is the player's dragon A.
  static std::string VictimOf(Member member) {
    switch (member) {
      case Member::DragonStage: return "m1";
      case Member::DragonArena: return "e1";
      default: return "A";
    }
  }
};

TEST_P(DirectorSingleTarget, TheVictimShowsTheServersOutcomeOnTheActionsClock) {
  const SingleCase& c = GetParam();
  // The arena field is needed for both arena members: e1 is a victim there, and the enemy dragon
  // is an actor there.
  Field(/*arena=*/c.member == Member::DragonArena || c.member == Member::DragonEnemy);
  const std::string victim = VictimOf(c.member);
  // Read before the action starts. With no change recorded yet, Last() gives the reading taken
  // when the watch was added, which is the value a dodge must leave in place.
  const std::string hpBefore = rec.Last("hp " + victim);
  Play(c);
  Run(6);
  constexpr double kTolerance = 0.03;  // a few 5 ms frames over the chain of waits

  // Last() checks the text that stays, First() the moment it appeared. A text that first showed
  // something else and was then corrected would pass the first check, but its time would be that
  // of the wrong text.
  EXPECT_EQ(rec.Last("text " + victim), c.text);
  EXPECT_NEAR(Since(rec.First("text " + victim)), c.textAt, kTolerance);
  if (c.hpAt < 0) {
    EXPECT_EQ(rec.Last("hp " + victim), hpBefore) << "no HP change";
  } else {
    // The bar must show the remaining HP given in the call, not a subtraction. The zero-damage
    // rows prove it: 0 lost with 790 remaining must still end at 790.
    EXPECT_EQ(rec.Last("hp " + victim), BattleTeamManager::DamageTextOf(c.hpRemain));
    EXPECT_NEAR(Since(rec.First("hp " + victim)), c.hpAt, kTolerance);
  }
  if (c.shakeAt < 0) {
    // First() returns an empty optional when the watch never changed, which reads as false here.
    EXPECT_FALSE(rec.First("shake")) << "no camera shake";
  } else {
    // The start and the end of the shake are looked up by value, since both are changes of the
    // same watch.
    EXPECT_NEAR(Since(rec.FirstTo("shake", "on")), c.shakeAt, kTolerance);
    EXPECT_NEAR(Since(rec.FirstTo("shake", "off")), c.shakeAt + BattleTeamManager::kShakeSeconds, kTolerance);
  }
  EXPECT_EQ(Values("sound"), c.sounds);
  EXPECT_EQ(Values("done"), std::vector<std::string>{"1"}) << "completed once";
  EXPECT_NEAR(Since(rec.First("done")), c.doneAt, kTolerance);
}

// The rows fix the order of precedence for the text: a dodge beats a crit (both set gives
// "Evade"), and a crit beats zero damage ("Crit  0", where a plain 0 gives "Evade"). A dodged cast
// shows its text at the clip's end without the outcome delay and still shakes, while a dodged
// strike does not shake. The enemy dragon's plain hit uses a shorter delay than its crit, and the
// 0.03 tolerance has to keep those two apart.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectorSingleTarget,
    ::testing::Values(
        SingleCase{"dragon_cast_plain", Member::DragonStage, "dr_ET_Stone_Wave", 120, 680, false, false, "120",
                   kCastNumber, kCastNumber, kCastShake, {"stoneWave", "hit"}, kCastDone},
        SingleCase{"dragon_cast_crit", Member::DragonStage, "dr_ET_Stone_Wave", 120, 680, true, false, "Crit  120",
                   kCastNumber, kCastNumber, kCastShake, {"stoneWave", "hit"}, kCastDone},
        SingleCase{"dragon_cast_dodge_still_shakes", Member::DragonStage, "dr_ET_Stone_Wave", 120, 680, true, true,
                   "Evade", kCastEndAt, -1, kCastShake, {"stoneWave", "skillMiss"}, kCastDone},
        SingleCase{"dragon_cast_zero_is_evade_with_hp", Member::DragonStage, "dr_ET_Stone_Wave", 0, 790, false,
                   false, "Evade", kCastNumber, kCastNumber, kCastShake, {"stoneWave", "hit"}, kCastDone},
        SingleCase{"dragon_cast_crit_zero", Member::DragonStage, "dr_ET_Stone_Wave", 0, 790, true, false,
                   "Crit  0", kCastNumber, kCastNumber, kCastShake, {"stoneWave", "hit"}, kCastDone},
        SingleCase{"arena_dragon_cast_plain", Member::DragonArena, "dr_ET_Stone_Wave", 120, 780, false, false, "120",
                   kCastNumber, kCastNumber, kCastShake, {"stoneWave", "hit"}, kCastDone},
        SingleCase{"monster_cast_plain", Member::Monster, "de_WT_Tidal_Guard", 120, 880, false, false, "120",
                   kCastNumber, kCastNumber, kCastShake, {"hit"}, kCastDone},
        SingleCase{"enemy_dragon_plain_hit_after_a_tenth", Member::DragonEnemy, "dr_ET_Stone_Wave", 120, 880, false,
                   false, "120", kCastEndAt + BattleTeamManager::kEnemyOutcomeDelaySeconds,
                   kCastEndAt + BattleTeamManager::kEnemyOutcomeDelaySeconds, kCastShake, {"stoneWave", "hit"},
                   kCastDone},
        SingleCase{"enemy_dragon_crit_waits_half_a_second", Member::DragonEnemy, "dr_ET_Stone_Wave", 120, 880, true,
                   false, "Crit  120", kCastNumber, kCastNumber, kCastShake, {"stoneWave", "hit"}, kCastDone},
        SingleCase{"dragon_magic_shot_returns_early", Member::DragonStage, "dr_FR_Magic_Shot", 120, 680, false,
                   false, "120", kCastNumber, kCastNumber, kCastShake, {"magicShot", "hit"}, kShotDone},
        SingleCase{"dragon_strike", Member::DragonStage, "dr_WD_Magic_Cut", 120, 680, false, false, "120",
                   kStrikeHit, kStrikeHit, kStrikeHit, {"hit"}, kStrikeDone},
        SingleCase{"monster_strike_crit", Member::Monster, "de_FR_Vengeful_Slash", 120, 880, true, false,
                   "Crit  120", kStrikeHit, kStrikeHit, kStrikeHit, {"hit"}, kStrikeDone},
        SingleCase{"strike_dodged_no_shake", Member::DragonStage, "dr_WD_Magic_Cut", 120, 680, false, true, "Evade",
                   kStrikeHit, -1, -1, {"skillMiss"}, kStrikeDone}),
    testing_support::CaseName());

// Where an actor must stand while it acts. NaN marks the centre pivot because 0 is a real
// expectation: a strike stands exactly on the victim's anchor.
struct StandCase {
  const char* name;
  Member member;
  std::string symbol;
  float expectedShiftX;  // from the victim's anchor; NaN: the centre pivot's x and z
};
QV_PRINT_CASE(StandCase, c.name)

class DirectorCastPoint : public SkillFieldTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(DirectorCastPoint, TheActorCastsFromItsSidesCentreOrBesideItsVictimForAMagicShot) {
  const StandCase& c = GetParam();
  Field();
  const bool isPlayer = c.member == Member::DragonStage;
  // The two slots have different pointer types, so one arm is cast to the shared base to give the
  // conditional expression a type.
  engine::Component* actor = isPlayer ? static_cast<engine::Component*>(DragonSlot(1)) : MonsterSlot(1);
  engine::Component* victim = isPlayer ? static_cast<engine::Component*>(MonsterSlot(1)) : DragonSlot(1);
  // The anchor, the victim's place and the actor's home are all copied before the call, as the
  // actor starts to move afterwards.
  const engine::Vector3 anchor = (isPlayer ? MonsterSlot(1)->AttackedPos() : DragonSlot(1)->AttackedPos())
                                     ->transform()
                                     .position();
  const engine::Vector3 victimAt = victim->gameObject()->transform().position();
  const engine::Vector3 home = actor->gameObject()->transform().position();
  if (isPlayer) {
    director->DragonMagicSingleProgress(c.symbol, "10", 700, false, false, Counted());
  } else {
    director->MonsterMagicSingleProgress(c.symbol, "10", 700, false, false, Counted());
  }
  // Just past the arrival, when the actor has reached its place and has not yet set off for home.
  Run(kMovedAt + 0.05);
  const engine::Vector3 at = actor->gameObject()->transform().position();
  // NaN compares unequal to everything, itself included, so the marker has to be tested with
  // isnan.
  if (std::isnan(c.expectedShiftX)) {
    const engine::Vector3 centre = (isPlayer ? director->m_dragonCenterPivot : director->m_monsterCenterPivot)
                                       ->transform()
                                       .position();
    // A casting actor takes x and z from its own side's centre but the height of its victim.
    EXPECT_EQ(at, (engine::Vector3{centre.x, victimAt.y, centre.z}));
  } else {
    // A magic shot stands 2 units from the anchor towards a different side for each member: x - 2
    // for a dragon and x + 2 for a monster.
    EXPECT_EQ(at, (engine::Vector3{anchor.x + c.expectedShiftX, anchor.y, anchor.z}));
  }
  Run(5);
  // Exact equality is intended: the return move has to end on the starting position, or an actor
  // would drift a little with each action.
  EXPECT_EQ(actor->gameObject()->transform().position(), home) << "home again";
}

INSTANTIATE_TEST_SUITE_P(
    Table, DirectorCastPoint,
    ::testing::Values(StandCase{"dragon_cast", Member::DragonStage, "dr_ET_Stone_Wave", std::nanf("")},
                      StandCase{"monster_cast", Member::Monster, "de_WT_Tidal_Guard", std::nanf("")},
                      StandCase{"dragon_magic_shot", Member::DragonStage, "dr_FR_Magic_Shot", -2},
                      StandCase{"monster_magic_shot", Member::Monster, "de_FR_Magic_Shot", 2},
                      StandCase{"dragon_strike_at_the_anchor", Member::DragonStage, "dr_WD_Magic_Cut", 0}),
    testing_support::CaseName());

// itemShownAfter is whether the killed monster is still on the turn-order bar once the action has
// completed, before a refresh.
struct KillCase {
  const char* name;
  std::string symbol;
  bool itemShownAfter;
};
QV_PRINT_CASE(KillCase, c.name)

class DirectorSingleKill : public SkillFieldTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(DirectorSingleKill, AStrikeKillLeavesTheTurnOrderAtOnceACastKillAtTheNextRefresh) {
  const KillCase& c = GetParam();
  Field();
  // Without this, a bar that never showed m1 would satisfy the later checks for its absence.
  ASSERT_TRUE(TurnOrderShows("m1"));
  director->DragonMagicSingleProgress(c.symbol, "800", 0, false, false, Counted());
  Run(6);
  ASSERT_EQ(completions, 1);
  // Both kinds of kill bring the HP to 0 before completion, so the rows differ in the bar alone.
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 0);
  EXPECT_EQ(TurnOrderShows("m1"), c.itemShownAfter);
  director->UpdateSliderForDragonAndMonster();
  EXPECT_FALSE(TurnOrderShows("m1")) << "the next refresh hides it";
  // The refresh must drop the dead monster and leave the living one.
  EXPECT_TRUE(TurnOrderShows("m2"));
}

INSTANTIATE_TEST_SUITE_P(Table, DirectorSingleKill,
                         ::testing::Values(KillCase{"strike", "dr_WD_Magic_Cut", false},
                                           KillCase{"cast", "dr_ET_Stone_Wave", true}),
                         testing_support::CaseName());

// No frame runs between the calls and the checks, so each line has to be logged inside the call
// itself. Both calls use the player's dragon, one with a strike symbol and one with a cast symbol.
TEST_F(SkillFieldTest, AStrikeSkillLogsItsExceptionOnlyForThePlayersDragons) {
  Field();
  director->DragonMagicSingleProgress("dr_WD_Magic_Cut", "10", 700, false, false, Counted());
  EXPECT_TRUE(LogContains("isSkillException = True"));
  director->DragonMagicSingleProgress("dr_ET_Stone_Wave", "10", 700, false, false, Counted());
  EXPECT_TRUE(LogContains("isSkillException = False"));
}

// Here the names are written without separators, as in DragonMagicCut, unlike the underscored
// symbols the actions take. The two flags are independent and may both be true.
struct NameCase {
  const char* name;
  std::string skillName;
  bool exception;
  bool magicShot;
};
QV_PRINT_CASE(NameCase, c.name)

class SkillNameTests : public ::testing::TestWithParam<NameCase> {};

TEST_P(SkillNameTests, ExceptionAndMagicShot) {
  EXPECT_EQ(BattleTeamManager::IsSkillException(GetParam().skillName), GetParam().exception);
  EXPECT_EQ(BattleTeamManager::IsSkillMagicShot(GetParam().skillName), GetParam().magicShot);
}

// Magic cut and magic shot are found anywhere in the name and in any case, so xMAGICcutY matches.
// Seize stab and vengeful slash must be the whole name with the Demon prefix: DemonSeizeStabs has
// one letter too many, and DragonVengefulSlash has the wrong prefix.
INSTANTIATE_TEST_SUITE_P(
    Table, SkillNameTests,
    ::testing::Values(NameCase{"magic_cut_any_case", "xMAGICcutY", true, false},
                      NameCase{"seize_stab_whole_name", "DemonSeizeStab", true, false},
                      NameCase{"seize_stab_lower_case", "demonseizestab", true, false},
                      NameCase{"seize_stab_dragon_prefix", "DragonSeizeStab", false, false},
                      NameCase{"seize_stab_more_letters", "DemonSeizeStabs", false, false},
                      NameCase{"vengeful_slash_whole_name", "DemonVengefulSlash", true, false},
                      NameCase{"vengeful_slash_dragon_prefix", "DragonVengefulSlash", false, false},
                      NameCase{"cut_and_shot", "DragonMagicCutMagicShot", true, true},
                      NameCase{"magic_shot", "dragonmagicshot", false, true},
                      NameCase{"plain_cast", "DragonStoneWave", false, false}),
    testing_support::CaseName());

}  // namespace
}  // namespace director_test
