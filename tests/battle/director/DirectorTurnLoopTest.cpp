// The turn loop: waiting for the screen, a replay from the first turn to the result at every
// speed, the speed button, pause, skip, and the turns that halt the loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/DragonDefine.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/startup/InternetConnectivityCheck.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "tests/battle/director/DirectorFixture.h"
#include "tests/support/CaseNames.h"

namespace director_test {
namespace {

// The screen's intro length, converted from nanoseconds because the director's own constants are
// in seconds.
constexpr double kIntroSeconds = battle_screen_test::kIntroNs / 1e9;

// Shared battle and readers for the loop tests. The battle is only set up here; each test chooses
// between BuildBattle(), to watch the start itself, and StartReplay(), to begin with the loop
// already going.
class DirectorTurnLoop : public DirectorTest {
 protected:
  // Hero dragon A on "1" against monster m1 on "2", three melee turns, the last one a kill.
  void ThreeMeleeTurns() {
    HeroDragon("A");
    Place("A", "1");
    StageMonster("m1", "2", 800);
    // The last two numbers of each turn are the HP lost and the HP remaining, and they chain: m1
    // goes 800 - 210 = 590 and then 590 - 590 = 0, while A ends at 900. The tests below rely on
    // these values.
    AddTurn(Melee("A", "m1", 210, 590));
    AddTurn(Melee("m1", "A", 100, 900));
    AddTurn(Melee("A", "m1", 590, 0));
  }
  // Counts lines whose text equals the argument exactly, so a longer line that merely contains it
  // is not counted.
  int LogCount(const std::string& text) const {
    int count = 0;
    for (const auto& line : logLines()) count += line.text == text ? 1 : 0;
    return count;
  }
  // Unscaled, so that a speed factor or a pause does not change the measure the tests compare
  // with.
  double Now() const { return static_cast<double>(engine::Time::unscaledTimeNs()) / 1e9; }
  engine::Vector3 At(const engine::Component* view) const { return view->gameObject()->transform().position(); }
};

TEST_F(DirectorTurnLoop, TheFirstStepWaitsOneSecondAfterTheScreensIntro) {
  ThreeMeleeTurns();
  BuildBattle();
  // Stops 0.02 s short of the expected moment, and the next 0.04 s passes it by 0.02 s, which pins
  // the first step from both sides.
  RunFor(kIntroSeconds + BattleTeamManager::kStartDelaySeconds - 0.02);
  EXPECT_FALSE(LogContains("DetectMyturn attackerID = A"));
  RunFor(0.04);
  EXPECT_TRUE(LogContains("DetectMyturn attackerID = A"));
  EXPECT_TRUE(LogContains("DetectMyturn myDragonID = Dragon 1"));
  EXPECT_EQ(director->m_dragonSelected.Get(), DragonSlot(1));
  EXPECT_EQ(director->m_monsterSelected.Get(), MonsterSlot(1));
  // The first step only picks the two units. The melee itself waits for the later dispatch.
  EXPECT_FALSE(LogContains("FightMelee"));
}

// The frame length varies along with the factor, because the loop's waits end on frame boundaries
// and long frames add up to a visible lateness.
struct ReplayCase {
  const char* name;
  int factor;
  std::int64_t frameNs;
};
QV_PRINT_CASE(ReplayCase, c.name)

class DirectorReplay : public DirectorTurnLoop, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(DirectorReplay, ThreeMeleeTurnsPlayToTheResultStretchedByTheFactor) {
  const ReplayCase& c = GetParam();
  // Stored before the battle is built, as it would be when left over from an earlier battle.
  DragonDefine::SetSpeedUp(c.factor);
  ThreeMeleeTurns();
  BuildBattle();
  // The intro and the wait before the first step run at time scale 1; the first step applies
  // the stored factor to the three turns and the last gap.
  const double expected = kIntroSeconds + BattleTeamManager::kStartDelaySeconds + 3 * kMeleeTurnSeconds / c.factor;
  double shownAt = 0;
  // The limit of 5 s past the expected time ends the loop when the result never comes, and shownAt
  // then stays 0 for the assertion below. Now() is compared with expected directly, so the clock
  // has to start from zero in each test.
  while (Now() < expected + 5 && shownAt == 0) {
    // One frame at a time, so shownAt is the very frame that brought the result.
    StepFrames(1, c.frameNs);
    if (screen->IsResultShown()) shownAt = Now();
  }
  ASSERT_GT(shownAt, 0) << "no result";
  // Every wait ends on the first frame at or after its time, and each one starts from there:
  // one frame late at most for each of the chain's 14 waits.
  const double frame = static_cast<double>(c.frameNs) / 1e9;
  // The result may not come early. The 1e-6 absorbs floating-point rounding only.
  EXPECT_GE(shownAt, expected - 1e-6);
  // With 100 ms frames this allows 14 * 0.1 = 1.4 s, and with a 60 fps frame less than a quarter
  // of a second.
  EXPECT_LE(shownAt, expected + 14 * frame + 1e-6);

