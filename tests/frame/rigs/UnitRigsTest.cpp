// The one-skeleton rigs: creeps, heroes, buildings and the older drivers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "frame/rigs/AnimManage.h"
#include "frame/rigs/AnimManager.h"
#include "frame/rigs/BuildingAnimManager.h"
#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/EffectManager.h"
#include "frame/rigs/RigClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RigFixtures.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;
using testing_support::kCreepClips;
using testing_support::MakeCreepRig;
using testing_support::MakeHeroRig;

// Null while nothing has been played on the track, so callers that dereference the result need a
// clip to be playing.
const rig::TrackEntry* Track(const rig::SkeletonAnimation* skeleton) {
  return skeleton->state().GetCurrent(rig_clips::kTrack);
}
// Returns an empty string for an empty track, so a comparison fails cleanly instead of
// dereferencing null.
std::string TrackClip(const rig::SkeletonAnimation* skeleton) {
  const rig::TrackEntry* entry = Track(skeleton);
  return entry ? entry->animation : "";
}

// One skeleton with its renderer on a new object.
rig::SkeletonAnimation* Skeleton(const std::string& name, std::vector<rig::AnimationClip> clips,
                                 GameObject* parent = nullptr) {
  // The renderer sits on the same object as the skeleton. Without a parent given, the object is
  // created with a null parent.
  GameObject* go = GameObject::Create(name, parent);
  auto* skeleton = go->AddComponent<rig::SkeletonAnimation>(
      std::make_shared<const rig::SkeletonData>(name, std::move(clips)));
  go->AddComponent<engine::MeshRenderer>();
  return skeleton;
}

using CreepRig = EngineTest;

// The rig's creation step runs when the object is first activated: it takes the renderer, switches
// it off and reads the code from the skeleton. Before that, Mesh() is null.
TEST_F(CreepRig, CreationPutsItOnCharactersHiddenAndReadsTheSkeletonCode) {
  CreepBodyManager* creep = MakeCreepRig("FireTankerBoss", "FRTK");
  EXPECT_EQ(creep->Mesh(), nullptr) << "taken on creation";
  creep->gameObject()->SetActive(true);
  ASSERT_NE(creep->Mesh(), nullptr);
  EXPECT_FALSE(creep->Mesh()->enabled());
  EXPECT_EQ(creep->GetCurrentLayer(), "Characters");
  EXPECT_EQ(creep->CurrentLayer(), "Characters");
  EXPECT_EQ(creep->RealSymbol(), "FRTK");
}

TEST_F(CreepRig, BuiltLikeTheCatalogueItIsHiddenIdlingAndShownByEnableCreep) {
  CreepBodyManager* creep = MakeCreepRig();
  creep->gameObject()->SetActive(true);
  creep->Load("FRTKCR");
  // Deactivates the whole object, not just its renderer, yet the looping Idle entry stays on the
  // track and can be read while the creep is hidden.
  creep->EnableCreep(false);
  EXPECT_FALSE(creep->gameObject()->activeSelf());
  EXPECT_EQ(TrackClip(creep->SkeletonBody()), "Idle");
  EXPECT_TRUE(Track(creep->SkeletonBody())->loop);

  // Has to undo both kinds of hiding: the inactive object and the renderer that was switched off
  // on creation.
  creep->EnableCreep(true);
  EXPECT_TRUE(creep->gameObject()->activeSelf());
  EXPECT_TRUE(creep->Mesh()->enabled());
  creep->SetLayer("FrontLayer");
  creep->SetLayerOrder(3);
  EXPECT_EQ(creep->GetCurrentLayer(), "FrontLayer");
  EXPECT_EQ(creep->GetCurrentLayerOrder(), 3);
}

