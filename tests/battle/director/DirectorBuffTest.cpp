// The buff action (its targets by id, the bar and text times, each member's return), the buff
// text, the skill-sound table and the camera shake.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/battle/director/SkillFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace director_test {
namespace {

// Plays buff actions, skill sounds and camera shakes through the director and compares what was
// recorded with the director's own timing constants. A buff test builds the field, notes the HP
// shown, marks time zero with Begin, starts the action, runs the clock and then reads the recorded
// events by key. Times are measured from Begin, so anything timed has to start after it. The buff
// text is computed straight from an Alliances record, so its cases need no field.
constexpr double kTolerance = 0.03;
// A buff is cast in place: the view's 0.1 s, then the cast clip to its cast point.
constexpr double kBuffCastEndAt = kViewCastDelaySeconds + kCastPointSeconds;

// Bonuses not set here keep the record's defaults and leave no trace in the expected text: 100 HP
// and 20 attack give just "+ 100 HP + 20 Attack ".
Alliances Ally(const std::string& id, float hpBonus, float attackBonus = 0) {
  Alliances ally;
  ally.ID = id;
  ally.HPBonus = hpBonus;
  ally.AttackBonus = attackBonus;
  return ally;
}

enum class Caster { Dragon, Monster, DragonEnemy };

struct BuffCase {
  const char* name;
  Caster caster;
  std::vector<std::string> allies;  // unit ids, each with an HP bonus of 100 and an attack bonus of 20
  // Seconds from Begin to the completion, not from the end of the cast; rows that count from the
  // cast end add kBuffCastEndAt themselves.
  double doneAt;
};
QV_PRINT_CASE(BuffCase, c.name)

class DirectorBuff : public SkillFieldTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(DirectorBuff, EveryAllyFoundByIdGetsItsBarAtTheCastEndAndItsTextLater) {
  const BuffCase& c = GetParam();
  Field(/*arena=*/c.caster == Caster::DragonEnemy);
  std::vector<Alliances> allies;
  for (const std::string& id : c.allies) allies.push_back(Ally(id, 100, 20));
  // An id no unit on the field carries costs a log line, but must not stop the other allies' bars
  // and texts or the completion.
  allies.push_back(Ally("ghost", 100));
  // Read before the action starts, because Last gives the newest value and the buff replaces it.
  // The shown text is parsed back to a number later, so a bar at 500 is expected to read 600.
  const std::vector<std::string> hpBefore = [&] {
    std::vector<std::string> before;
    for (const std::string& id : c.allies) before.push_back(rec.Last("hp " + id));
    return before;
  }();
  Begin();
  // The monster case selects its caster here; the other two cast with the selection as it stands
  // after Field.
  switch (c.caster) {
    case Caster::Dragon: director->DragonBuffProgress("dr_ET_Rock_Castle", allies, Counted()); break;
    case Caster::Monster:
      director->m_monsterSelected = MonsterSlot(1);
      director->MonsterBuffProgress("dr_ET_Rock_Castle", allies, Counted());
      break;
    case Caster::DragonEnemy: director->DragonEnemyBuffProgress("dr_ET_Rock_Castle", allies, Counted()); break;
  }
  // The checks read events after the fact, so this run has to outlast the slowest row's text and
  // completion.
  Run(6);