  EXPECT_EQ(TurnsLeft(), 0u);
  EXPECT_EQ(LogCount("FightMelee"), 3);
  EXPECT_TRUE(director->m_isFinish);
  // The clock is back at normal speed for the result, while the stored factor is left alone, so
  // the two must be checked separately.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(DragonDefine::GetSpeedUp(), c.factor) << "the stored factor stays for the next battle";
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 0);
  EXPECT_EQ(DragonSlot(1)->CurrentHP(), 900);
  EXPECT_EQ(TurnOrderIds(/*shownOnly=*/true), std::vector<std::string>{"A"}) << "the dead monster left the bar";
  EXPECT_EQ(At(DragonSlot(1)), Pivot("DragonPivots", "1")) << "home again";
  EXPECT_EQ(At(MonsterSlot(1)), Pivot("MonsterPivots", "2"));
}

// Each factor is run with smooth frames and with 100 ms frames. At factor 4 a coarse frame covers
// 0.4 s of game time, so several short waits can fall due close together.
INSTANTIATE_TEST_SUITE_P(Table, DirectorReplay,
                         ::testing::Values(ReplayCase{"x1_60fps", 1, testing_support::EngineTest::kStepFrameNs},
                                           ReplayCase{"x2_60fps", 2, testing_support::EngineTest::kStepFrameNs},
                                           ReplayCase{"x4_60fps", 4, testing_support::EngineTest::kStepFrameNs},
                                           ReplayCase{"x1_coarse", 1, 100'000'000},
                                           ReplayCase{"x2_coarse", 2, 100'000'000},
                                           ReplayCase{"x4_coarse", 4, 100'000'000}),
                         testing_support::CaseName());

// With no turn to play, the first step goes straight to the result and the stored factor 4 is not
// applied to the clock.
TEST_F(DirectorTurnLoop, AnEmptyTurnListShowsTheResultOneSecondAfterTheIntroAtScaleOne) {
  DragonDefine::SetSpeedUp(4);
  HeroDragon("A");
  Place("A", "1");
  BuildBattle();
  RunFor(kIntroSeconds + BattleTeamManager::kStartDelaySeconds - 0.02);
  EXPECT_FALSE(screen->IsResultShown());
  RunFor(0.04);
  EXPECT_TRUE(screen->IsResultShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(DragonDefine::GetSpeedUp(), 4);
}

TEST_F(DirectorTurnLoop, PauseHoldsTheMeleeAndResumeGoesOnAtTheStoredFactor) {
  ThreeMeleeTurns();
  StartReplay();
  // The dispatch delay has to pass first, since the attacker does not move before it.
  RunFor(BattleTeamManager::kDispatchDelaySeconds + 0.25);  // halfway into the first move
  const engine::Vector3 halfway = At(DragonSlot(1));
  // The attacker must already have left home, or standing still during the pause would prove
  // nothing.
  ASSERT_NE(halfway, Pivot("DragonPivots", "1"));

  screen->OnPauseButtonClick();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(director->m_isPause);
  RunFor(5);
  EXPECT_EQ(At(DragonSlot(1)), halfway);
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 800) << "the hit waits too";
  // The running turn is still counted among the three: it stays in the list while its action
  // plays.
  EXPECT_EQ(TurnsLeft(), 3u);

  // The same handler pauses and resumes, depending on the current state.
  screen->OnPauseButtonClick();
  EXPECT_FALSE(director->m_isPause);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  RunFor(1.0);
  // The melee goes on from where it stopped and lands its hit within this second, instead of
  // starting over.
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 590);
  EXPECT_TRUE(RunUntil([&] { return screen->IsResultShown(); }, 20));
}

TEST_F(DirectorTurnLoop, TheSpeedButtonCyclesOneTwoFourOne) {
  ThreeMeleeTurns();
  StartReplay();
  // The list starts after the initial factor 1, and the fourth press shows that the cycle goes
  // round again. Each press changes the clock and the stored factor together.
  for (int expected : {2, 4, 1, 2}) {
    screen->OnDoubleSpeedButtonClick();
    EXPECT_EQ(engine::Time::timeScale(), static_cast<float>(expected));
    EXPECT_EQ(DragonDefine::GetSpeedUp(), expected);
  }
}

