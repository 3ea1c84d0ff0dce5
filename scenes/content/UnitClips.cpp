/*
 * Gives a unit its clip lengths by class code, turns such lengths into skeleton data, and makes a
 * scene object that shows a skeleton. The three steps are separate, so skill effects can use the
 * last one with clip lists of their own.
 */
#include "scenes/content/UnitClips.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "frame/DragonDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

namespace content {

UnitClipDurations ClassClips(std::string_view classCode) {
  struct Row {
    // Points to the DragonDefine string instead of copying it. The string is read at each
    // comparison, so it has to outlive this static table.
    const std::string* code;
    UnitClipDurations clips;
  };
  using D = DragonDefine;
  //                                       idle  attack hit  buff  skill ultimate
  static const std::array<Row, 5> rows{{{&D::TK, {2.0f, 1.5f, 0.5f, 1.5f, 2.0f, 2.5f}},
                                        {&D::SP, {2.0f, 1.0f, 0.5f, 1.5f, 1.75f, 2.5f}},
                                        {&D::WR, {2.0f, 1.25f, 0.5f, 1.5f, 1.75f, 2.5f}},
                                        {&D::RG, {2.0f, 1.0f, 0.5f, 1.5f, 1.5f, 2.25f}},
                                        {&D::MG, {2.0f, 1.25f, 0.5f, 1.5f, 2.0f, 3.0f}}}};
  // The match is exact, including case. "RG" stops at the fourth row and returns a 1 s attack and
  // a 2.25 s ultimate.
  for (const Row& row : rows) {
    if (*row.code == classCode) return row.clips;
  }
  // Index 2 is the WR row, so an unknown or empty code gets a 1.25 s attack and a 2.5 s ultimate.
  // Reordering the rows would silently change this fallback.
  return rows[2].clips;
}

// Adds all six clips whatever their lengths, unlike the skill effects, which leave out zero-length
// ones. The data is const and held by a shared pointer, so several skeletons can use it.
rig::SkeletonDataPtr UnitSkeleton(const std::string& name, const UnitClipDurations& durations) {
  return std::make_shared<const rig::SkeletonData>(name, std::vector<rig::AnimationClip>{
                                                             {kIdleClip, durations.idle},
                                                             {kAttackClip, durations.attack},
                                                             {kHitClip, durations.hit},
                                                             {kBuffClip, durations.buff},
                                                             {kSkillClip, durations.skill},
                                                             {kUltimateClip, durations.ultimate},
                                                         });
}

rig::SkeletonAnimation* AddSkeletonObject(const std::string& objectName, engine::GameObject* parent,
                                          rig::SkeletonDataPtr data, engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create(objectName, parent);
  // The shared pointer is moved on, so data must not be used after this line.
  auto* skeleton = object->AddComponent<rig::SkeletonAnimation>(std::move(data));
  object->AddComponent<engine::MeshRenderer>(size);
  return skeleton;
}

}  // namespace content
