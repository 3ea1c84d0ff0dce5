/*
 * Plays one building clip, either looping or once.
 */
#include "frame/rigs/BuildingAnimManager.h"

#include "frame/rigs/RigClips.h"
#include "platform/rig/SkeletonAnimation.h"

void BuildingAnimManager::Start() {
  if (playOnload) Building();
}

void BuildingAnimManager::Building() {
  rig_clips::PlayLoop(m_skeletonAnim.Get(), m_buildingAnim);
}

// Sets the clip directly on the skeleton with no callback, so Building must be called to loop
// again.
void BuildingAnimManager::BuildingPlayOneTime() {
  if (auto* skeleton = m_skeletonAnim.Get()) skeleton->SetAnimation(rig_clips::kTrack, m_buildingAnim, false);
}
