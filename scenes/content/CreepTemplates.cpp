/*
 * Lists the creep and boss looks and builds a template for any one of them. A look's two codes
 * drive everything: the words in the template's name, the clip lengths and the skeleton object's
 * name. The boss flag changes the name, the size and two of the clip lengths.
 */
#include "scenes/content/CreepTemplates.h"

#include <algorithm>

#include "frame/assets/CodeWords.h"
#include "frame/rigs/CreepBodyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/rig/SkeletonAnimation.h"
#include "scenes/content/LookCodes.h"
#include "scenes/content/UnitClips.h"

namespace content {
namespace {

constexpr engine::Vector2 kCreepSize{3, 3};
constexpr engine::Vector2 kBossSize{5, 5};

// A boss is bigger than a creep of its class: a slower idle and a longer ultimate.
UnitClipDurations BossClips(UnitClipDurations clips) {
  // The argument is a copy, so the class's own lengths stay untouched. An ultimate of 2.8 becomes
  // 3.0 here, not 3.3.
  clips.idle += 0.5f;
  clips.ultimate = std::min(clips.ultimate + 0.5f, 3.0f);  // a turn still fits
  return clips;
}

}  // namespace

std::string CreepLook::TemplateName() const {
  // The word order differs between the two forms: "Creep" stands before the class word, "Boss"
  // after it.
  const std::string element = asset_codes::ElementWord(elementCode);
  const std::string creepClass = asset_codes::ClassWord(classCode);
  return isBoss ? element + creepClass + "Boss" : element + "Creep" + creepClass;
}

const std::vector<CreepLook>& CreepLooks() {
  // Built once on the first call and shared afterwards. With E elements and C classes, the boss
  // matching the creep at index i is at i + E * C.
  static const std::vector<CreepLook> looks = [] {
    std::vector<CreepLook> all;
    for (bool boss : {false, true}) {
      for (const std::string& element : ElementCodes()) {
        for (const std::string& creepClass : ClassCodes()) all.push_back({element, creepClass, boss});
      }
    }
    return all;
  }();
  return looks;
}

engine::GameObject* BuildCreepTemplate(const CreepLook& look) {
  engine::GameObject* root = engine::GameObject::CreateTemplate(look.TemplateName());
  auto* rig = root->AddComponent<CreepBodyManager>();
  const UnitClipDurations clips =
      look.isBoss ? BossClips(ClassClips(look.classCode)) : ClassClips(look.classCode);
  const std::string objectName =
      std::string(look.isBoss ? "Boss" : "Creep") + " Body " + look.elementCode + look.classCode + "_Body";
  rig->m_skeletonBody = AddSkeletonObject(objectName, root, UnitSkeleton(objectName, clips),
                                          look.isBoss ? kBossSize : kCreepSize);
  rig->m_idle = kIdleClip;
  rig->m_normalAttack = kAttackClip;
  rig->m_hit = kHitClip;
  rig->m_buff = kBuffClip;
  rig->m_skill = kSkillClip;
  rig->m_ultimate = kUltimateClip;
  // The template stores its code; the rig reads it again from the skeleton on creation.
  rig->m_realSymbol = look.elementCode + look.classCode;
  return root;
}

}  // namespace content
