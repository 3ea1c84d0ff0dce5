// The HP the unit views show: the hero's bonus on the player's dragons, the floor of a
// seventh of the bar that a live unit never goes below, the hit itself (sound, clip,
// particle), a dead unit leaving the field 0.3 s of battle time later, and the bonus bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "backend/state/HeroManager.h"
#include "battle/ui/HealthBar.h"
#include "battle/units/HeroHpBonus.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using testing_support::BattleField;
using testing_support::RigClip;
using testing_support::UnitSpec;

// Nanoseconds in a millisecond, the unit of the death table: 300 * kMs is 0.3 s.
constexpr std::int64_t kMs = 1'000'000;

enum class Kind { Dragon, DragonEnemy, Monster };

// The units under test share one bar and one hero. Member initializers run before the constructor
// body, so the bar is made before the HeroManager component exists, and SetHero works only after
// that body has run.
class UnitHp : public BattleField {
 protected:
  UnitHp() { engine::GameObject::Create("HeroManager")->AddComponent<HeroManager>(); }
  // Writes through the reference that Instance() gives, so the change reaches the hero the game
  // code looks up. Tests call it before they add a dragon.
  void SetHero(HeroRace race, int level) {
    HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    hero.race = race;
    hero.Level = level;
  }
  HealthBar* bar = AddHealthBar();
};

// ---- the hero's bonus ----

struct BonusCase {
  const char* name;
  HeroRace race;
  // Zero is a valid input, for a hero that has no level yet, and still earns a bonus.
  int level;
  // Share added to the base HP: 0.15 turns 1000 into 1150.
  float fraction;
};
QV_PRINT_CASE(BonusCase, c.name)

class HeroBonus : public UnitHp, public ::testing::WithParamInterface<BonusCase> {};

// The same fraction is checked at each stage: the bonus function, the dragon's field, its maximum,
// its starting HP and the two totals on the bar. A break in one stage shows which link dropped it.
TEST_P(HeroBonus, ThePlayersDragonsCarryTheirHerosBonusAndTheOtherSideNone) {
  const BonusCase& c = GetParam();
  SetHero(c.race, c.level);
  EXPECT_FLOAT_EQ(battle::HeroHpBonusFraction(c.race, c.level), c.fraction);

  Dragon* dragon = AddDragon({.hp = 1000});
  dragon->SetHealthBar(bar);
  EXPECT_FLOAT_EQ(dragon->percentBonusHP, c.fraction);
  EXPECT_FLOAT_EQ(dragon->MaxHP(), 1000 * (1 + c.fraction));
  // The bonus raises the starting HP along with the maximum, so a fresh dragon has a full bar.
  EXPECT_FLOAT_EQ(dragon->CurrentHP(), dragon->MaxHP());
  EXPECT_FLOAT_EQ(bar->m_totalHP, dragon->MaxHP());
  EXPECT_FLOAT_EQ(bar->m_currentHP, dragon->MaxHP());

  // Same base HP and same hero as the dragon above, so a total of exactly 1000 shows that the
  // bonus stays on the player's side.
  DragonEnemy* enemy = AddDragonEnemy({.hp = 1000});
  HealthBar* enemyBar = AddHealthBar();
  enemy->SetHealthBar(enemyBar);
  EXPECT_FLOAT_EQ(enemyBar->m_totalHP, 1000);
}

// The Human rows fit 5% plus 1% a level: level 0 gives 0.05, level 1 gives 0.06 and level 10 gives
// 0.15. The Orc rows fit 7% plus 1.4% a level: level 3 gives 0.07 + 0.042 = 0.112.
INSTANTIATE_TEST_SUITE_P(Table, HeroBonus,
                         ::testing::Values(BonusCase{"HumanLevel10", HeroRace::Human, 10, 0.15f},
                                           BonusCase{"HumanLevel1", HeroRace::Human, 1, 0.06f},
                                           BonusCase{"OrcLevel10", HeroRace::Orc, 10, 0.21f},
                                           BonusCase{"OrcLevel3", HeroRace::Orc, 3, 0.112f},
                                           BonusCase{"ElfLevel10", HeroRace::Elf, 10, 0.12f},
                                           BonusCase{"DarkElfLevel7", HeroRace::DarkElf, 7, 0.096f},
                                           BonusCase{"NoLevelYet", HeroRace::Human, 0, 0.05f}),
                         testing_support::CaseName());

// ---- the floor and the hit ----

struct HitCase {
  const char* name;
  Kind kind;
  // Base maximum, before any hero bonus.
  float hp;
  // What TakeDamage receives: the HP left after the hit, not the amount lost. It may be negative.
  float hpRemain;
  // CurrentHP() after the hit, as a fraction where the floor is one; the bar's text is whole.
  float shown;
  const char* number;
  // Share of the maximum with the bonus in it, and 0 for a unit at or below zero.
  float fill;
};
QV_PRINT_CASE(HitCase, c.name)

