// The all-target skill action: every victim's outcome, the cast and strike timelines, the
// shake's clock by member, and entries that name no unit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/director/SkillFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace director_test {
namespace {

// Seconds; a little under two frames of 1/60 s, to absorb the rounding of events to whole frames.
constexpr double kTolerance = 0.03;
// When the completion is due: arrival at the centre, the wait before the return and the move back.
// The cast and the strike share this value, so the end depends on the arrival and not on how long
// the attack takes.
constexpr double kAllDone = kMovedAt + BattleTeamManager::kAllReturnSeconds + BattleTeamManager::kSkillMoveSeconds;

// hpRemain is the HP the unit ends with and is given outright; nothing here derives it from
// hpLost.
Victims Entry(const std::string& id, float hpLost, float hpRemain, bool crit = false, bool dodge = false) {
  Victims entry;
  entry.ID = id;
  entry.HPLost = hpLost;
  entry.HPRemain = hpRemain;
  entry.IsSufferCritDamage = crit;
  entry.IsDodge = dodge;
  return entry;
}

class DirectorAllTarget : public SkillFieldTest {
 protected:
  // m1 dodges, m2 takes a crit, m3 a plain hit, and "ghost" is on no slot.
  std::vector<Victims> ThreeMonsters() const {
    // m1 carries both flags, and its 750 must be ignored because the dodge wins. The unknown
    // "ghost" stands before m3, so an outcome for m3 shows that the loop goes on past an entry
    // without a unit.
    return {Entry("m1", 50, 750, /*crit=*/true, /*dodge=*/true), Entry("m2", 300, 500, true), Entry("ghost", 1, 1),
            Entry("m3", 0, 790)};
  }
};

// The counts leave "ghost" out: four effects are the cast and the hits on m1, m2 and m3.
TEST_F(DirectorAllTarget, ACastShowsEveryFoundVictimsOutcomeHalfASecondAfterItsHitEffect) {
  Field();
  Begin();
  director->DragonAttackAllProgress("dr_ET_Stone_Wave", ThreeMonsters(), Counted());
  Run(6);

  EXPECT_NEAR(Since(rec.FirstTo("effects", "4")), kCastEndAt, kTolerance) << "the cast effect and three hits";
  // The numbers follow the end of the cast by the outcome delay; in the strike test they come with
  // the attack's end itself.
  const double numbers = kCastEndAt + BattleTeamManager::kOutcomeDelaySeconds;
  for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
           {"m1", "Evade"}, {"m2", "Crit  300"}, {"m3", "Evade"}}) {
    EXPECT_EQ(rec.Last("text " + id), text) << id;
    EXPECT_NEAR(Since(rec.First("text " + id)), numbers, kTolerance) << id;
  }
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 800) << "the dodge keeps its HP";
  EXPECT_EQ(MonsterSlot(2)->CurrentHP(), 500);
  EXPECT_EQ(MonsterSlot(3)->CurrentHP(), 790) << "a zero loss shows Evade and still applies its HP";
  // The whole list is compared, so three victims must share a single "hit" sound.
  EXPECT_EQ(Values("sound"), (std::vector<std::string>{"stoneWave", "hit"})) << "no miss sound";
  EXPECT_TRUE(LogContains("no unit ghost on the field"));
  EXPECT_EQ(Values("done"), std::vector<std::string>{"1"});
  EXPECT_NEAR(Since(rec.First("done")), kAllDone, kTolerance);
  EXPECT_EQ(DragonSlot(1)->gameObject()->transform().position(), Pivot("DragonPivots", "1"));
}

// Times are taken from the recorder afterwards, so the long run does not blur them. Just the
// position at the centre has to be caught while the dragon is there.
TEST_F(DirectorAllTarget, AStrikeShowsEveryVictimAtTheAttacksEndWithOneShakeAndNoSkillSound) {
  Field();
  Begin();
  director->DragonAttackAllProgress("dr_WD_Magic_Cut", ThreeMonsters(), Counted());
  // The extra 0.05 s is more than the tolerance, so the dragon has surely arrived when its
  // position is read.
  Run(kMovedAt + 0.05);
  EXPECT_EQ(DragonSlot(1)->gameObject()->transform().position(), director->m_dragonCenterPivot->transform().position());
  Run(6);
  const double strike = kMovedAt + kAttackClipSeconds;
  for (const std::string id : {"m1", "m2", "m3"}) EXPECT_NEAR(Since(rec.First("text " + id)), strike, kTolerance) << id;
  EXPECT_EQ(rec.Last("text m2"), "Crit  300");
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 800);
  EXPECT_EQ(MonsterSlot(2)->CurrentHP(), 500);
  // Exactly one on and one off: the shake belongs to the strike and is not repeated for each
  // victim.
  EXPECT_EQ(Values("shake"), (std::vector<std::string>{"on", "off"}));
  EXPECT_NEAR(Since(rec.FirstTo("shake", "on")), strike, kTolerance);
  EXPECT_EQ(Values("sound"), std::vector<std::string>{"hit"});
  EXPECT_NEAR(Since(rec.First("done")), kAllDone, kTolerance);
}

