/*
 * Starts an attack clip and reports back through timers that do not watch the clip. Skill and
 * EndOfSkill each count from their own call, and neither cancels the other.
 */
#include "frame/rigs/EffectManager.h"

#include <utility>

#include "frame/rigs/RigClips.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/tween/DelayedCall.h"

namespace {
// The attack's completion comes this many times sooner than its full duration.
constexpr double kSkillCompletionDivisor = 1.6;

// Calling an empty std::function throws, so the test lets callers omit the callback.
std::function<void()> RunIfGiven(std::function<void()> onComplete) {
  return [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  };
}
}  // namespace

void EffectManager::Skill(std::function<void()> onComplete) {
  if (auto* skeleton = m_skeletonAnim.Get()) skeleton->SetAnimation(rig_clips::kTrack, m_attack, false);
  // With a duration of 1.6 s the callback comes after 1 s, even if no skeleton is set.
  tween::DelayedCall(m_durationAttack / kSkillCompletionDivisor, RunIfGiven(std::move(onComplete)), true,
                     this);
}

void EffectManager::EndOfSkill(std::function<void()> onComplete) {
  tween::DelayedCall(m_durationAttack, RunIfGiven(std::move(onComplete)), true, this);
}

void EffectManager::Idle() {
  rig_clips::PlayLoop(m_skeletonAnim.Get(), m_idle);
}
