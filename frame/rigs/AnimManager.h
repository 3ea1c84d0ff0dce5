#pragma once
// AnimManager: an older driver of a one-skeleton unit, kept for scenes that bind its
// operations. Its one-shot clips return to idle on unscaled time.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace rig {
class SkeletonAnimation;
}

class AnimManager : public engine::Behaviour {
 public:
  engine::Ref<rig::SkeletonAnimation> m_skeletonAnim;
  std::string m_idle;
  std::string m_attack;
  std::string m_takeDamage;

  void Idle();
  void Attack();
  void TakeDamage();

 protected:
  void Start() override;
};
