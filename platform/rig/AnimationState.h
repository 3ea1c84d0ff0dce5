#pragma once
// AnimationState: the clips a skeleton plays, one per indexed track. SetAnimation replaces a
// track's clip at once: there is no mixing and no queue. Nothing advances a clip's time
// (nothing is drawn); a clip's end is for its player to schedule from its duration.
// Tests read each track's current clip, loop flag and how often a clip was started on it.
#include <map>
#include <string>

#include "platform/rig/SkeletonData.h"

namespace rig {

struct TrackEntry {
  std::string animation;  // "" while the track is empty
  bool loop = false;
  float duration = 0;  // of the clip, in seconds
  int plays = 0;       // clips started on this track so far
};

class AnimationState {
 public:
  AnimationState() = default;
  explicit AnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

  // Starts the clip on the track, replacing what plays there, and answers its entry. An empty
  // name or one the skeleton does not have changes nothing: it logs a warning and answers
  // nullptr.
  const TrackEntry* SetAnimation(int track, const std::string& clipName, bool loop);
  // The track's entry; nullptr for a track never used.
  const TrackEntry* GetCurrent(int track) const;
  // Empties every track (play counters too).
  void ClearTracks() { tracks_.clear(); }

  const SkeletonDataPtr& data() const { return data_; }

 private:
  SkeletonDataPtr data_;
  std::map<int, TrackEntry> tracks_;
};

}  // namespace rig
