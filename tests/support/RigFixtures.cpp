/*
 * Assembles dragon, creep and hero rigs in code: it creates the objects, adds skeleton, renderer
 * and rig component, then fills the component's fields by hand. Every skeleton object comes from
 * SkeletonObject; BodyPiece and PartObject build on it for the dragon, while the creep and hero
 * builders call it directly. Clip names are written twice, once in the skeleton data and once in
 * the component's fields, and the two must match for a clip to be found.
 */
#include "tests/support/RigFixtures.h"

#include <array>
#include <memory>
#include <utility>

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

namespace testing_support {
namespace {

// Clip lengths are the only thing that differs between pieces; the six names are fixed. Each call
// builds its own skeleton data.
rig::SkeletonDataPtr SixClipSkeleton(const std::string& name, const RigClipDurations& d) {
  return std::make_shared<const rig::SkeletonData>(name,
                                                   std::vector<rig::AnimationClip>{{"Idle", d.idle},
                                                                                   {"Attack", d.attack},
                                                                                   {"Hit", d.hit},
                                                                                   {"Buff", d.buff},
                                                                                   {"Skill", d.skill},
                                                                                   {"Ultimate", d.ultimate}});
}

// An object with a skeleton and its renderer.
rig::SkeletonAnimation* SkeletonObject(const std::string& name, engine::GameObject* parent,
                                       rig::SkeletonDataPtr data) {
  // Skeleton and renderer share one object, so later steps can reach the object from the skeleton
  // and find the renderer beside it.
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* skeleton = go->AddComponent<rig::SkeletonAnimation>(std::move(data));
  go->AddComponent<engine::MeshRenderer>(engine::Vector2{2, 2});
  return skeleton;
}

// The object name also names the skeleton data. AnimBody goes on the skeleton's own object, not on
// a child.
AnimBody* BodyPiece(const std::string& objectName, engine::GameObject* parent,
                    const RigClipDurations& clips) {
  rig::SkeletonAnimation* skeleton = SkeletonObject(objectName, parent, SixClipSkeleton(objectName, clips));
  auto* piece = skeleton->gameObject()->AddComponent<AnimBody>();
  piece->m_skeletonBody = skeleton;
  piece->m_idle = "Idle";
  piece->m_normalAttack = "Attack";
  piece->m_hit = "Hit";
  piece->m_buff = "Buff";
  piece->m_skill = "Skill";
  piece->m_ultimate = "Ultimate";
  return piece;
}

// Takes an existing skeleton instead of making one, so it serves both for separate part objects
// and for a body that carries a part itself.
AnimBodyPart* AddPart(rig::SkeletonAnimation* skeleton) {
  auto* part = skeleton->gameObject()->AddComponent<AnimBodyPart>();
  part->m_skeleton = skeleton;
  part->m_Idle = "Idle";
  part->m_Attack = "Attack";
  part->m_Hit = "Hit";
  part->m_Buff = "Buff";
  part->m_Skill = "Skill";
  part->m_Ultimate = "Ultimate";
  return part;
}

engine::GameObject* PartObject(const std::string& name, engine::GameObject* parent) {
  // Returns the object because the rig's part slots refer to game objects, not to AnimBodyPart.
  return AddPart(SkeletonObject(name, parent, SixClipSkeleton(name, kPartClips)))->gameObject();
}

}  // namespace

DragonBodyManager* MakeDragonRig(const DragonRigSpec& spec, engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create(spec.name, parent);
  // Switched off before the component and children are added, so the whole rig is put together
  // under an inactive root.
  root->SetActive(false);
  auto* rig = root->AddComponent<DragonBodyManager>();
  AnimBody* body = BodyPiece("Dragon Body " + spec.bodyCode + "_Body", root, kBodyClips);
  rig->m_body = body;
  // This part shares the body's skeleton and therefore its clip lengths: its attack lasts 1.25
  // seconds, against 0.75 for a separate part object.
  if (spec.bodyCarriesPart) AddPart(body->m_skeletonBody.Get());
  // Without a wing, m_wing is left as the component initialised it.
  if (spec.withWing) rig->m_wing = BodyPiece("Dragon Wing " + spec.bodyCode + "_Wing", root, kWingClips);
  // Taken from its own spec field, not from bodyCode: a spec that sets only bodyCode "WTWR" still
  // stores "FRTK" here.
  rig->m_realSymbol = spec.storedRealSymbol;

  // Pairs a rarity's name with the addresses of the rig's six slots for it, so one loop can fill
  // them all.
  struct Row {
    const char* rarity;
    std::array<engine::Ref<engine::GameObject>*, 6> slots;
  };
  const std::array<Row, 5> rows{{
      {"Uncommon",
       {&rig->UncommonHorn, &rig->UncommonEye, &rig->UncommonClaw, &rig->UncommonChest, &rig->UncoomonTail,
        &rig->UncommonRune}},
      {"Rare",
       {&rig->RareHorn, &rig->RareEye, &rig->RareClaw, &rig->RareChest, &rig->RareTail, &rig->RareRune}},
      {"Epic",
       {&rig->EpicHorn, &rig->EpicEye, &rig->EpicClaw, &rig->EpicChest, &rig->EpicTail, &rig->EpicRune}},
      {"Legendary",
       {&rig->LegendaryHorn, &rig->LegendaryEye, &rig->LegendaryClaw, &rig->LegendaryChest,
        &rig->LegendaryTail, &rig->LegendaryRune}},
      {"Mythical",
       {&rig->MythicalHorn, &rig->MythicalEye, &rig->MythicalClaw, &rig->MythicalChest, &rig->MythicalTail,
        &rig->MythicalRune}},
  }};
  // Must keep the order of the slots in each row. For the "Rare" row, i = 2 gives "Claw", so the
  // object "RareClaw" lands in rig->RareClaw.
  const std::array<const char*, 6> parts{"Horn", "Eye", "Claw", "Chest", "Tail", "Rune"};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      *row.slots[i] = PartObject(std::string(row.rarity) + parts[i], root);
    }
  }
  return rig;
}

