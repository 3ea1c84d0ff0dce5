/*
 * Drives one skeleton through the clips named in its string fields. Awake puts the renderer on the
 * "Characters" layer and switches it off, so the piece stays invisible until an owner enables it.
 * The one-shot actions share PlayOnceThenIdle, whose callback ends in the idle loop.
 */
#include "frame/rigs/AnimBody.h"

#include <utility>

#include "frame/rigs/RigClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

void AnimBody::Awake() {
  if (auto* mesh = Mesh()) {
    mesh->SetSortingLayerName("Characters");
    mesh->SetEnabled(false);
  }
  SetUpBoSymbol();
}

std::string AnimBody::CurrentLayer() const {
  auto* mesh = Mesh();
  return mesh ? mesh->sortingLayerName() : std::string();
}

int AnimBody::CurrentOrderLayer() const {
  auto* mesh = Mesh();
  return mesh ? mesh->sortingOrder() : 0;
}

// Looked up again on each call, so it does not depend on Awake having run; callers must test for
// null.
engine::MeshRenderer* AnimBody::Mesh() const {
  auto* skeleton = m_skeletonBody.Get();
  return skeleton ? skeleton->GetComponent<engine::MeshRenderer>() : nullptr;
}

void AnimBody::SetUpBoSymbol() {
  if (auto* skeleton = m_skeletonBody.Get())
    m_boSymbol = rig_clips::SkeletonCode(skeleton->gameObject()->name());
}

void AnimBody::Idle() {
  rig_clips::PlayLoop(m_skeletonBody.Get(), m_idle);
}

void AnimBody::NormalAttack(std::function<void()> onComplete) {
  PlayOnceThenIdle(m_normalAttack, std::move(onComplete));
}
void AnimBody::WasHit() {
  PlayOnceThenIdle(m_hit);
}
void AnimBody::Buff() {
  PlayOnceThenIdle(m_buff);
}
void AnimBody::Skill() {
  PlayOnceThenIdle(m_skill);
}
void AnimBody::Ultimate() {
  PlayOnceThenIdle(m_ultimate);
}

// The callback runs before first and Idle second, so a clip that before starts on this piece is
// followed at once by the idle loop.
void AnimBody::PlayOnceThenIdle(const std::string& clip, std::function<void()> before) {
  rig_clips::PlayOnce(m_skeletonBody.Get(), clip, this, false, [this, before = std::move(before)] {
    if (before) before();
    Idle();
  });
}
