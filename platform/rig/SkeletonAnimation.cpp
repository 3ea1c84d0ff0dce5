#include "platform/rig/SkeletonAnimation.h"

#include <utility>

#include "platform/rig/ClipLookup.h"

namespace rig {

// A copy shares the skeleton data but none of the original's playback.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : engine::Behaviour(other), data_(other.data_), state_(other.data_) {}

void SkeletonAnimation::SetSkeletonData(SkeletonDataPtr data) {
  data_ = data;
  state_ = AnimationState(std::move(data));
}

float SkeletonAnimation::Duration(const std::string& clipName) const {
  const AnimationClip* clip = detail::FindClipOrWarn(data_.get(), clipName);
  return clip ? clip->duration : 0.0f;
}

}  // namespace rig