TEST_F(DirectorTurnLoop, AStoredFourPressedBeforeTheFirstStepGivesTwo) {
  DragonDefine::SetSpeedUp(4);
  ThreeMeleeTurns();
  BuildBattle();
  // In this gap the stored factor is 4 but the clock still runs at 1, because the first step has
  // not applied it yet.
  RunFor(kIntroSeconds + 0.05);  // the buttons are live, the first step is still ahead
  screen->OnDoubleSpeedButtonClick();
  // Cycling from the stored 4 would give 1. The result 2 shows that the press does not go on from
  // the stored value, and that it overwrites it.
  EXPECT_EQ(DragonDefine::GetSpeedUp(), 2);
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(DirectorTurnLoop, SkipBeforeTheDispatchShowsTheResultAtOnceAndStartsNothing) {
  ThreeMeleeTurns();
  StartReplay();
  // StartReplay() has passed the first step, but the dispatch delay is still running, so a melee
  // is due and must be stopped from starting.
  screen->OnSkipButtonClick();
  EXPECT_TRUE(screen->IsResultShown());
  EXPECT_TRUE(director->isSkip);
  // Skipping empties the list, which leaves the loop no further turn to take.
  EXPECT_EQ(TurnsLeft(), 0u);
  // Fired directly at the event, without going through the screen's button.
  BattleTeamUI::OnSkip.Invoke();  // a second skip does nothing
  RunFor(5);
  EXPECT_FALSE(LogContains("FightMelee"));
  EXPECT_EQ(At(DragonSlot(1)), Pivot("DragonPivots", "1"));
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 800);
}

// Skipping does not cancel the action under way. The result is up at once while the melee finishes
// behind it, and the count of 1 shows that the second turn never started.
TEST_F(DirectorTurnLoop, SkipDuringAMeleeLetsItEndAndStartsNoOtherTurn) {
  ThreeMeleeTurns();
  StartReplay();
  RunFor(BattleTeamManager::kDispatchDelaySeconds + 0.25);
  screen->OnSkipButtonClick();
  EXPECT_TRUE(screen->IsResultShown());
  RunFor(5);
  EXPECT_EQ(LogCount("FightMelee"), 1);
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 590) << "the running melee lands its hit";
  EXPECT_EQ(At(DragonSlot(1)), Pivot("DragonPivots", "1")) << "and its attacker goes home";
  // The end of the action still hands the turn over to the monsters, although no turn follows.
  EXPECT_TRUE(director->m_isMonsterTurn);
}

// A turn that cannot be played and the line it must leave in the log.
struct PassOverCase {
  const char* name;
  BattleTurn turn;
  std::string logged;
};
QV_PRINT_CASE(PassOverCase, c.name)

BattleTurn WithoutVictims(BattleTurn turn) {
  // The turn was taken by value, so clearing it here leaves the caller's turn as it was.
  turn.Victims.clear();
  return turn;
}

class DirectorPassOver : public DirectorTurnLoop, public ::testing::WithParamInterface<PassOverCase> {};

TEST_P(DirectorPassOver, AnUnplayableTurnIsLoggedAndTheLoopGoesOnWithTheNext) {
  const PassOverCase& c = GetParam();
  HeroDragon("A");
  Place("A", "1");
  StageMonster("m1", "2", 800);
  AddTurn(c.turn);
  // A playable turn behind the bad one. Its hit, 800 - 210 = 590, proves that the loop neither
  // halted nor dropped it.
  AddTurn(Melee("A", "m1", 210, 590));
  StartReplay();
  EXPECT_TRUE(RunUntil([&] { return screen->IsResultShown(); }, 20));
  EXPECT_TRUE(LogContains(c.logged)) << c.logged;
  EXPECT_EQ(TurnsLeft(), 0u);
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 590) << "the next turn played";
  // The only dragon stays unhurt: passing over a turn must not apply any part of it.
  EXPECT_EQ(DragonSlot(1)->CurrentHP(), DragonSlot(1)->MaxHP());
}