TEST_F(CreepRig, AFreshCopyIsShownByEnableCreepDespiteItsCreationSwitchingTheRendererOff) {
  CreepBodyManager* creep = MakeCreepRig();
  creep->gameObject()->SetActive(true);
  creep->EnableCreep(false);
  // The original is inactive when it is copied, so the copy's creation step runs only when
  // EnableCreep(true) activates it. That step switches the renderer off, so EnableCreep must
  // enable the renderer after activating the object; the other order would leave the copy
  // invisible.
  auto* copy = engine::Instantiate(creep);
  ASSERT_NE(copy, nullptr);
  copy->EnableCreep(true);
  ASSERT_NE(copy->Mesh(), nullptr);
  EXPECT_NE(copy->Mesh(), creep->Mesh());
  EXPECT_TRUE(copy->Mesh()->enabled());
}

TEST_F(CreepRig, LoadIgnoresItsArgument) {
  CreepBodyManager* creep = MakeCreepRig("WaterCreepMage", "WTMG");
  creep->gameObject()->SetActive(true);
  creep->Load("WTMGCR");
  // A code for a different creature is passed on purpose: the symbol still comes from the
  // skeleton, BolSymbol stays empty and Idle keeps playing.
  creep->Load("FRTKBS");
  EXPECT_EQ(creep->RealSymbol(), "WTMG");
  EXPECT_EQ(creep->BolSymbol(), "");
  EXPECT_EQ(TrackClip(creep->SkeletonBody()), "Idle");
}

TEST_F(CreepRig, EveryOneShotReturnsToIdleAfterItsClip) {
  // Pairs a method with the clip it should play and that clip's length, so that one loop can check
  // all four actions.
  struct Action {
    void (CreepBodyManager::*play)();
    const char* clip;
    float seconds;
  };
  CreepBodyManager* creep = MakeCreepRig();
  // Also activates the rig, so no separate SetActive call is needed before the actions.
  creep->EnableCreep(true);
  for (const Action& action : {Action{&CreepBodyManager::WasHit, "Hit", kCreepClips.hit},
                               Action{&CreepBodyManager::Buff, "Buff", kCreepClips.buff},
                               Action{&CreepBodyManager::Skill, "Skill", kCreepClips.skill},
                               Action{&CreepBodyManager::Ultimate, "Ultimate", kCreepClips.ultimate}}) {
    SCOPED_TRACE(action.clip);
    (creep->*action.play)();
    // Stops one frame short of the clip's end, where the action must still be playing; one more
    // frame must bring back Idle. Each pass therefore ends in Idle, which is where the next action
    // starts.
    RunFor(action.seconds - kFrame);
    EXPECT_EQ(TrackClip(creep->SkeletonBody()), action.clip);
    RunFor(kFrame);
    EXPECT_EQ(TrackClip(creep->SkeletonBody()), "Idle");
  }
}

using HeroRig = EngineTest;

// Unlike EnableCreep, this leaves the object active, so hiding a hero does not deactivate it.
TEST_F(HeroRig, EnableCharacterSwitchesOnlyTheRenderer) {
  CharacterAnimManager* hero = MakeHeroRig(HeroRace::DarkElf);
  hero->EnableCharacter(false);
  EXPECT_FALSE(hero->m_mesh->enabled());
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  hero->EnableCharacter(true);
  EXPECT_TRUE(hero->m_mesh->enabled());
}

using BuildingRig = EngineTest;

TEST_F(BuildingRig, LoopsFromItsFirstFrameUnlessPlayOnloadIsOff) {
  // Each pass builds a new building, so the loop started in the first pass cannot affect the
  // second.
  for (bool playOnload : {true, false}) {
    SCOPED_TRACE(playOnload);
    rig::SkeletonAnimation* skeleton = Skeleton("Gold Mine Building", {{"Work", 1.0f}});
    auto* building = skeleton->gameObject()->AddComponent<BuildingAnimManager>();
    building->m_skeletonAnim = skeleton;
    building->m_buildingAnim = "Work";
    // Set before Step(), because the first frame is where the flag decides whether the loop
    // starts.
    building->playOnload = playOnload;
    Step();
    if (playOnload) {
      EXPECT_EQ(TrackClip(skeleton), "Work");
      EXPECT_TRUE(Track(skeleton)->loop);
    } else {
      // With the flag off the track has no entry at all, not merely a clip that does not loop.
      EXPECT_EQ(Track(skeleton), nullptr);
    }
  }
}

