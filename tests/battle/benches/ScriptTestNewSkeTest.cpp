/*
 * Drives the ScriptTestNewSke bench through its scene's buttons and checks the dragon, the creep,
 * the effects, the sound source and the log. The base fixture has already loaded the scene and run
 * two frames, so each test starts from idling rigs. Two tables feed the parameterized tests: one
 * for skills, with their layers and hit times, and one for plain dragon actions. Hit times are
 * counted in frames from the tap, so no frame may run between the tap and the count.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/benches/ScriptTestNewSke.h"
#include "frame/rigs/CreepBodyManager.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "tests/battle/benches/BenchFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using bench_testing::BenchFixture;
using S = ScriptTestNewSke;

// The accessors look the bench up on each call and dereference what they find without a check, so
// the scene must hold a bench with its dragon and creep set.
class ScriptTestNewSkeBench : public BenchFixture {
 protected:
  ScriptTestNewSkeBench() : BenchFixture(scenes::dev::kScriptTestNewSke) {}

  S& bench() { return *engine::FindObjectOfType<S>(); }
  DragonBodyManager& dragon() { return *bench().m_dragon; }
  CreepBodyManager& creep() { return *bench().m_creep; }
  std::string CreepClip() { return testing_support::ClipOnTrack1(creep().SkeletonBody()); }
  // Counts log lines whose whole text is "Affect"; a longer line that contains the word is not
  // counted.
  int AffectLines() const {
    int count = 0;
    for (const auto& line : logLines()) count += line.text == "Affect" ? 1 : 0;
    return count;
  }
};

TEST_F(ScriptTestNewSkeBench, StartsWithTheCommonDragonAndTheCreepIdling) {
  EXPECT_TRUE(dragon().gameObject()->activeSelf());
  EXPECT_TRUE(dragon().m_body->Mesh()->enabled());
  EXPECT_EQ(BodyClip(dragon()), "Idle");
  // All parts Common: every slot falls back to the body, which carries no part of its own.
  EXPECT_FALSE(dragon().m_horn);
  EXPECT_FALSE(dragon().m_rune);
  EXPECT_TRUE(creep().Mesh()->enabled());
  EXPECT_EQ(CreepClip(), "Idle");
}

// The effects are given as pointers to members because the table is built before a scene exists.
// Each test applies them to its own live bench.
struct SkillCase {
  const char* button;
  const char* dragonClip;
  engine::Ref<SkillManager> S::*casting;
  engine::Ref<SkillManager> S::*affection;
  const char* clip;  // played on the bench's source
  // The cast point: the content's back cast clip less 0.25 s, or else its front cast clip less 0.5 s.
  double castPoint;
  // Whether the creep plays "Hit" on the frame the effect's hit is first seen; otherwise it must
  // still be idling then.
  bool creepHit;
  bool delayedHit;  // Devinity: the hit comes 0.25 s of real time after the cast point
  int affectLines;
};
QV_PRINT_CASE(SkillCase, c.button)

class ScriptTestNewSkeSkills : public ScriptTestNewSkeBench,
                               public ::testing::WithParamInterface<SkillCase> {};

// One tap is followed from the press to the hit. Clip, sound and layers are read before a frame
// runs, so they must be set inside the press itself.
TEST_P(ScriptTestNewSkeSkills, ASkillPlaysItsSoundActionCastAndCompletion) {
  const SkillCase& c = GetParam();
  SkillManager& casting = *(bench().*c.casting);
  SkillManager& affection = *(bench().*c.affection);
  const engine::Renderer* hitRenderer = BackRenderer(affection);
  // Layer and order are copied before the tap, since the delayed case below must compare with the
  // values from before it.
  const std::string layerBefore = hitRenderer->sortingLayerName();
  const int orderBefore = hitRenderer->sortingOrder();

  Tap(c.button);
  EXPECT_EQ(BodyClip(dragon()), c.dragonClip);
  EXPECT_EQ(bench().m_source->clip().name, c.clip);
  EXPECT_TRUE(bench().m_source->isPlaying());
  // The back half of the cast effect lies one order below the dragon, on the dragon's layer, as
  // soon as the button is pressed.
  EXPECT_EQ(BackRenderer(casting)->sortingLayerName(), dragon().GetCurrentLayer());
  EXPECT_EQ(BackRenderer(casting)->sortingOrder(), dragon().GetCurrentLayerOrder() - 1);
  // A delayed hit effect is still where it was after the tap. The others are already laid just
  // below the creep, although their hit plays later.
  if (c.delayedHit) {
    EXPECT_EQ(hitRenderer->sortingLayerName(), layerBefore);
    EXPECT_EQ(hitRenderer->sortingOrder(), orderBefore);
  } else {
    EXPECT_EQ(hitRenderer->sortingLayerName(), creep().GetCurrentLayer());
    EXPECT_EQ(hitRenderer->sortingOrder(), creep().GetCurrentLayerOrder() - 1);
  }

  // For ButtonMegaImpact this is 2.5 s, about 150 frames of 1/60 s. ButtonDevinity comes to the
  // same time by another way: 2.25 s to the cast point plus the 0.25 s delay.
  const double hitAt = c.castPoint + (c.delayedHit ? S::kDevinityHitDelaySeconds : 0);
  // This call steps the engine up to the hit, so it has to come before the creep and log checks,
  // which read the state on that very frame. A hit that does not come within the 5 s limit gives
  // -1 and fails here.
  EXPECT_EQ(FramesUntilHit(affection), FramesToReach(engine::SecondsToNs(hitAt), kStepFrameNs));
  EXPECT_EQ(CreepClip(), c.creepHit ? "Hit" : "Idle");
  EXPECT_EQ(AffectLines(), c.affectLines);
}

// In these rows the "Ultimate" skills make the creep play its hit and the "Buff" skills leave it
// idling. The latest hit is at 2.5 s, well inside the 5 s limit of FramesUntilHit.
INSTANTIATE_TEST_SUITE_P(
    Controls, ScriptTestNewSkeSkills,
    ::testing::Values(SkillCase{"ButtonRockCastle", "Buff", &S::m_magicRockCastleCasting,
                                &S::m_magicRockCastlelAffection, "sfx_RockCastle", 1.75, false, false, 0},
                      SkillCase{"ButtonDevinity", "Buff", &S::m_magicDevinityCasting,
                                &S::m_magicDevinityAffection, "sfx_Devinity", 2.25, false, true, 0},
                      SkillCase{"ButtonMegaImpact", "Ultimate", &S::m_magicMegaImpactCasting,
                                &S::m_magicMegaImpactAffection, "sfx_MegaImpact", 2.5, true, false, 1},
                      SkillCase{"ButtonUpgradeBooster", "Buff", &S::m_magicUpgradeBoosterCasting,
                                &S::m_magicUpgradeBoosterAffection, "sfx_UpgradeBooster", 1.5, false, false,
                                0},
                      SkillCase{"ButtonGigaThunderball", "Ultimate", &S::m_magicGigaThunderballCasting,
                                &S::m_magicGigaThunderballAffection, "sfx_GigaThunderball", 2.25, true, false,
                                0},
                      SkillCase{"ButtonGroupHealing", "Buff", &S::m_magicGroupHealingCasting,
                                &S::m_magicGroupHealingAffection, "sfx_GroupHealing", 2.0, false, false, 0},
                      SkillCase{"ButtonSeizeStab", "Ultimate", &S::m_magicSeizeStabCasting,
                                &S::m_magicSeizeStabAffection, "sfx_SeizeStab", 1.25, true, false, 0},
                      SkillCase{"ButtonFrozenFalling", "Ultimate", &S::m_magicFrozenFallingCasting,
                                &S::m_magicFrozenFallingAffection, "sfx_FrozenFalling", 2.25, true, false, 0},
                      SkillCase{"ButtonSealingShot", "Ultimate", &S::m_magicSealingShotCasting,
                                &S::m_magicSealingShotAffection, "sfx_SealingShot", 1.25, true, false, 0},
                      SkillCase{"ButtonStoneWave", "Ultimate", &S::m_magicStoneWaveCasting,
                                &S::m_magicStoneWaveAffection, "sfx_StoneWave", 1.5, true, false, 0}),
    testing_support::CaseNameFrom<&SkillCase::button>());

// The cast point must be reached before the time scale drops to 0, because the cast runs on scaled
// time and would stop with it. From there the remaining delay has to pass on real time; on scaled
// time the hit would never come.
TEST_F(ScriptTestNewSkeBench, DevinitysHitDelayRunsOnRealTimeThroughAPause) {
  Tap("ButtonDevinity");
  RunFor(2.25);  // the cast point, on scaled time
  engine::Time::SetTimeScale(0);
  // Stops one frame short of the delay: 0.25 s is 15 frames of 1/60 s, so 14 run here with no hit
  // and the next Step brings it.
  RunFor(S::kDevinityHitDelaySeconds - kFrame);
  EXPECT_EQ(EffectClips(*bench().m_magicDevinityAffection), "");
  Step();
  EXPECT_EQ(EffectClips(*bench().m_magicDevinityAffection), "Hit_B");
}

// The hit hangs on the completion of the cast effect. Without that effect the sound still plays,
// but the hit effect and the creep's reaction do not follow.
TEST_F(ScriptTestNewSkeBench, ASkillWithoutItsEffectsStillPlaysItsSound) {
  bench().m_magicStoneWaveCasting = nullptr;
  Tap("ButtonStoneWave");
  // Twice the 1.5 s cast point of ButtonStoneWave, so a hit that is merely late would be noticed.
  RunFor(3);
  EXPECT_EQ(bench().m_source->clip().name, "sfx_StoneWave");
  EXPECT_EQ(EffectClips(*bench().m_magicStoneWaveAffection), "");
  EXPECT_EQ(CreepClip(), "Idle");
}

struct ActionCase {
  const char* button;
  const char* clip;
};
QV_PRINT_CASE(ActionCase, c.button)

class ScriptTestNewSkeActions : public ScriptTestNewSkeBench,
                                public ::testing::WithParamInterface<ActionCase> {};

// The clip is read without a step after the tap, so the action must start inside the press. The
// creep has to stay idle, even for the dragon's "Attack".
TEST_P(ScriptTestNewSkeActions, EachControlPlaysItsDragonAction) {
  Tap(GetParam().button);
  EXPECT_EQ(BodyClip(dragon()), GetParam().clip);
  EXPECT_EQ(CreepClip(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Controls, ScriptTestNewSkeActions,
                         ::testing::Values(ActionCase{"ButtonDragonHit", "Hit"},
                                           ActionCase{"ButtonDragonAttack", "Attack"},
                                           ActionCase{"ButtonDragonBuff", "Buff"},
                                           ActionCase{"ButtonDragonSkill", "Skill"},
                                           ActionCase{"ButtonDragonUltimate", "Ultimate"}),
                         testing_support::CaseNameFrom<&ActionCase::button>());

}  // namespace
