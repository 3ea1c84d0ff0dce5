#pragma once
// BuildingAnimManager: the animation of a city building: a loop from its first frame (unless
// playOnload is off), or one play when the player collects from it.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace rig {
class SkeletonAnimation;
}

class BuildingAnimManager : public engine::Behaviour {
 public:
  engine::Ref<rig::SkeletonAnimation> m_skeletonAnim;
  std::string m_buildingAnim;
  bool playOnload = true;

  // The clip looping on track 1.
  void Building();
  // The clip once on track 1, replacing the loop; nothing follows it.
  void BuildingPlayOneTime();

 protected:
  void Start() override;
};