class UnitHit : public UnitHp, public ::testing::WithParamInterface<HitCase> {
 protected:
  // The unit of the case, bound to the bar and hit once.
  void HitUnitOfCase() {
    const HitCase& c = GetParam();
    // A level 10 human gives 15%, so the table's Dragon rows of 1000 HP work with a maximum of
    // 1150.
    SetHero(HeroRace::Human, 10);
    const UnitSpec spec{.hp = c.hp, .currentHP = static_cast<int>(c.hp)};
    switch (c.kind) {
      case Kind::Dragon: {
        Dragon* view = AddDragon(spec);
        view->SetHealthBar(bar);
        // The bar has to be bound before the hit, because the test reads the hit's number and fill
        // from it.
        view->TakeDamage(c.hpRemain);
        unit = view->gameObject();
        hp = view->CurrentHP();
        // Taken right after the hit, before a frame runs, while the hit clip is still the one to
        // be seen.
        clip = RigClip(view->DragonBodyManager());
        break;
      }
      case Kind::DragonEnemy: {
        DragonEnemy* view = AddDragonEnemy(spec);
        view->SetHealthBar(bar);
        view->TakeDamage(c.hpRemain);
        unit = view->gameObject();
        hp = view->CurrentHP();
        clip = RigClip(view->DragonBodyManager());
        break;
      }
      case Kind::Monster: {
        Monster* view = AddMonster(spec);
        view->SetHealthBar(bar);
        view->TakeDamage(c.hpRemain);
        unit = view->gameObject();
        hp = view->CurrentHP();
        clip = RigClip(view->CreepBodyManager());
        break;
      }
    }
  }
  // Null until HitUnitOfCase has run; the switch leaves its results here because the three view
  // types differ.
  engine::GameObject* unit = nullptr;
  float hp = 0;
  std::string clip;
};

TEST_P(UnitHit, ALiveUnitNeverShowsLessThanASeventhOfItsBar) {
  const HitCase& c = GetParam();
  HitUnitOfCase();
  EXPECT_FLOAT_EQ(hp, c.shown);
  EXPECT_EQ(bar->m_text->text, c.number);
  EXPECT_EQ(clip, "Hit");
  // The sound depends on the unit that is hit: a monster plays one, and both kinds of dragon share
  // the other.
  EXPECT_EQ(LastSoundEffect(), c.kind == Kind::Monster ? "dragon_attack" : "demon_attack");
  EXPECT_TRUE(unit->GetComponentInChildren<engine::ParticleSystem>()->isPlaying());
  // One second lets the bar slide to its new fill and also outlasts the 0.3 s after which a dead
  // unit is hidden.
  RunFor(1.0);
  EXPECT_NEAR(bar->sliderHP->fillAmount(), c.fill, 1e-5);
  EXPECT_EQ(unit->activeSelf(), c.shown > 0) << "only a unit at 0 or less leaves the field";
}

// The floor applies only to a unit with more than 0 HP left. 700 / 7 = 100 lifts 50 to 100 but
// leaves 101, 0 and -40 alone. For the dragon it is 1150 / 7 = 164.29, drawn as 164, since the
// number drops the fraction. A maximum of 0 has a floor of 0, so 5 stays 5 while the bar shows no
// more than its total, 0.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitHit,
    ::testing::Values(
        HitCase{"CreepBelowTheFloor", Kind::Monster, 700, 50, 100, "100", 1.0f / 7},
        HitCase{"CreepAtTheFloor", Kind::Monster, 700, 100, 100, "100", 1.0f / 7},
        HitCase{"CreepAboveTheFloor", Kind::Monster, 700, 101, 101, "101", 101.0f / 700},
        HitCase{"CreepWithAFloorOfAFraction", Kind::Monster, 1000, 3, 1000.0f / 7, "142", 1.0f / 7},
        HitCase{"CreepKilled", Kind::Monster, 700, 0, 0, "0", 0},
        HitCase{"CreepOverkilled", Kind::Monster, 700, -40, -40, "-40", 0},
        HitCase{"CreepWithoutHp", Kind::Monster, 0, 5, 5, "0", 0},
        HitCase{"DragonFloorCarriesTheBonus", Kind::Dragon, 1000, 150, 1150.0f / 7, "164", 1.0f / 7},
        HitCase{"DragonAboveTheFloor", Kind::Dragon, 1000, 575, 575, "575", 0.5f},
        HitCase{"DragonKilled", Kind::Dragon, 1000, 0, 0, "0", 0},
        HitCase{"EnemyDragonBelowTheFloor", Kind::DragonEnemy, 1400, 1, 200, "200", 1.0f / 7}),
    testing_support::CaseName());

// ---- leaving the field ----

