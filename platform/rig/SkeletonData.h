#pragma once
// SkeletonData: the authored data of one 2D skeleton, reduced to what the game reads of it:
// a name and its named animation clips with their durations in seconds. Shared, immutable
// once made; every copy of a rig points at the same data.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rig {

struct AnimationClip {
  std::string name;
  float duration = 0;  // seconds
};

class SkeletonData {
 public:
  SkeletonData(std::string name, std::vector<AnimationClip> clips);

  const std::string& name() const { return name_; }
  const std::vector<AnimationClip>& clips() const { return clips_; }
  // The clip of that exact name, or nullptr.
  const AnimationClip* FindAnimation(std::string_view clipName) const;
  // The clip's duration; 0 for an unknown or empty name.
  float Duration(std::string_view clipName) const;

 private:
  std::string name_;
  std::vector<AnimationClip> clips_;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace rig
