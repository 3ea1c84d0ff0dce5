/*
 * Looks a clip up by name and logs a warning when there is none to give.
 */
#include "platform/rig/ClipLookup.h"

#include <string>

#include "platform/engine/Log.h"

namespace rig::detail {

const AnimationClip* FindClipOrWarn(const SkeletonData* data, std::string_view clipName) {
  const std::string skeleton = data ? "\"" + data->name() + "\"" : "(no skeleton data)";
  if (clipName.empty()) {
    engine::Log::Warning("Skeleton " + skeleton + ": empty animation name");
    return nullptr;
  }
  // Missing skeleton data skips the lookup and ends in the same warning as an unknown name.
  const AnimationClip* clip = data ? data->FindAnimation(clipName) : nullptr;
  if (clip == nullptr) {
    engine::Log::Warning("Skeleton " + skeleton + ": no animation \"" + std::string(clipName) + "\"");
  }
  return clip;
}

}  // namespace rig::detail