  for (std::size_t i = 0; i < c.allies.size(); ++i) {
    const std::string& id = c.allies[i];
    const auto bar = rec.First("hp " + id);
    ASSERT_TRUE(bar) << id;
    EXPECT_EQ(bar->value, BattleTeamManager::DamageTextOf(std::stof(hpBefore[i]) + 100)) << id;
    EXPECT_NEAR(Since(bar), kBuffCastEndAt, kTolerance) << id;
    EXPECT_EQ(rec.Last("text " + id), "+ 100 HP + 20 Attack ") << id;
    EXPECT_NEAR(Since(rec.First("text " + id)), kBuffCastEndAt + BattleTeamManager::kBuffTextDelaySeconds, kTolerance)
        << id;
  }
  EXPECT_TRUE(LogContains("no unit ghost on the field"));
  // Comparing the whole list shows that one cast gives one sound, however many allies it reaches.
  EXPECT_EQ(Values("sound"), std::vector<std::string>{"rockCastle"});
  EXPECT_FALSE(rec.First("shake"));
  EXPECT_EQ(Values("done"), std::vector<std::string>{"1"});
  EXPECT_NEAR(Since(rec.First("done")), c.doneAt, kTolerance);
}

// The monster's return is counted from the start of the action, so its sum leaves out
// kBuffCastEndAt, although its allies' bars still change at the cast end. The enemy dragon counts
// from the cast end like the player's dragon, but with its own return constant.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectorBuff,
    ::testing::Values(
        BuffCase{"dragon_from_its_cast_end", Caster::Dragon, {"A", "B"},
                 kBuffCastEndAt + BattleTeamManager::kBuffReturnSeconds + BattleTeamManager::kSkillMoveSeconds},
        BuffCase{"monster_from_its_start", Caster::Monster, {"m1", "m2", "m3"},
                 BattleTeamManager::kBuffReturnSeconds + BattleTeamManager::kSkillMoveSeconds},
        BuffCase{"enemy_dragon_a_second_sooner", Caster::DragonEnemy, {"e1", "e2"},
                 kBuffCastEndAt + BattleTeamManager::kEnemyBuffReturnSeconds + BattleTeamManager::kSkillMoveSeconds}),
    testing_support::CaseName());

// Each operation must still call its completion when nothing can be played, or the battle would
// wait forever for the turn to end. Seven calls give seven completions before the clock has moved.
TEST_F(SkillFieldTest, ACasterWithoutARigEndsEveryActionAtOnceWithALogLine) {
  Field();
  director->m_dragonSelected = DragonSlot(3);  // an empty slot
  director->m_monsterSelected = MonsterSlot(5);
  director->DragonMagicSingleProgress("dr_ET_Stone_Wave", "10", 700, false, false, Counted());
  director->MonsterMagicSingleProgress("dr_ET_Stone_Wave", "10", 700, false, false, Counted());
  director->DragonAttackAllProgress("dr_ET_Stone_Wave", {}, Counted());
  director->MonsterAttackAllProgress("dr_ET_Stone_Wave", {}, Counted());
  director->DragonBuffProgress("dr_ET_Rock_Castle", {Ally("A", 100)}, Counted());
  director->MonsterBuffProgress("dr_ET_Rock_Castle", {Ally("m1", 100)}, Counted());
  // A null selection takes a different path from an empty slot: the log says "no actor" instead of
  // "the actor has no rig".
  director->m_dragonEnemySelected = nullptr;
  director->DragonEnemyBuffProgress("dr_ET_Rock_Castle", {}, Counted());
  EXPECT_EQ(completions, 7);
  EXPECT_TRUE(LogContains("DragonMagicSingleProgress: the actor has no rig; the turn ends at once"));
  EXPECT_TRUE(LogContains("DragonEnemyBuffProgress: no actor; the turn ends at once"));
  Run(5);
  EXPECT_EQ(completions, 7) << "nothing later";
  EXPECT_EQ(DragonSlot(1)->CurrentHP(), DragonSlot(1)->MaxHP());
}

struct BuffTextCase {
  const char* name;
  Alliances ally;
  std::string text;
};
QV_PRINT_CASE(BuffTextCase, c.name)

Alliances Bonuses(float hp, float speed, float attack, float defense, float crit, float dodge) {
  Alliances ally;
  ally.HPBonus = hp;
  ally.SpeedBonus = speed;
  ally.AttackBonus = attack;
  ally.DefenseBonus = defense;
  ally.CritBonus = crit;
  ally.DodgeBonus = dodge;
  return ally;
}

class BuffTexts : public ::testing::TestWithParam<BuffTextCase> {};

// Each part is "+ ", the number, the label and a trailing space. The plus is fixed, so a speed of
// -3 reads "+ -3 Speed ", and the percent sign follows its number directly.
TEST_P(BuffTexts, EachBonusOtherThanZeroInItsOrderRoundedHalfToEven) {
  EXPECT_EQ(BattleTeamManager::BuffTextOf(GetParam().ally), GetParam().text);
}

// Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2. A bonus is
// tested for zero before it is rounded, so 0.4 crit stays in as "+ 0% Critical ".
INSTANTIATE_TEST_SUITE_P(
    Table, BuffTexts,
    ::testing::Values(BuffTextCase{"none", Bonuses(0, 0, 0, 0, 0, 0), ""},
                      BuffTextCase{"hp_and_attack", Bonuses(100, 0, 20, 0, 0, 0), "+ 100 HP + 20 Attack "},
                      BuffTextCase{"all_six_in_order", Bonuses(1, 2, 3, 4, 5, 6),
                                   "+ 1 HP + 2 Speed + 3 Attack + 4 Defense + 5% Critical + 6% Dodge "},
                      BuffTextCase{"halves_to_even", Bonuses(12.5f, 13.5f, -2.5f, 0, 0, 0),
                                   "+ 12 HP + 14 Speed + -2 Attack "},
                      BuffTextCase{"negative_speed", Bonuses(0, -3, 0, 0, 0, 0), "+ -3 Speed "},
                      BuffTextCase{"fraction_rounds", Bonuses(0, 0, 0, 8.6f, 0.4f, 0), "+ 9 Defense + 0% Critical "}),
    testing_support::CaseName());

struct SoundCase {
  const char* name;
  std::string skillName;
  std::string sound;  // "" for none
};
QV_PRINT_CASE(SoundCase, c.name)

class SkillSounds : public SkillFieldTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SkillSounds, TheFirstMatchingRowPlaysCaseIgnored) {
  Field();
  // Empties the effect source first, so a clip left from building the field can't pass for the
  // result, above all in the row that expects no sound.
  sounds->EffectsSource->SetClip({});
  director->PlaySkillSound(GetParam().skillName);
  EXPECT_EQ(LastSoundEffect(), GetParam().sound);
}

// Row order in the sound table matters: "DragonMagicShotSealingShot" contains two skill names, and
// the shot's sound has to win. A sound's name need not resemble the skill's, as with the thunder
// shock.
INSTANTIATE_TEST_SUITE_P(
    Table, SkillSounds,
    ::testing::Values(SoundCase{"magic_cure", "DragonMagicCure", "magicCure"},
                      SoundCase{"vengeful_slash_any_case", "DEMONVENGEFULSLASH", "magicCut"},
                      SoundCase{"bolide_rain", "DemonBolideRain", "magicMeteor"},
                      SoundCase{"shot_before_sealing_shot", "DragonMagicShotSealingShot", "magicShot"},
                      SoundCase{"thunder_shock", "DemonThunderShock", "gigaThunderball"},
                      SoundCase{"mega_impact_lower_case", "dragonmegaimpact", "megaImpact"},
                      SoundCase{"seize_stab", "DragonSeizeStab", "seizeStab"},
                      SoundCase{"upgrade_booster", "DragonUpgradeBooster", "upgradeBooster"},
                      SoundCase{"no_row", "DragonLeafArrows", ""}),
    testing_support::CaseName());

// The second shake starts 0.3 s into the first and neither restarts nor extends it: "off" comes
// kShakeSeconds after Begin, not 0.3 s later. The second call's own timer must add no further
// "off" during the rest of the run.
TEST_F(SkillFieldTest, TwoShakesStopWithTheFirstOnesTimer) {
  Field();
  Begin();
  director->CameraShake();
  Run(0.3);
  director->CameraShake();
  Run(1);
  EXPECT_EQ(Values("shake"), (std::vector<std::string>{"on", "off"}));
  EXPECT_NEAR(Since(rec.FirstTo("shake", "off")), BattleTeamManager::kShakeSeconds, kTolerance);
}

TEST_F(SkillFieldTest, TheShakeFollowsTheBattleSpeed) {
  Field();
  engine::Time::SetTimeScale(2);
  Begin();
  director->CameraShake();
  Run(1);
  // Measured in real time, since at scale 2 the shake lasts half as long; on scaled time it would
  // look the same at every speed.
  EXPECT_NEAR(UnscaledSince(rec.FirstTo("shake", "off")), BattleTeamManager::kShakeSeconds / 2, kTolerance);
}

}  // namespace
}  // namespace director_test
