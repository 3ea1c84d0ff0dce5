#pragma once
// Builds small skill effects for tests: a root with SkillManager, a back half and a front half,
// each driving a skeleton that carries its renderer, and an optional second front skeleton.
//
//   auto* effect = testing_support::BuildSkillEffect({.back = {{"Spell_B", 2}}, .front = {{"Hit_F", 1}}});
#include <optional>
#include <string>
#include <vector>

#include "platform/rig/SkeletonData.h"

class SkillManager;

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
namespace rig {
class SkeletonAnimation;
}

namespace testing_support {

struct SkillEffectClips {
  std::vector<rig::AnimationClip> back;
  std::vector<rig::AnimationClip> front;
  // Set: the front half gets a second skeleton with these clips (possibly none).
  std::optional<std::vector<rig::AnimationClip>> secondFront;
  std::string name = "Effect";
};

// A live, active effect in the current scene (a template instead when asTemplate is set).
SkillManager* BuildSkillEffect(const SkillEffectClips& clips, bool asTemplate = false);

// The parts of a built effect, by role.
rig::SkeletonAnimation* BackSkeleton(const SkillManager& effect);
rig::SkeletonAnimation* FrontSkeleton(const SkillManager& effect);
rig::SkeletonAnimation* SecondFrontSkeleton(const SkillManager& effect);  // nullptr without one
engine::MeshRenderer* RendererOf(const rig::SkeletonAnimation* skeleton);

// The clip playing on the skeleton's track 1 ("" when none) and how many clips started there.
std::string ClipOnTrack1(const rig::SkeletonAnimation* skeleton);
int PlaysOnTrack1(const rig::SkeletonAnimation* skeleton);

}  // namespace testing_support
