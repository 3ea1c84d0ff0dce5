/*
 * Stores a skeleton's clips and finds them by a linear search over their names.
 */
#include "platform/rig/SkeletonData.h"

#include <algorithm>
#include <utility>

namespace rig {

SkeletonData::SkeletonData(std::string name, std::vector<AnimationClip> clips)
    : name_(std::move(name)), clips_(std::move(clips)) {}

// Of clips with the same name the first wins. The pointer refers into clips_, so it is valid only
// while this object lives.
const AnimationClip* SkeletonData::FindAnimation(std::string_view clipName) const {
  if (clipName.empty()) return nullptr;
  auto it =
      std::find_if(clips_.begin(), clips_.end(), [&](const AnimationClip& c) { return c.name == clipName; });
  return it == clips_.end() ? nullptr : &*it;
}

float SkeletonData::Duration(std::string_view clipName) const {
  const AnimationClip* clip = FindAnimation(clipName);
  return clip ? clip->duration : 0.0f;
}

}  // namespace rig
