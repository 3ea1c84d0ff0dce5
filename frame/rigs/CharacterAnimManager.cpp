/*
 * Plays the hero's idle and attack clips through rig_clips and switches a renderer that is bound
 * separately from the skeleton, in m_mesh.
 */
#include "frame/rigs/CharacterAnimManager.h"

#include "frame/rigs/RigClips.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

void CharacterAnimManager::Idle() {
  rig_clips::PlayLoop(m_skeletonAnim.Get(), m_idle);
}

void CharacterAnimManager::ActionAttack() {
  rig_clips::PlayOnce(m_skeletonAnim.Get(), m_actionAttack, this, true, [this] { Idle(); });
}

void CharacterAnimManager::EnableCharacter(bool isEnable) {
  if (auto* mesh = m_mesh.Get()) mesh->SetEnabled(isEnable);
}
