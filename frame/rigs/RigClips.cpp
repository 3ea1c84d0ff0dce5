/*
 * Small stateless helpers that start clips on a skeleton's shared track, chain a follow-up through
 * a delayed call, and cut a short code out of an object's name.
 */
#include "frame/rigs/RigClips.h"

#include <utility>

#include "platform/rig/SkeletonAnimation.h"
#include "platform/tween/DelayedCall.h"

namespace rig_clips {

void PlayLoop(rig::SkeletonAnimation* skeleton, const std::string& clip) {
  if (skeleton != nullptr) skeleton->SetAnimation(kTrack, clip, true);
}

void PlayOnce(rig::SkeletonAnimation* skeleton, const std::string& clip, engine::Object* owner, bool unscaled,
              std::function<void()> then) {
  float duration = 0;
  if (skeleton != nullptr) {
    if (const rig::TrackEntry* entry = skeleton->SetAnimation(kTrack, clip, false))
      duration = entry->duration;
  }
  tween::DelayedCall(duration, std::move(then), unscaled, owner);
}

std::string SkeletonCode(std::string_view skeletonObjectName) {
  std::string name;
  name.reserve(skeletonObjectName.size());
  for (char c : skeletonObjectName) {
    if (c != '(' && c != ')') name.push_back(c);
  }
  // A view into `name`, so `name` must stay unchanged from here on.
  std::string_view rest = name;
  for (int word = 0; word < 2; ++word) {
    const auto space = rest.find(' ');
    if (space == std::string_view::npos) return "";
    rest.remove_prefix(space + 1);
  }
  const std::string_view third = rest.substr(0, rest.find(' '));
  // When no space or "_" is left, find gives npos and substr keeps everything, so "A B C" yields
  // "C".
  return std::string(third.substr(0, third.find('_')));
}

}  // namespace rig_clips