// Two attacks run one after the other on the same field, each given 6 s to finish. The first must
// change the enemy slots, the second the player's own, and each must report its completion once.
TEST_F(DirectorAllTarget, AnArenaDragonStrikesTheEnemyDragonsAndAMonsterThePlayersDragons) {
  Field(/*arena=*/true);
  director->DragonAttackAllProgressArena("dr_ET_Stone_Wave", {Entry("e1", 100, 800), Entry("e2", 200, 700)},
                                         Counted());
  Run(6);
  EXPECT_EQ(EnemySlot(1)->CurrentHP(), 800);
  EXPECT_EQ(EnemySlot(2)->CurrentHP(), 700);
  director->DragonEnemyAttackAllProgress("dr_ET_Stone_Wave", {Entry("A", 100, 800), Entry("B", 200, 700)},
                                         Counted());
  Run(6);
  EXPECT_EQ(DragonSlot(1)->CurrentHP(), 800);
  EXPECT_EQ(DragonSlot(2)->CurrentHP(), 700);
  EXPECT_EQ(completions, 2);
}

// One row picks the attacking side and whether the game is paused between the cast's end and the
// numbers.
struct ShakeCase {
  const char* name;
  bool playerDragon;
  bool pauseAtCastEnd;
  // Expected: the shake's delay after the numbers, on the unscaled clock; -1: no shake.
  double shakeAfterNumbersUnscaled;
};
QV_PRINT_CASE(ShakeCase, c.name)

class DirectorAllShake : public DirectorAllTarget, public ::testing::WithParamInterface<ShakeCase> {};

// Speed 4 is what separates the two clocks. At speed 1 the numbers and the shake would both come
// 0.5 s after the cast's end, and either clock would pass.
TEST_P(DirectorAllShake, ThePlayersDragonsWaitRealTimeForTheShakeTheOthersScaledTime) {
  const ShakeCase& c = GetParam();
  Field();
  engine::Time::SetTimeScale(4);
  Begin();
  if (c.playerDragon) {
    director->DragonAttackAllProgress("dr_ET_Stone_Wave", {Entry("m1", 100, 700)}, Counted());
  } else {
    director->MonsterAttackAllProgress("dr_ET_Stone_Wave", {Entry("A", 100, 700)}, Counted());
  }
  const std::string victim = c.playerDragon ? "m1" : "A";
  if (c.pauseAtCastEnd) {
    // Unscaled time: a quarter of the cast time, plus 0.01 s that counts as 0.04 s of game time.
    // The pause thus falls after the cast's end but before the numbers, which are due 0.125 s of
    // real time after it.
    Run(kCastEndAt / 4 + 0.01);
    BattleTeamUI::OnPause.Invoke(0);
    Run(1);  // longer than the real-time delay
    EXPECT_FALSE(rec.First("shake"));
    BattleTeamUI::OnPause.Invoke(4);
  }
  Run(3);
  const auto numbers = rec.First("text " + victim);
  // The numbers must have appeared in the paused rows too; otherwise a missing shake would prove
  // nothing.
  ASSERT_TRUE(numbers);
  if (c.shakeAfterNumbersUnscaled < 0) {
    EXPECT_FALSE(rec.First("shake"));
    return;
  }
  // Both moments are read on the unscaled clock, so their difference is the real delay whatever
  // the game speed.
  EXPECT_NEAR(UnscaledSince(rec.FirstTo("shake", "on")) - UnscaledSince(numbers), c.shakeAfterNumbersUnscaled,
              kTolerance);
}

// The first row works out to 0.5 - 0.5 / 4 = 0.375 s. For the monster both events run on scaled
// time, so the difference is 0 with or without the pause.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectorAllShake,
    ::testing::Values(
        // At speed 4 the numbers come 0.125 s (real) after the cast end, the real-time shake 0.5 s after it.
        ShakeCase{"player_dragon_real_time", true, false,
                  BattleTeamManager::kShakeDelaySeconds - BattleTeamManager::kOutcomeDelaySeconds / 4},
        ShakeCase{"monster_scaled_with_the_numbers", false, false, 0},
        ShakeCase{"player_dragon_paused_never_shakes", true, true, -1},
        ShakeCase{"monster_paused_shakes_after_the_resume", false, true, 0}),
    testing_support::CaseName());

}  // namespace
}  // namespace director_test