// The rows cover the separate reasons a turn is passed over: a victim count or skill type with no
// action, an id that no unit holds, and a symbol too short to title. dr_FR_Slash splits into three
// tokens, but an attack's banner needs a third and a fourth.
INSTANTIATE_TEST_SUITE_P(
    Table, DirectorPassOver,
    ::testing::Values(
        PassOverCase{"attack_skill_without_victims", Skill("A", "AttackDamage", "dr_FR_Vengeful_Slash", {}),
                     "no action for a AttackDamage skill with 0 victims"},
        PassOverCase{"unknown_skill_type", Skill("A", "Heal", "dr_FR_Vengeful_Slash", {"m1"}),
                     "no action for a Heal skill with 1 victims"},
        PassOverCase{"melee_without_victims", WithoutVictims(Melee("A", "m1", 10, 10)),
                     "a melee of A without victims"},
        PassOverCase{"unknown_attacker", Melee("nobody", "m1", 10, 10), "no unit holds the attacker nobody"},
        PassOverCase{"symbol_too_short_for_the_banner", Skill("A", "AttackDamage", "dr_FR_Slash", {"m1"}),
                     "the skill symbol \"dr_FR_Slash\" is too short for its banner"},
        PassOverCase{"single_victim_of_no_unit", Skill("A", "AttackDamage", "dr_FR_Vengeful_Slash", {"ghost"}),
                     "no unit holds the victim ghost"}),
    testing_support::CaseName());

TEST_F(DirectorTurnLoop, SkillTurnsShowTheirBannerAndPlayOnToTheResult) {
  HeroDragon("A");
  Place("A", "1");
  StageMonster("m1", "2");
  StageMonster("m2", "3");
  AddTurn(Skill("A", "AttackDamage", "dr_FR_Vengeful_Slash", {"m1"}));
  // B is not on the field. The skill has to log that one victim and still strike A.
  AddTurn(Skill("m1", "AttackDebuff", "de_FR_Ash_Storm", {"A", "B"}));
  // A buff has no victims, and its symbol has three tokens, which is enough for a buff's banner
  // though not for an attack's.
  AddTurn(Skill("m2", "Buff", "de_FR_Ember", {}));
  StartReplay();
  EXPECT_TRUE(RunUntil([&] { return screen->IsResultShown(); }, 30));
  EXPECT_LT(MonsterSlot(1)->CurrentHP(), 800) << "the single-target skill struck m1";
  EXPECT_LT(DragonSlot(1)->CurrentHP(), DragonSlot(1)->MaxHP()) << "the all-target skill struck A";
  EXPECT_TRUE(LogContains("MonsterAttackAllProgress: no unit B on the field"));
  EXPECT_FALSE(director->m_isAttackMagicSingle) << "every action's end clears the kind marks";
}

// The id X is held on both sides. As the attacker it is taken to be the dragon, and as the victim
// the monster, so the dragon must not end up striking itself.
TEST_F(DirectorTurnLoop, AnAttackerHeldByADragonAndAMonsterIsAPlayerTurn) {
  HeroDragon("X");
  Place("X", "1");
  StageMonster("X", "2");
  AddTurn(Melee("X", "X", 10, 700));
  StartReplay();
  RunFor(BattleTeamManager::kDispatchDelaySeconds + kMeleeSeconds + 0.05);
  EXPECT_EQ(MonsterSlot(1)->CurrentHP(), 700) << "the dragon struck the monster";
  EXPECT_EQ(DragonSlot(1)->CurrentHP(), DragonSlot(1)->MaxHP());
}

TEST_F(DirectorTurnLoop, TheScreensEventsNoLongerReachADestroyedDirector) {
  ThreeMeleeTurns();
  StartReplay();
  engine::Destroy(battleField);
  // One frame passes after the destruction before the events are fired.
  Step();
  // These events are static and outlive the director, so a handler it had left registered would
  // now run on a destroyed object.
  BattleTeamUI::OnSkip.Invoke();
  BattleTeamUI::OnDoubleSpeed.Invoke();
  BattleTeamUI::OnPause.Invoke(0);
  BattleTeamUI::LoadBattleSceneSuccess.Invoke();
  RunFor(3);
  // Still 1, so neither the speed event nor the pause event reached anything that sets the clock.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The skip event would have emptied the list had it been handled.
  EXPECT_EQ(TurnsLeft(), 3u);
}

TEST_F(DirectorTurnLoop, OfflineEveryFrameStoresFactorOneAndEndsAPause) {
  DragonDefine::SetSpeedUp(4);
  ThreeMeleeTurns();
  StartReplay();
  // Confirms that the first step applied the stored 4, so the later 1 is a real change.
  ASSERT_EQ(engine::Time::timeScale(), 4.0f);
  screen->OnPauseButtonClick();
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  // Called for its effect alone, with the result dropped. It comes after the network is set to
  // unreachable, so the guard finds the offline state from its first frame.
  InternetConnectivityCheck::Instance();
  Step();  // the guard reads the network
  Step();
  // The clock goes from 0 to 1 and not back to the stored 4, so this is more than a resume. It
  // also shows that the guard works while the clock is stopped.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(DragonDefine::GetSpeedUp(), 1);
}

