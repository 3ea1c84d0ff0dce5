/*
 * Lists the dragon looks and builds a template for any one of them: a body, a wing and thirty
 * rarity parts under one root. Each piece is its own skeleton object with its own animation
 * component, and the rig on the root holds references to all of them. The clip names and lengths
 * are the same for every piece.
 */
#include "scenes/content/DragonTemplates.h"

#include <array>

#include "frame/assets/CodeWords.h"
#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "frame/rigs/DragonBodyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/SkeletonAnimation.h"
#include "scenes/content/LookCodes.h"
#include "scenes/content/UnitClips.h"

namespace content {
namespace {

constexpr engine::Vector2 kBodySize{4, 3};
constexpr engine::Vector2 kWingSize{5, 3};
constexpr engine::Vector2 kPartSize{1, 1};

// Used for the body and the wing, which differ only in object name and size. The object name also
// goes to UnitSkeleton, so every piece gets skeleton data of its own.
AnimBody* AddBodyPiece(const std::string& objectName, engine::GameObject* root,
                       const UnitClipDurations& clips, engine::Vector2 size) {
  rig::SkeletonAnimation* skeleton =
      AddSkeletonObject(objectName, root, UnitSkeleton(objectName, clips), size);
  auto* piece = skeleton->gameObject()->AddComponent<AnimBody>();
  piece->m_skeletonBody = skeleton;
  piece->m_idle = kIdleClip;
  piece->m_normalAttack = kAttackClip;
  piece->m_hit = kHitClip;
  piece->m_buff = kBuffClip;
  piece->m_skill = kSkillClip;
  piece->m_ultimate = kUltimateClip;
  return piece;
}

// Returns the object rather than the component, because the rig's part slots hold GameObject
// references.
engine::GameObject* AddPartObject(const std::string& objectName, engine::GameObject* root,
                                  const UnitClipDurations& clips) {
  rig::SkeletonAnimation* skeleton =
      AddSkeletonObject(objectName, root, UnitSkeleton(objectName, clips), kPartSize);
  auto* part = skeleton->gameObject()->AddComponent<AnimBodyPart>();
  part->m_skeleton = skeleton;
  part->m_Idle = kIdleClip;
  part->m_Attack = kAttackClip;
  part->m_Hit = kHitClip;
  part->m_Buff = kBuffClip;
  part->m_Skill = kSkillClip;
  part->m_Ultimate = kUltimateClip;
  return skeleton->gameObject();
}

}  // namespace

std::string DragonLook::TemplateName() const {
  return asset_codes::ElementWord(elementCode) + "Dragon" + asset_codes::ClassWord(classCode) + variant;
}

// Variant is the outermost loop, so all looks of variant 1 come first. With E elements and C
// classes, variant 2 starts at index E * C.
const std::vector<DragonLook>& DragonLooks() {
  static const std::vector<DragonLook> looks = [] {
    std::vector<DragonLook> all;
    for (const char* variant : {"1", "2", "3"}) {
      for (const std::string& element : ElementCodes()) {
        for (const std::string& dragonClass : ClassCodes()) all.push_back({element, dragonClass, variant});
      }
    }
    return all;
  }();
  return looks;
}

engine::GameObject* BuildDragonTemplate(const DragonLook& look) {
  engine::GameObject* root = engine::GameObject::CreateTemplate(look.TemplateName());
  auto* rig = root->AddComponent<DragonBodyManager>();
  // Every piece of one dragon moves together, so they share the class's clip lengths.
  const UnitClipDurations clips = ClassClips(look.classCode);
  // The variant is not part of this code. Variants 1 and 2 of one element and class differ in the
  // template's name, while their piece objects are named alike.
  const std::string code = look.BodyCode();
  rig->m_body = AddBodyPiece("Dragon Body " + code + "_Body", root, clips, kBodySize);
  rig->m_wing = AddBodyPiece("Dragon Wing " + code + "_Wing", root, clips, kWingSize);
  // What the rig reads before its first frame copies the body's own code (the tail order).
  rig->m_realSymbol = code;

  // A row pairs a rarity word with pointers to the rig's six fields for it, so one loop can create
  // and store all thirty parts. The pointers belong to this rig, which is why the table is rebuilt
  // on each call and not static.
  struct Row {
    const char* rarity;
    std::array<engine::Ref<engine::GameObject>*, 6> slots;  // horn, eye, claw, chest, tail, rune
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
  // Must keep the order of the slots in each row, because index i picks both the name and the
  // field. For FRTK, row "Rare" and i = 4 create "Dragon Part FRTK_RareTail" and store it in
  // RareTail. Swapping two entries here would put parts in the wrong fields without a compile
  // error.
  static const std::array<const char*, 6> kParts{"Horn", "Eye", "Claw", "Chest", "Tail", "Rune"};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < kParts.size(); ++i) {
      *row.slots[i] = AddPartObject("Dragon Part " + code + "_" + row.rarity + kParts[i], root, clips);
    }
  }
  return root;
}

}  // namespace content
