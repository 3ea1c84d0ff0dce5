/*
 * Measures when rigs leave a clip and when an attack's completion runs. Dragons and creeps count
 * scaled time, so battle speed shortens the wait and a pause holds it, while the hero's attack
 * pose counts real time. A call once scheduled outlives later clips and hiding, and is dropped
 * only when its rig is destroyed. Tests show a rig, usually step one frame so that Idle has
 * started, then play a clip and run up to a frame before the expected moment and one frame past
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/RigClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RigFixtures.h"

namespace {
using testing_support::EngineTest;
using testing_support::kBodyClips;
using testing_support::kCreepClips;
using testing_support::kHeroAttackSeconds;
using testing_support::kPartClips;
using testing_support::MakeCreepRig;
using testing_support::MakeDragonRig;
using testing_support::MakeHeroRig;

std::string TrackClip(const rig::SkeletonAnimation* skeleton) {
  const rig::TrackEntry* entry = skeleton->state().GetCurrent(rig_clips::kTrack);
  return entry ? entry->animation : "";
}

// Load comes first because it leaves the rig hidden. Six U letters fill all slots, so tests can
// read m_horn without checking it for null.
DragonBodyManager* ShownDragon() {
  DragonBodyManager* rig = MakeDragonRig();
  rig->Load("RFRTKDR_UUUUUU_1");
  rig->EnableDragon(true);
  return rig;
}

CreepBodyManager* ShownCreep() {
  CreepBodyManager* rig = MakeCreepRig();
  rig->EnableCreep(true);
  return rig;
}

// The attack completion, with what the body played when it came.
struct Completion {
  int count = 0;
  // Recorded inside the callback, since by the time RunFor returns the body has already gone back
  // to Idle.
  std::string clipWhenRun;
};

// The parameter is the time scale the battle runs at.
class AttackCompletion : public EngineTest, public ::testing::WithParamInterface<float> {};

TEST_P(AttackCompletion, ComesOnceAfterTheClipOnScaledTimeBeforeTheReturnToIdle) {
  const float speed = GetParam();
  DragonBodyManager* dragon = ShownDragon();
  CreepBodyManager* creep = ShownCreep();
  Step();
  engine::Time::SetTimeScale(speed);
  Completion dragonDone, creepDone;
  dragon->Attack([&] {
    ++dragonDone.count;
    dragonDone.clipWhenRun = TrackClip(dragon->m_body->m_skeletonBody.Get());
  });
  creep->NormalAttack([&] {
    ++creepDone.count;
    creepDone.clipWhenRun = TrackClip(creep->SkeletonBody());
  });
  EXPECT_EQ(TrackClip(dragon->m_body->m_skeletonBody.Get()), "Attack");
  EXPECT_EQ(TrackClip(creep->SkeletonBody()), "Attack");

  // RunFor counts unscaled seconds, so a clip's length is divided by the speed: at 4 the
  // completion is due after a quarter of it. Stopping one frame short proves it does not come
  // early.
  RunFor(kBodyClips.attack / speed - kFrame);
  EXPECT_EQ(dragonDone.count, 0);
  RunFor(kFrame);
  EXPECT_EQ(dragonDone.count, 1);
  EXPECT_EQ(dragonDone.clipWhenRun, "Attack") << "the completion runs before the return to idle";
  EXPECT_EQ(TrackClip(dragon->m_body->m_skeletonBody.Get()), "Idle");

  // Both attacks began together and the dragon's length has already passed, so only the difference
  // remains; this relies on the creep's clip being the longer one.
  RunFor((kCreepClips.attack - kBodyClips.attack) / speed - kFrame);
  EXPECT_EQ(creepDone.count, 0);
  RunFor(kFrame);
  EXPECT_EQ(creepDone.count, 1);
  EXPECT_EQ(creepDone.clipWhenRun, "Attack");
  EXPECT_EQ(TrackClip(creep->SkeletonBody()), "Idle");

  // A long extra run would expose a completion that fires twice.
  RunFor(10);
  EXPECT_EQ(dragonDone.count, 1);
  EXPECT_EQ(creepDone.count, 1);
}

INSTANTIATE_TEST_SUITE_P(BattleSpeeds, AttackCompletion, ::testing::Values(1.0f, 2.0f, 4.0f),
                         [](const ::testing::TestParamInfo<float>& testCase) {
                           // Test names may not contain a dot, so the speed is cut to an integer.
                           // Two speeds with the same whole part, such as 1 and 1.5, would get the
                           // same name.
                           return "Speed" + std::to_string(static_cast<int>(testCase.param));
                         });

using RigTiming = EngineTest;

TEST_F(RigTiming, PausedTimeHoldsTheAttackUntilTheBattleGoesOn) {
  DragonBodyManager* dragon = ShownDragon();
  CreepBodyManager* creep = ShownCreep();
  Step();
  engine::Time::SetTimeScale(0);
  int dragonDone = 0, creepDone = 0;
  dragon->Attack([&] { ++dragonDone; });
  creep->NormalAttack([&] { ++creepDone; });
  RunFor(30);
  EXPECT_EQ(dragonDone, 0);
  EXPECT_EQ(creepDone, 0);
  EXPECT_EQ(TrackClip(dragon->m_body->m_skeletonBody.Get()), "Attack");
  EXPECT_EQ(TrackClip(dragon->m_horn->m_skeleton.Get()), "Attack");

  engine::Time::SetTimeScale(1);
  // The 30 paused seconds counted for nothing, so the whole clip length is run from here.
  RunFor(kBodyClips.attack);
  EXPECT_EQ(dragonDone, 1);
  RunFor(kCreepClips.attack - kBodyClips.attack);
  EXPECT_EQ(creepDone, 1);
}

// The wait is not divided by the speed. On scaled time the pose would end after a quarter of it at
// 4 and would not end at 0.
TEST_F(RigTiming, HeroAttackPoseCountsRealTimeWhateverTheSpeed) {
  for (float speed : {4.0f, 0.0f}) {
    SCOPED_TRACE(speed);
    CharacterAnimManager* hero = MakeHeroRig(HeroRace::Elf);
    engine::Time::SetTimeScale(speed);
    hero->ActionAttack();
    EXPECT_EQ(TrackClip(hero->m_skeletonAnim.Get()), "Attack");
    RunFor(kHeroAttackSeconds - kFrame);
    EXPECT_EQ(TrackClip(hero->m_skeletonAnim.Get()), "Attack");
    RunFor(kFrame);
    EXPECT_EQ(TrackClip(hero->m_skeletonAnim.Get()), "Idle");
    EXPECT_TRUE(hero->m_skeletonAnim->state().GetCurrent(rig_clips::kTrack)->loop);
  }
}

// Were the hit 1 s and the attack 2 s long, the attack would start at 0.5, lose its clip to the
// hit's return at 1, and still complete at 2.5. A clip on the track is therefore no sign of
// whether an attack is over.
TEST_F(RigTiming, PendingReturnToIdleIsNeverCancelledAndCutsALaterAttack) {
  DragonBodyManager* dragon = ShownDragon();
  Step();
  int done = 0;
  dragon->Hit();
  RunFor(kBodyClips.hit / 2);
  dragon->Attack([&] { ++done; });
  // The hit's return to idle arrives during the attack and replaces the attack clip.
  RunFor(kBodyClips.hit / 2);
  EXPECT_EQ(TrackClip(dragon->m_body->m_skeletonBody.Get()), "Idle");
  EXPECT_EQ(TrackClip(dragon->m_wing->m_skeletonBody.Get()), "Idle");
  // The parts' shorter hit had ended before the attack began, so they still play it.
  EXPECT_EQ(TrackClip(dragon->m_horn->m_skeleton.Get()), "Attack");
  EXPECT_EQ(done, 0);
  // The completion still comes at the end of the attack clip's duration.
  RunFor(kBodyClips.attack - kBodyClips.hit / 2 - kFrame);
  EXPECT_EQ(done, 0);
  RunFor(kFrame);
  EXPECT_EQ(done, 1);
}

TEST_F(RigTiming, HiddenRigStillReturnsToIdleOnTime) {
  DragonBodyManager* dragon = ShownDragon();
  Step();
  int done = 0;
  dragon->Attack([&] { ++done; });
  // Hiding deactivates the object, but the completion a battle may be waiting for must still
  // arrive.
  dragon->EnableDragon(false);
  RunFor(kBodyClips.attack);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(TrackClip(dragon->m_body->m_skeletonBody.Get()), "Idle");
  EXPECT_EQ(TrackClip(dragon->m_horn->m_skeleton.Get()), "Idle");
}

TEST_F(RigTiming, ADestroyedRigRunsNothingOfWhatWasPending) {
  DragonBodyManager* dragon = ShownDragon();
  CreepBodyManager* creep = ShownCreep();
  CharacterAnimManager* hero = MakeHeroRig(HeroRace::Orc);
  Step();
  int done = 0;
  dragon->Attack([&] { ++done; });
  dragon->Ultimate();
  creep->NormalAttack([&] { ++done; });
  creep->Skill();
  hero->ActionAttack();
  // Halfway through the parts' attack clip, the attacks are still outstanding when the rigs are
  // destroyed.
  RunFor(kPartClips.attack / 2);
  engine::Destroy(dragon->gameObject());
  engine::Destroy(creep->gameObject());
  engine::Destroy(hero->gameObject());
  RunFor(5);
  EXPECT_EQ(done, 0);
}

// An unknown clip name counts as having no length: the completion runs within one step and the
// name is logged, so a caller waiting for the attack is not left hanging.
TEST_F(RigTiming, AClipTheSkeletonLacksStillEndsTheAttack) {
  DragonBodyManager* dragon = ShownDragon();
  Step();
  dragon->m_body->m_normalAttack = "NoSuchClip";
  int done = 0;
  dragon->Attack([&] { ++done; });
  Step();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(LogContains("NoSuchClip"));
}

}  // namespace