TEST_F(BuildingRig, PlayOneTimeReplacesTheLoopWithOnePlayAndNoReturn) {
  rig::SkeletonAnimation* skeleton = Skeleton("Gold Mine Building", {{"Work", 1.0f}});
  auto* building = skeleton->gameObject()->AddComponent<BuildingAnimManager>();
  building->m_skeletonAnim = skeleton;
  building->m_buildingAnim = "Work";
  Step();
  building->BuildingPlayOneTime();
  EXPECT_FALSE(Track(skeleton)->loop);
  // The first frame's loop counts as one play and the one-shot as the second.
  EXPECT_EQ(Track(skeleton)->plays, 2);
  // Five times the clip's length. The count staying at 2 shows that the clip neither repeats nor
  // gives way to a new loop.
  RunFor(5);
  EXPECT_FALSE(Track(skeleton)->loop);
  EXPECT_EQ(Track(skeleton)->plays, 2);
}

using OlderDrivers = EngineTest;

TEST_F(OlderDrivers, AnimManageHidesItsPartsOnItsFirstFrameAndUpgradesShowThem) {
  GameObject* root = GameObject::Create("Old Dragon");
  const std::vector<rig::AnimationClip> clips{{"Idle", 2.0f}, {"Attack", 1.0f}, {"Hit", 0.5f}};
  // Builds a part with its own skeleton under the root. The clip names are assigned by hand here,
  // since the part is given its skeleton through a field as well.
  auto makePart = [&](const std::string& name) {
    rig::SkeletonAnimation* skeleton = Skeleton(name, clips, root);
    auto* part = skeleton->gameObject()->AddComponent<AnimBodyPart>();
    part->m_skeleton = skeleton;
    part->m_Idle = "Idle";
    part->m_Attack = "Attack";
    part->m_Hit = "Hit";
    return part;
  };
  rig::SkeletonAnimation* bodySkeleton = Skeleton("Old Dragon Body", clips, root);
  auto* body = bodySkeleton->gameObject()->AddComponent<AnimBody>();
  body->m_skeletonBody = bodySkeleton;
  body->m_idle = "Idle";
  body->m_normalAttack = "Attack";
  auto* manage = root->AddComponent<AnimManage>();
  manage->m_body = body;
  manage->m_eye = makePart("Eye");
  manage->m_chest = makePart("Chest");
  manage->m_claw = makePart("Claw");
  manage->m_horn = makePart("Horn");
  manage->m_Tail = makePart("Tail");
  // Shows two parts first, so that finding them hidden after the frame proves that the first frame
  // hid them.
  for (auto* part : {manage->m_eye.Get(), manage->m_Tail.Get()}) part->ShowPart();
  Step();
  EXPECT_FALSE(manage->m_eye->Mesh()->enabled());
  EXPECT_FALSE(manage->m_Tail->Mesh()->enabled());

  manage->UpgradeHorn();
  EXPECT_TRUE(manage->m_horn->Mesh()->enabled());
  EXPECT_FALSE(manage->m_claw->Mesh()->enabled());
  manage->UpgradeAll();
  // The horn is left out because UpgradeHorn has already shown it.
  for (auto* part :
       {manage->m_eye.Get(), manage->m_chest.Get(), manage->m_claw.Get(), manage->m_Tail.Get()}) {
    EXPECT_TRUE(part->Mesh()->enabled());
  }

  manage->NormalAttack();
  // Changed after the attack has begun, so the pending return to Idle must follow the new speed:
  // the 1.0 s clip ends after 1.0 / 2 = 0.5 s of real time.
  engine::Time::SetTimeScale(2);
  RunFor(0.5 - kFrame);
  EXPECT_EQ(TrackClip(bodySkeleton), "Attack");
  RunFor(kFrame);
  EXPECT_EQ(TrackClip(bodySkeleton), "Idle") << "dragon pieces count scaled time";
  // The attack also reaches the parts, and they return to Idle along with the body.
  EXPECT_EQ(TrackClip(manage->m_horn->m_skeleton.Get()), "Idle");
}

