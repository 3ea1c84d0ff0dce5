#pragma once
// SkeletonAnimation: the component that plays a skeleton on its object. It works while its
// object is inactive (a rig can be set up before it is shown). The drawing side is a renderer
// on the same object, apart from this component: engine::MeshRenderer (enabled flag, sorting
// layer and order, bounds).
//
// A copy made by Instantiate keeps the skeleton data and starts with empty tracks.
#include <string>

#include "platform/engine/Component.h"
#include "platform/rig/AnimationState.h"
#include "platform/rig/SkeletonData.h"

namespace rig {

class SkeletonAnimation : public engine::Behaviour {
 public:
  SkeletonAnimation() = default;
  explicit SkeletonAnimation(SkeletonDataPtr data) : data_(data), state_(std::move(data)) {}
  SkeletonAnimation(const SkeletonAnimation& other);

  const SkeletonDataPtr& skeletonData() const { return data_; }
  void SetSkeletonData(SkeletonDataPtr data);  // also empties the tracks

  AnimationState& state() { return state_; }
  const AnimationState& state() const { return state_; }

  // Shorthands over state().
  const TrackEntry* SetAnimation(int track, const std::string& clipName, bool loop) {
    return state_.SetAnimation(track, clipName, loop);
  }
  // The clip's duration in seconds; 0 (with a warning) for an empty or unknown name.
  float Duration(const std::string& clipName) const;

 private:
  SkeletonDataPtr data_;
  AnimationState state_;
};

}  // namespace rig
