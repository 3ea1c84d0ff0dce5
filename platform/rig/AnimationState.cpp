/*
 * Keeps one entry per track and checks the clip name against the skeleton before any track
 * changes.
 */
#include "platform/rig/AnimationState.h"

#include "platform/rig/ClipLookup.h"

namespace rig {

const TrackEntry* AnimationState::SetAnimation(int track, const std::string& clipName, bool loop) {
  const AnimationClip* clip = detail::FindClipOrWarn(data_.get(), clipName);
  if (clip == nullptr) return nullptr;
  // Creates the entry on first use. Map nodes stay in place as tracks are added, so returned
  // pointers last until the tracks are cleared or replaced.
  TrackEntry& entry = tracks_[track];
  entry.animation = clip->name;
  entry.loop = loop;
  entry.duration = clip->duration;
  ++entry.plays;
  return &entry;
}

const TrackEntry* AnimationState::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second;
}

}  // namespace rig
