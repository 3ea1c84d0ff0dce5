#pragma once
// The clip lookup that SetAnimation and Duration share: it answers the clip, or nullptr after
// a warning that names the clip and the skeleton, so a rig set up with a wrong clip name shows
// in the log instead of silently standing still.
#include <string_view>

#include "platform/rig/SkeletonData.h"

namespace rig::detail {

const AnimationClip* FindClipOrWarn(const SkeletonData* data, std::string_view clipName);

}  // namespace rig::detail
