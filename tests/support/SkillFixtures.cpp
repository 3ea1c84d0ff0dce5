/*
 * Builds a small object tree for a skill effect and reads it back for assertions. BuildSkillEffect
 * makes the root, hangs a back and a front object under it, gives each a skeleton child through
 * AddSkeleton, and links the two halves to the manager last. The readers follow those same links,
 * so they report what the manager points at when asked. A null half or skeleton is passed along as
 * null, "" or 0, so the readers can be chained without checks in between.
 */
#include "tests/support/SkillFixtures.h"

#include <memory>

#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

namespace testing_support {

namespace {

// The skeleton and its renderer go on the same child object, which is what lets RendererOf reach
// the renderer from the skeleton alone.
rig::SkeletonAnimation* AddSkeleton(engine::GameObject* parent, const std::string& name,
                                    const std::vector<rig::AnimationClip>& clips) {
  auto* object = engine::GameObject::Create(name, parent);
  auto* skeleton =
      object->AddComponent<rig::SkeletonAnimation>(std::make_shared<rig::SkeletonData>(name, clips));
  object->AddComponent<engine::MeshRenderer>(engine::Vector2{2, 2});
  return skeleton;
}

}  // namespace

SkillManager* BuildSkillEffect(const SkillEffectClips& clips, bool asTemplate) {
  auto* root =
      asTemplate ? engine::GameObject::CreateTemplate(clips.name) : engine::GameObject::Create(clips.name);
  auto* manager = root->AddComponent<SkillManager>();

  auto* backObject = engine::GameObject::Create("Back", root);
  auto* back = backObject->AddComponent<SkillAnimManagerPart1>();
  back->m_skeletonBody = AddSkeleton(backObject, "skill back body", clips.back);

  auto* frontObject = engine::GameObject::Create("Front", root);
  auto* front = frontObject->AddComponent<SkillAnimManagerPart2>();
  front->m_skeletonBody = AddSkeleton(frontObject, "skill front body", clips.front);
  // This tests whether the list is set, not whether it has clips: an empty list still makes a
  // second skeleton, and only nullopt leaves m_skeletonBody2 unassigned.
  if (clips.secondFront)
    front->m_skeletonBody2 = AddSkeleton(frontObject, "skill front second", *clips.secondFront);

  manager->m_animPart1 = back;
  manager->m_animPart2 = front;
  return manager;
}

rig::SkeletonAnimation* BackSkeleton(const SkillManager& effect) {
  return effect.m_animPart1 ? effect.m_animPart1->m_skeletonBody.Get() : nullptr;
}

rig::SkeletonAnimation* FrontSkeleton(const SkillManager& effect) {
  return effect.m_animPart2 ? effect.m_animPart2->m_skeletonBody.Get() : nullptr;
}

rig::SkeletonAnimation* SecondFrontSkeleton(const SkillManager& effect) {
  return effect.m_animPart2 ? effect.m_animPart2->m_skeletonBody2.Get() : nullptr;
}

engine::MeshRenderer* RendererOf(const rig::SkeletonAnimation* skeleton) {
  return skeleton ? skeleton->GetComponent<engine::MeshRenderer>() : nullptr;
}

std::string ClipOnTrack1(const rig::SkeletonAnimation* skeleton) {
  const auto* entry = skeleton ? skeleton->state().GetCurrent(1) : nullptr;
  return entry ? entry->animation : "";
}

int PlaysOnTrack1(const rig::SkeletonAnimation* skeleton) {
  const auto* entry = skeleton ? skeleton->state().GetCurrent(1) : nullptr;
  return entry ? entry->plays : 0;
}

}  // namespace testing_support