CreepBodyManager* MakeCreepRig(const std::string& name, const std::string& code, engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  root->SetActive(false);
  auto* rig = root->AddComponent<CreepBodyManager>();
  // One name for both the object and its skeleton data.
  const std::string skeletonName = "Creep Body " + code + "_Body";
  rig->m_skeletonBody = SkeletonObject(skeletonName, root, SixClipSkeleton(skeletonName, kCreepClips));
  rig->m_idle = "Idle";
  rig->m_normalAttack = "Attack";
  rig->m_hit = "Hit";
  rig->m_buff = "Buff";
  rig->m_skill = "Skill";
  rig->m_ultimate = "Ultimate";
  return rig;
}

CharacterAnimManager* MakeHeroRig(HeroRace race, engine::GameObject* parent) {
  const std::string raceName = HeroRaceText(race);
  // Only two clips exist here, so only the idle and attack fields are filled below.
  auto data = std::make_shared<const rig::SkeletonData>(
      "Hero " + raceName, std::vector<rig::AnimationClip>{{"Idle", 2.0f}, {"Attack", kHeroAttackSeconds}});
  rig::SkeletonAnimation* skeleton = SkeletonObject("Hero " + raceName, parent, std::move(data));
  // There is no separate root: the component sits on the skeleton's object, which this function
  // does not deactivate.
  auto* hero = skeleton->gameObject()->AddComponent<CharacterAnimManager>();
  hero->m_skeletonAnim = skeleton;
  // Relies on SkeletonObject having added the renderer to the same object.
  hero->m_mesh = skeleton->GetComponent<engine::MeshRenderer>();
  hero->m_idle = "Idle";
  hero->m_actionAttack = "Attack";
  hero->m_race = race;
  hero->m_avatar = engine::Sprite{raceName + "Avatar", {128, 128}};
  hero->m_accountAvatar = engine::Sprite{raceName + "Account", {128, 128}};
  return hero;
}

}  // namespace testing_support