struct DeathCase {
  const char* name;
  float timeScale;
  std::int64_t frameNs;
  // Real time that makes up 0.3 s of battle time at this speed: 300 ms / 4 = 75 ms.
  std::int64_t realNs;
};
QV_PRINT_CASE(DeathCase, c.name)

class UnitDeath : public UnitHp, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(UnitDeath, ADeadUnitLeavesTheFieldInTheFrameThatReachesThreeTenthsOfBattleTime) {
  const DeathCase& c = GetParam();
  Monster* creep = AddMonster({.hp = 700});
  creep->SetHealthBar(bar);
  Step();
  engine::Time::SetTimeScale(c.timeScale);
  // Zero HP left is the killing hit, and the delay counts from here.
  creep->TakeDamage(0);
  // Stops one frame short of the limit. At speed 2 with 100 ms frames, the first frame brings 200
  // ms of battle time, too little, and the second brings 400 ms, past the 300.
  StepFrames(FramesToReach(c.realNs, c.frameNs) - 1, c.frameNs);
  EXPECT_TRUE(creep->gameObject()->activeSelf());
  StepFrames(1, c.frameNs);
  EXPECT_FALSE(creep->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnitDeath,
    ::testing::Values(DeathCase{"Speed1At60Fps", 1, BattleField::kStepFrameNs, 300 * kMs},
                      DeathCase{"Speed4At60Fps", 4, BattleField::kStepFrameNs, 75 * kMs},
                      DeathCase{"Speed2InTenths", 2, 100 * kMs, 150 * kMs},
                      DeathCase{"Speed4OnTheWallClock", 4, BattleField::kWallClockFrameNs, 75 * kMs}),
    testing_support::CaseName());

TEST_F(UnitHp, APausedBattleHoldsTheDeadUnitUntilTheResumeButItsBarGoesOnRealTime) {
  Dragon* dragon = AddDragon({.hp = 500});
  dragon->SetHealthBar(bar);
  RunFor(0.5);
  // Without this the last check would also pass for a bar that never came up.
  ASSERT_TRUE(bar->m_content->activeSelf());
  engine::Time::SetTimeScale(0);
  dragon->TakeDamage(0);
  // Five seconds at time scale 0 add no battle time, so the delay cannot run out.
  RunFor(5.0);
  EXPECT_TRUE(dragon->gameObject()->activeSelf()) << "the hiding waits for the resume";
  engine::Time::SetTimeScale(1);
  // The full delay at normal speed, enough to hide the unit however much of it was left.
  RunFor(0.3);
  EXPECT_FALSE(dragon->gameObject()->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(bar->m_content->activeSelf()) << "its bar follows within 0.2 s";
}

TEST_F(UnitHp, TheBonusBarShowsAtMostAFullBarWhileCurrentHpKeepsTheSum) {
  Monster* creep = AddMonster({.hp = 700, .currentHP = 600});
  creep->SetHealthBar(bar);
  EXPECT_FLOAT_EQ(creep->CurrentHP(), 600) << "a monster starts at its model's current HP";
  EXPECT_EQ(bar->m_text->text, "600");
  // 600 + 250 = 850 goes past the maximum of 700: the unit keeps 850, while the bar's text stops
  // at 700 and its fill at 1.
  creep->UpdateHpBonusBar(250);
  EXPECT_FLOAT_EQ(creep->CurrentHP(), 850);
  EXPECT_EQ(bar->m_text->text, "700");
  RunFor(1.0);
  EXPECT_FLOAT_EQ(bar->sliderHP->fillAmount(), 1);
}

TEST_F(UnitHp, AMonsterWithoutHpLeftStaysHiddenOnShowWhileADragonShows) {
  Monster* creep = AddMonster({.hp = 700, .currentHP = 0});
  Dragon* dragon = AddDragon({.hp = 700});
  creep->Hide();
  dragon->Hide();
  creep->Show();
  dragon->Show();
  EXPECT_FALSE(creep->gameObject()->activeSelf());
  EXPECT_TRUE(dragon->gameObject()->activeSelf());
  // Set on the model behind the view's back: Show looks at the HP again at each call, so one point
  // is enough to bring the monster back.
  creep->m_monsterData.CurrentHP = 1;
  creep->Show();
  EXPECT_TRUE(creep->gameObject()->activeSelf());
}

TEST_F(UnitHp, HideTakesTheBarDownAtOnce) {
  Dragon* dragon = AddDragon();
  dragon->SetHealthBar(bar);
  RunFor(0.5);
  ASSERT_TRUE(bar->m_content->activeSelf());
  // No frame runs between this call and the checks, so both the unit and its bar must go within
  // Hide itself.
  dragon->Hide();
  EXPECT_FALSE(dragon->gameObject()->activeSelf());
  EXPECT_FALSE(bar->m_content->activeSelf());
}

}  // namespace