TEST_F(OlderDrivers, AnimManagerIdlesFromItsFirstFrameAndReturnsOnRealTime) {
  rig::SkeletonAnimation* skeleton = Skeleton("Unit", {{"Idle", 2.0f}, {"Attack", 1.0f}, {"Damage", 0.5f}});
  auto* unit = skeleton->gameObject()->AddComponent<AnimManager>();
  unit->m_skeletonAnim = skeleton;
  unit->m_idle = "Idle";
  unit->m_attack = "Attack";
  unit->m_takeDamage = "Damage";
  Step();
  EXPECT_EQ(TrackClip(skeleton), "Idle");
  // With scaled time stopped, a return that counted it would not come. The 1.0 s attack still ends
  // after 1.0 s of real time.
  engine::Time::SetTimeScale(0);
  unit->Attack();
  RunFor(1.0 - kFrame);
  EXPECT_EQ(TrackClip(skeleton), "Attack");
  RunFor(kFrame);
  EXPECT_EQ(TrackClip(skeleton), "Idle");
  // Started from Idle while the time scale is still 0, so the 0.5 s wait also counts real time.
  unit->TakeDamage();
  EXPECT_EQ(TrackClip(skeleton), "Damage");
  RunFor(0.5);
  EXPECT_EQ(TrackClip(skeleton), "Idle");
}

TEST_F(OlderDrivers, EffectManagerTimesFromItsAuthoredDurationOnRealTime) {
  rig::SkeletonAnimation* skeleton = Skeleton("Effect", {{"Idle", 2.0f}, {"Attack", 3.0f}});
  auto* effect = skeleton->gameObject()->AddComponent<EffectManager>();
  effect->m_skeletonAnim = skeleton;
  effect->m_attack = "Attack";
  effect->m_idle = "Idle";
  // Differs from the clip's 3.0 s on purpose, so the timing below shows that the field is used and
  // not the clip's length.
  effect->m_durationAttack = 2.0f;  // the attack completes after 2 / 1.6 = 1.25 s
  // If the delays followed this scale, the first completion would come after 1.25 / 4 = 0.3125 s,
  // and the check for 0 just before 1.25 s would fail.
  engine::Time::SetTimeScale(4);
  int skillDone = 0, endDone = 0;
  effect->Skill([&] { ++skillDone; });
  // Both delays start at the same moment. Skill reports after 1.25 s and EndOfSkill after the full
  // 2.0 s, which is 0.75 s later.
  effect->EndOfSkill([&] { ++endDone; });
  EXPECT_EQ(TrackClip(skeleton), "Attack");
  RunFor(1.25 - kFrame);
  EXPECT_EQ(skillDone, 0);
  RunFor(kFrame);
  EXPECT_EQ(skillDone, 1);
  RunFor(0.75 - kFrame);
  EXPECT_EQ(endDone, 0);
  RunFor(kFrame);
  EXPECT_EQ(endDone, 1);
  RunFor(5);
  EXPECT_EQ(TrackClip(skeleton), "Attack") << "nothing returns it to idle";
  effect->Skill();
  effect->EndOfSkill();
  // 2 s covers both delays, so the empty completions come due and must be skipped without a call.
  RunFor(2);  // no completion given: nothing to run
  effect->Idle();
  EXPECT_EQ(TrackClip(skeleton), "Idle");
}

}  // namespace
