/*
 * Loops idle from Start and plays attack or damage clips once, each with a callback that calls
 * Idle again.
 */
#include "frame/rigs/AnimManager.h"

#include "frame/rigs/RigClips.h"
#include "platform/rig/SkeletonAnimation.h"

void AnimManager::Start() {
  Idle();
}

void AnimManager::Idle() {
  rig_clips::PlayLoop(m_skeletonAnim.Get(), m_idle);
}

void AnimManager::Attack() {
  rig_clips::PlayOnce(m_skeletonAnim.Get(), m_attack, this, true, [this] { Idle(); });
}

void AnimManager::TakeDamage() {
  rig_clips::PlayOnce(m_skeletonAnim.Get(), m_takeDamage, this, true, [this] { Idle(); });
}
