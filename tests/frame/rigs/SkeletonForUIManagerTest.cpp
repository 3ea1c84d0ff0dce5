/*
 * Tests the registry that shows, hides, places and looks up rigs by kind and id. The fixture's Add
 * helpers build a rig under the registry's object and append it to the list for its kind; the
 * tests then call the registry and read the rigs directly. Dragons, enemy dragons and creeps are
 * addressed by id, while heroes go through one selection made with SetCharacter, on which the
 * later hero calls act. Show and hide calls ignore an unknown id, whereas lookups fall back to the
 * first rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/RigClips.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RigFixtures.h"

namespace {
using engine::Vector3;
using testing_support::EngineTest;
using testing_support::kHeroAttackSeconds;
using testing_support::MakeCreepRig;
using testing_support::MakeDragonRig;
using testing_support::MakeHeroRig;

// Gives "" for a track on which nothing was played, which the hero tests use to show that a rig
// was not started.
std::string TrackClip(const rig::SkeletonAnimation* skeleton) {
  const rig::TrackEntry* entry = skeleton->state().GetCurrent(rig_clips::kTrack);
  return entry ? entry->animation : "";
}

// Visible means both switches are on: the object active and the mesh enabled. For a dragon the
// body's mesh stands for all its pieces.
bool Shown(const DragonBodyManager* rig) {
  return rig->gameObject()->activeSelf() && rig->m_body->Mesh()->enabled();
}
bool Shown(const CreepBodyManager* rig) {
  return rig->gameObject()->activeSelf() && rig->Mesh()->enabled();
}

// A registry holding rigs built the way the catalogue builds them: children of its object,
// loaded with their codes, hidden, and listed by kind.
class RigRegistry : public EngineTest {
 protected:
  RigRegistry() : registry(SkeletonForUIManager::Instance()) {}

  // The list passed in decides the kind, player or enemy; the rig itself is built the same way for
  // both.
  DragonBodyManager* AddDragon(const std::string& id, std::vector<engine::Ref<DragonBodyManager>>& list,
                               const std::string& bodyCode = "FRTK") {
    // Storing the code on the rig as well as on the body lets the tail get its proper order
    // without a first frame, so tests can check orders straight after showing.
    DragonBodyManager* rig =
        MakeDragonRig({.bodyCode = bodyCode, .storedRealSymbol = bodyCode}, registry->gameObject());
    // UREMLR has no common letter, so all six slots are filled and the tests can read every part's
    // mesh.
    rig->Load("RFRTKDR_UREMLR_1");
    rig->SetID(id);
    list.emplace_back(rig);
    return rig;
  }
  // Ends with an explicit hide because the object is activated here for loading; a dragon from
  // AddDragon is not activated at all.
  CreepBodyManager* AddCreep(const std::string& id) {
    CreepBodyManager* rig = MakeCreepRig("FireCreepTanker", "FRTK", registry->gameObject());
    rig->gameObject()->SetActive(true);
    rig->Load("FRTKCR");
    rig->SetID(id);
    rig->EnableCreep(false);
    registry->m_listCreep.emplace_back(rig);
    return rig;
  }
  // Heroes are left active, unlike the other kinds, so a test can tell whether a registry call hid
  // them.
  CharacterAnimManager* AddHero(HeroRace race) {
    CharacterAnimManager* hero = MakeHeroRig(race, registry->gameObject());
    registry->m_listCharacter.emplace_back(hero);
    return hero;
  }

  SkeletonForUIManager* registry;
};

// The WTWR body puts the tail at 10 + 9 = 19, in front of the wing at 16. The second dragon shows
// that only the matching id is touched.
TEST_F(RigRegistry, ShowsThePlayerDragonOfTheIdOnEffectAtOrderTen) {
  DragonBodyManager* shown = AddDragon("d1", registry->m_listDragon, "WTWR");
  DragonBodyManager* other = AddDragon("d2", registry->m_listDragon);
  registry->EnableDragonSkeleton("d1", Vector3{0.5f, 0.5f, 1});
  EXPECT_TRUE(Shown(shown));
  EXPECT_FALSE(other->gameObject()->activeSelf());
  EXPECT_EQ(shown->gameObject()->transform().localScale(), (Vector3{0.5f, 0.5f, 1}));
  EXPECT_EQ(shown->GetCurrentLayer(), "Effect");
  const std::vector<int> orders{shown->GetCurrentLayerOrder(),         shown->m_wing->Mesh()->sortingOrder(),
                                shown->m_eye->Mesh()->sortingOrder(),  shown->m_horn->Mesh()->sortingOrder(),
                                shown->m_claw->Mesh()->sortingOrder(), shown->m_chest->Mesh()->sortingOrder(),
                                shown->m_rune->Mesh()->sortingOrder(), shown->m_tail->Mesh()->sortingOrder()};
  EXPECT_EQ(orders, (std::vector<int>{10, 16, 15, 14, 13, 12, 11, 19}));
  EXPECT_EQ(shown->m_tail->Mesh()->sortingLayerName(), "Effect");
}

// A different case and a mere prefix both count as unknown. Nothing is shown or moved, and no
// error is raised.
TEST_F(RigRegistry, IdsMatchExactlyAndAnUnknownIdChangesNothing) {
  DragonBodyManager* rig = AddDragon("Dragon-7", registry->m_listDragon);
  registry->EnableDragonSkeleton("dragon-7", Vector3::one());
  registry->EnableDragonSkeleton("Dragon-", Vector3::one());
  registry->SetUpSkeletonPosition("nope", Vector3{3, 3, 0});
  registry->DisableDragonSkeleton("nope");
  EXPECT_FALSE(rig->gameObject()->activeSelf());
  EXPECT_EQ(rig->gameObject()->transform().position(), Vector3::zero());
  registry->EnableDragonSkeleton("Dragon-7", Vector3::one());
  // An unknown id must not turn into hiding the whole list, which is what the call without an id
  // does.
  registry->DisableDragonSkeleton("nope");
  EXPECT_TRUE(Shown(rig));
  registry->DisableDragonSkeleton("Dragon-7");
  EXPECT_FALSE(rig->gameObject()->activeSelf());
  EXPECT_FALSE(rig->m_body->Mesh()->enabled());
}

TEST_F(RigRegistry, OneRigPerUnitIdAcrossTheKindsItServes) {
  // A player dragon, an enemy dragon and a creep, each under its own id: each kind's operations
  // reach only their own list.
  DragonBodyManager* mine = AddDragon("7", registry->m_listDragon);
  DragonBodyManager* enemy = AddDragon("8", registry->m_listDragonEnemies);
  CreepBodyManager* creep = AddCreep("7");
  // The ids are crossed on purpose: "7" exists as a player dragon and a creep but not as an enemy,
  // and "8" as an enemy but not as a creep, so neither call may show anything.
  registry->EnableDragonEnemySkeleton("7", Vector3::one());
  registry->EnableDemonSkeleton("8", Vector3::one());
  EXPECT_FALSE(mine->gameObject()->activeSelf());
  EXPECT_FALSE(enemy->gameObject()->activeSelf());
  EXPECT_FALSE(creep->gameObject()->activeSelf());

  registry->EnableDemonSkeleton("7", Vector3::one());
  EXPECT_TRUE(Shown(creep));
  EXPECT_FALSE(mine->gameObject()->activeSelf()) << "the creep's id does not reach the dragon list";
  // Id "7" gives a different rig depending on which lookup is asked, so an id means something only
  // together with its kind.
  EXPECT_EQ(registry->GetDragonByID("7"), mine);
  EXPECT_EQ(registry->GetDragonEnemyByID("8"), enemy);
  EXPECT_EQ(registry->GetMonsterByID("7"), creep);
}

// Position belongs to SetUpSkeletonPosition and survives hiding and showing. Scale, layer and
// order belong to the show call, which overwrites whatever was set in between.
TEST_F(RigRegistry, ShowingAgainKeepsThePositionAndSetsScaleAndLayerAfresh) {
  DragonBodyManager* rig = AddDragon("d1", registry->m_listDragon);
  registry->EnableDragonSkeleton("d1", Vector3::one());
  registry->SetUpSkeletonPosition("d1", Vector3{2, -1, 0});
  // Changes the rig directly, without the registry, to prove that the next show returns it to
  // "Effect" at 10.
  rig->SetLayer("FrontLayer");
  rig->SetLayerOrder(0);
  registry->DisableDragonSkeleton();
  registry->EnableDragonSkeleton("d1", Vector3{2, 2, 1});
  EXPECT_EQ(rig->gameObject()->transform().position(), (Vector3{2, -1, 0}));
  EXPECT_EQ(rig->gameObject()->transform().localScale(), (Vector3{2, 2, 1}));
  EXPECT_EQ(rig->GetCurrentLayer(), "Effect");
  EXPECT_EQ(rig->GetCurrentLayerOrder(), 10);
}

TEST_F(RigRegistry, EnemyDragonsFaceBackAt180DegreesHoweverOftenShown) {
  DragonBodyManager* enemy = AddDragon("e1", registry->m_listDragonEnemies);
  DragonBodyManager* mine = AddDragon("d1", registry->m_listDragon);
  registry->EnableDragonEnemySkeleton("e1", Vector3::one());
  EXPECT_EQ(enemy->gameObject()->transform().eulerAngles(), (Vector3{0, 180, 0}));
  registry->DisableDragonEnemySkeleton();
  // Adding 180 a second time would turn the enemy to 360 degrees, facing as it did at the start.
  registry->EnableDragonEnemySkeleton("e1", Vector3::one());
  EXPECT_EQ(enemy->gameObject()->transform().eulerAngles(), (Vector3{0, 180, 0})) << "set, not added";
  EXPECT_TRUE(Shown(enemy));
  EXPECT_EQ(enemy->GetCurrentLayer(), "Effect");
  EXPECT_EQ(enemy->GetCurrentLayerOrder(), 10);
  registry->SetUpSkeletonEnemyPosition("e1", Vector3{-4, 1, 0});
  EXPECT_EQ(enemy->gameObject()->transform().position(), (Vector3{-4, 1, 0}));

  // Player dragons go through a separate show call that leaves their rotation alone.
  registry->EnableDragonSkeleton("d1", Vector3::one());
  EXPECT_EQ(mine->gameObject()->transform().eulerAngles(), Vector3::zero());
}

TEST_F(RigRegistry, HidingAllOfOneKindLeavesTheOtherKindsShown) {
  DragonBodyManager* mine = AddDragon("d1", registry->m_listDragon);
  DragonBodyManager* enemy = AddDragon("e1", registry->m_listDragonEnemies);
  CreepBodyManager* creep = AddCreep("c1");
  // Run again before each hide, because the block before it left one or more kinds hidden.
  auto showAll = [&] {
    registry->EnableDragonSkeleton("d1", Vector3::one());
    registry->EnableDragonEnemySkeleton("e1", Vector3::one());
    registry->EnableDemonSkeleton("c1", Vector3::one());
  };
  showAll();
  EXPECT_EQ(creep->GetCurrentLayer(), "Effect");
  EXPECT_EQ(creep->GetCurrentLayerOrder(), 10);
  registry->SetupSkeletonDemonPosition("c1", Vector3{1, 2, 0});
  EXPECT_EQ(creep->gameObject()->transform().position(), (Vector3{1, 2, 0}));

  registry->DisableDragonSkeleton();
  EXPECT_FALSE(Shown(mine));
  EXPECT_TRUE(Shown(enemy));
  EXPECT_TRUE(Shown(creep));

  showAll();
  registry->DisableDragonEnemySkeleton();
  EXPECT_TRUE(Shown(mine));
  EXPECT_FALSE(Shown(enemy));
  EXPECT_TRUE(Shown(creep));

  // After this hide only the creep may be gone; each block checks all three kinds, so a call that
  // reaches too far is caught.
  showAll();
  registry->DisableDemonSkeleton();
  EXPECT_TRUE(Shown(mine));
  EXPECT_TRUE(Shown(enemy));
  EXPECT_FALSE(Shown(creep));

  showAll();
  // Hiding by id must stay within its kind in the same way as hiding the whole list does.
  registry->DisableDemonSkeleton("c1");
  registry->DisableDragonEnemySkeleton("e1");
  EXPECT_FALSE(Shown(creep));
  EXPECT_FALSE(Shown(enemy));
  EXPECT_TRUE(Shown(mine));
}

// A result other than null does not mean the id was found: with "a" and "b" listed, "x" gives "a",
// the first one added. Null comes back only from an empty list, so callers that need an exact
// match must compare the id themselves.
TEST_F(RigRegistry, LookupsByIdFallBackToTheFirstRigAndToNoneWhenEmpty) {
  EXPECT_EQ(registry->GetDragonByID("x"), nullptr);
  EXPECT_EQ(registry->GetMonsterByID("x"), nullptr);
  EXPECT_EQ(registry->GetDragonEnemyByID("x"), nullptr);
  DragonBodyManager* first = AddDragon("a", registry->m_listDragon);
  DragonBodyManager* second = AddDragon("b", registry->m_listDragon);
  EXPECT_EQ(registry->GetDragonByID("b"), second);
  EXPECT_EQ(registry->GetDragonByID("x"), first);
  CreepBodyManager* creep = AddCreep("c");
  EXPECT_EQ(registry->GetMonsterByID("x"), creep);
}

// The registry's lists and its selection still refer to the rigs after they are destroyed, so each
// operation has to step over dead entries by itself.
TEST_F(RigRegistry, DestroyedRigsAreSkippedAndTheirPendingCallsDropped) {
  DragonBodyManager* dying = AddDragon("d1", registry->m_listDragon);
  DragonBodyManager* living = AddDragon("d2", registry->m_listDragon);
  CreepBodyManager* creep = AddCreep("c1");
  CharacterAnimManager* hero = AddHero(HeroRace::Human);
  registry->SetCharacter(HeroRace::Human);
  registry->EnableDragonSkeleton("d1", Vector3::one());
  registry->EnableDemonSkeleton("c1", Vector3::one());
  Step();
  int done = 0;
  // Leaves two completions and a hero's return to Idle pending; done staying 0 shows that the
  // completions went with their rigs.
  dying->Attack([&] { ++done; });
  creep->NormalAttack([&] { ++done; });
  registry->CharacterAttackAnim();
  engine::Destroy(dying->gameObject());
  engine::Destroy(creep->gameObject());
  engine::Destroy(hero->gameObject());
  Step();
  // Goes through showing, hiding, the selected hero and the reset, each of which now meets a
  // destroyed rig and has to pass over it.
  registry->EnableDragonSkeleton("d1", Vector3::one());
  registry->DisableDragonSkeleton();
  registry->DisableDemonSkeleton();
  registry->EnableCharacterSkeleton(Vector3::one());
  registry->CharacterAttackAnim();
  registry->ResetData();
  RunFor(5);
  EXPECT_EQ(done, 0);
  // The dead "d1" no longer matches, so the fallback applies, and it too skips dead entries: the
  // first living dragon is "d2".
  EXPECT_EQ(registry->GetDragonByID("d1"), living);
  EXPECT_EQ(registry->GetHeroAvatar(HeroRace::Human), engine::Sprite{});
}

using HeroRigs = RigRegistry;

// Idle starts at the moment of selection, without a frame passing. The human's track stays empty
// because only the selected rig is touched.
TEST_F(HeroRigs, SetCharacterSelectsTheRaceAndStartsItsIdleLoop) {
  CharacterAnimManager* human = AddHero(HeroRace::Human);
  CharacterAnimManager* orc = AddHero(HeroRace::Orc);
  registry->SetCharacter(HeroRace::Orc);
  EXPECT_EQ(registry->m_characterSeleted.Get(), orc);
  EXPECT_EQ(TrackClip(orc->m_skeletonAnim.Get()), "Idle");
  EXPECT_EQ(TrackClip(human->m_skeletonAnim.Get()), "");

  registry->SetCharacter(HeroRace::Elf);  // no rig: the selection stays
  EXPECT_EQ(registry->m_characterSeleted.Get(), orc);
}

TEST_F(HeroRigs, ShowingLeavesExactlyTheSelectedRigActive) {
  CharacterAnimManager* human = AddHero(HeroRace::Human);
  CharacterAnimManager* elf = AddHero(HeroRace::Elf);
  CharacterAnimManager* orc = AddHero(HeroRace::Orc);
  registry->SetCharacter(HeroRace::Elf);
  // Turns off both the object and its mesh, so the show has to restore each of them. The elf also
  // sits between the other two in the list, so rigs before and after it must be switched off.
  elf->gameObject()->SetActive(false);
  elf->EnableCharacter(false);
  registry->EnableCharacterSkeleton(Vector3{1.5f, 1.5f, 1});
  EXPECT_TRUE(elf->gameObject()->activeSelf());
  EXPECT_TRUE(elf->m_mesh->enabled());
  EXPECT_EQ(elf->gameObject()->transform().localScale(), (Vector3{1.5f, 1.5f, 1}));
  EXPECT_FALSE(human->gameObject()->activeSelf());
  EXPECT_FALSE(orc->gameObject()->activeSelf());
  registry->SetUpSkeletonCharPosition(Vector3{0, -2, 0});
  EXPECT_EQ(elf->gameObject()->transform().position(), (Vector3{0, -2, 0}));

  // Hides through both switches again, the state from which the next show has to recover.
  registry->DisableCharacterSkeleton();
  EXPECT_FALSE(elf->gameObject()->activeSelf());
  EXPECT_FALSE(elf->m_mesh->enabled());
}

// A reset hides but does not deselect, so a later show without SetCharacter brings back the dark
// elf rather than an empty screen.
TEST_F(HeroRigs, ResetDataHidesEveryHeroButKeepsTheSelection) {
  CharacterAnimManager* human = AddHero(HeroRace::Human);
  CharacterAnimManager* darkElf = AddHero(HeroRace::DarkElf);
  registry->SetCharacter(HeroRace::DarkElf);
  registry->EnableCharacterSkeleton(Vector3::one());
  registry->ResetData();
  EXPECT_FALSE(human->gameObject()->activeSelf());
  EXPECT_FALSE(darkElf->gameObject()->activeSelf());
  EXPECT_FALSE(darkElf->m_mesh->enabled());
  EXPECT_EQ(registry->m_characterSeleted.Get(), darkElf);

  registry->EnableCharacterSkeleton(Vector3::one());  // no new SetCharacter: the previous hero again
  EXPECT_TRUE(darkElf->gameObject()->activeSelf());
  EXPECT_TRUE(darkElf->m_mesh->enabled());
  EXPECT_FALSE(human->gameObject()->activeSelf());
}

// With no selection, placing, attacking and hiding have no target and leave the human active at
// the origin with no clip. The show still switches off each rig that is not the selected one, and
// here that is all of them.
TEST_F(HeroRigs, WithoutASelectionOnlyTheShowTouchesTheRigsAndHidesThemAll) {
  CharacterAnimManager* human = AddHero(HeroRace::Human);
  registry->SetUpSkeletonCharPosition(Vector3{5, 5, 0});
  registry->CharacterAttackAnim();
  registry->DisableCharacterSkeleton();
  EXPECT_TRUE(human->gameObject()->activeSelf());
  EXPECT_EQ(human->gameObject()->transform().position(), Vector3::zero());
  EXPECT_EQ(TrackClip(human->m_skeletonAnim.Get()), "");
  registry->EnableCharacterSkeleton(Vector3::one());
  EXPECT_FALSE(human->gameObject()->activeSelf());
  registry->ResetData();
  EXPECT_FALSE(human->gameObject()->activeSelf());
}

// The pose is timed on real time, so at a time scale of 0 it still ends after kHeroAttackSeconds
// instead of freezing in "Attack".
TEST_F(HeroRigs, AttackPoseReturnsToIdleOnRealTimeWhileTheBattleIsPaused) {
  CharacterAnimManager* orc = AddHero(HeroRace::Orc);
  registry->SetCharacter(HeroRace::Orc);
  registry->EnableCharacterSkeleton(Vector3::one());
  engine::Time::SetTimeScale(0);
  registry->CharacterAttackAnim();
  EXPECT_EQ(TrackClip(orc->m_skeletonAnim.Get()), "Attack");
  RunFor(kHeroAttackSeconds);
  EXPECT_EQ(TrackClip(orc->m_skeletonAnim.Get()), "Idle");
}

// With no heroes listed, both avatars are empty sprites. With Human and DarkElf listed, Orc has no
// rig, so the first one answers and the caller gets HumanAvatar and HumanAccount.
TEST_F(HeroRigs, AvatarsComeFromTheRaceOrElseTheFirstRig) {
  EXPECT_TRUE(registry->GetHeroAvatar(HeroRace::Elf).empty());
  EXPECT_TRUE(registry->GetAccountAvatar(HeroRace::Elf).empty());
  AddHero(HeroRace::Human);
  AddHero(HeroRace::DarkElf);
  // The sprite name carries the race as "Dark Elf", with a space, although the enumerator is
  // DarkElf.
  EXPECT_EQ(registry->GetHeroAvatar(HeroRace::DarkElf).name, "Dark ElfAvatar");
  EXPECT_EQ(registry->GetAccountAvatar(HeroRace::DarkElf).name, "Dark ElfAccount");
  EXPECT_EQ(registry->GetHeroAvatar(HeroRace::Orc).name, "HumanAvatar");
  EXPECT_EQ(registry->GetAccountAvatar(HeroRace::Orc).name, "HumanAccount");
}

}  // namespace