TEST_F(DirectorTurnLoop, AStrikerPastTheCentreTakesItsVictimsLayerOnlyWhenItsSideIsMarked) {
  HeroDragon("A");
  Place("A", "1");
  StageMonster("m1", "2");
  // Two player turns in a row: after the first the marks point to the monsters' side.
  AddTurn(Melee("A", "m1", 10, 790));
  AddTurn(Melee("A", "m1", 10, 780));
  StartReplay();
  Dragon* dragon = DragonSlot(1);
  DragonBodyManager* rig = dragon->DragonBodyManager();
  const std::string ownLayer = dragon->m_cacheCurrentLayer;
  const std::string victimLayer = MonsterSlot(1)->CreepBodyManager()->GetCurrentLayer();
  // The next two checks make the comparisons below meaningful: with an empty layer or the same
  // layer on both sides, a swap could not be seen.
  ASSERT_FALSE(ownLayer.empty());
  ASSERT_NE(ownLayer, victimLayer);
  const engine::Vector3 strike = MonsterSlot(1)->AttackedPos()->transform().position();
  // Seconds from the first step: when each turn's striker stands at its victim.
  const double firstStrike = BattleTeamManager::kDispatchDelaySeconds + BattleTeamManager::kMeleeMoveSeconds;
  const double secondStrike = firstStrike + kMeleeTurnSeconds;
  double now = 0;
  // Takes a time counted from the first step and runs only the difference from the last one, so
  // the calls must come in rising order.
  auto runTo = [&](double t) {
    RunFor(t - now);
    now = t;
  };

  runTo(firstStrike + 0.05);
  ASSERT_EQ(At(dragon), strike);
  EXPECT_EQ(rig->GetCurrentLayer(), victimLayer);
  EXPECT_EQ(rig->GetCurrentLayerOrder(), 100);
  // Taking off the move time leaves the dispatch delay, and adding the melee's length gives the
  // end of the first action.
  runTo(firstStrike - BattleTeamManager::kMeleeMoveSeconds + kMeleeSeconds + 0.05);
  EXPECT_EQ(At(dragon), Pivot("DragonPivots", "1"));
  EXPECT_EQ(rig->GetCurrentLayer(), ownLayer) << "back on its own layer on the way home";
  // The mark has moved to the monsters although A attacks again next. This is the state the second
  // half of the test depends on.
  EXPECT_TRUE(director->m_isMonsterTurn);

  runTo(secondStrike + 0.05);
  ASSERT_EQ(At(dragon), strike);
  // The same strike from the same place as before, yet no layer change, because this time the
  // monsters' side is marked.
  EXPECT_EQ(rig->GetCurrentLayer(), ownLayer) << "the marks follow the ends of actions, not the attacker";
}

// An empty title is the answer for a symbol with too few tokens.
struct TitleCase {
  const char* name;
  std::string symbol;
  bool isBuff;
  std::string title;
};
QV_PRINT_CASE(TitleCase, c.name)

class SkillBannerTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SkillBannerTitles, TokensTwoAndThreeUpperCased) {
  EXPECT_EQ(BattleTeamManager::SkillBannerTitle(GetParam().symbol, GetParam().isBuff), GetParam().title);
}

// Tokens are split at underscores and counted from 0, so de_FR_Vengeful_Slash gives Vengeful and
// Slash, and a fifth token is left out. A buff may have only token 2 and then shows that one word,
// while an attack with the same symbol gets an empty title.
INSTANTIATE_TEST_SUITE_P(
    Table, SkillBannerTitles,
    ::testing::Values(TitleCase{"attack", "de_FR_Vengeful_Slash", false, "VENGEFUL SLASH"},
                      TitleCase{"extra_tokens", "dr_WT_Tidal_Wave_2", false, "TIDAL WAVE"},
                      TitleCase{"buff_of_three", "de_FR_Ember", true, "EMBER"},
                      TitleCase{"buff_of_four", "de_FR_Ember_Shield", true, "EMBER SHIELD"},
                      TitleCase{"attack_too_short", "de_FR_Ember", false, ""}),
    testing_support::CaseName());

// No padding zeros and no decimal point on whole numbers: 120 gives "120", where std::to_string on
// a float would give "120.000000". 12.5 is exact in binary, so the expected text does not hang on
// rounding.
TEST(DirectorDamageText, HpLostInItsGeneralForm) {
  EXPECT_EQ(BattleTeamManager::DamageTextOf(120), "120");
  EXPECT_EQ(BattleTeamManager::DamageTextOf(12.5f), "12.5");
  EXPECT_EQ(BattleTeamManager::DamageTextOf(0), "0");
}

}  // namespace
}  // namespace director_test
