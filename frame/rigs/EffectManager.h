#pragma once
// EffectManager: an older timed effect, kept for scenes that bind its operations. Its waits
// count unscaled time and come from the authored attack duration, not from the clip.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace rig {
class SkeletonAnimation;
}

class EffectManager : public engine::Behaviour {
 public:
  engine::Ref<rig::SkeletonAnimation> m_skeletonAnim;
  std::string m_attack;
  std::string m_idle;
  float m_durationAttack = 0;  // seconds

  // Plays the attack once; onComplete after m_durationAttack / 1.6 s. Nothing returns to idle.
  void Skill(std::function<void()> onComplete = {});
  // Plays nothing; onComplete after m_durationAttack s.
  void EndOfSkill(std::function<void()> onComplete = {});
  void Idle();
};
