/*
 * Runs a one-skeleton unit whose renderer is found in Awake and kept in m_mesh. Visibility, layer
 * and order calls go through that stored reference and do nothing while it is empty. One-shot
 * actions share PlayOnceThenIdle, which returns to the idle loop.
 */
#include "frame/rigs/CreepBodyManager.h"

#include <utility>

#include "frame/rigs/RigClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

void CreepBodyManager::Awake() {
  auto* skeleton = m_skeletonBody.Get();
  auto* mesh = skeleton ? skeleton->GetComponent<engine::MeshRenderer>() : nullptr;
  if (mesh != nullptr) {
    mesh->SetSortingLayerName("Characters");
    mesh->SetEnabled(false);
  }
  // Stored even when null, so the methods that use m_mesh test it first.
  m_mesh = mesh;
  SetUpRealBoSymbol();
}

void CreepBodyManager::SetUpRealBoSymbol() {
  if (auto* skeleton = m_skeletonBody.Get())
    m_realSymbol = rig_clips::SkeletonCode(skeleton->gameObject()->name());
}

engine::MeshRenderer* CreepBodyManager::Mesh() const {
  return m_mesh.Get();
}

rig::SkeletonAnimation* CreepBodyManager::SkeletonBody() const {
  return m_skeletonBody.Get();
}

// Searches from the skeleton each time, so it can answer before Awake has filled m_mesh;
// GetCurrentLayer returns an empty string until then.
std::string CreepBodyManager::CurrentLayer() const {
  auto* skeleton = m_skeletonBody.Get();
  auto* mesh = skeleton ? skeleton->GetComponent<engine::MeshRenderer>() : nullptr;
  return mesh ? mesh->sortingLayerName() : std::string();
}

// Leaves the creep hidden with its idle loop requested; EnableCreep(true) has to follow for it to
// be seen.
void CreepBodyManager::Load(const std::string& /*obName*/) {
  if (auto* mesh = m_mesh.Get()) mesh->SetEnabled(false);
  Idle();
}

void CreepBodyManager::EnableCreep(bool isEnable) {
  // Activation first: a fresh copy's first activation takes the renderer and switches it off.
  gameObject()->SetActive(isEnable);
  // This must come after the activation because Awake both fills m_mesh and disables the renderer;
  // in the other order a new creep would stay invisible.
  if (auto* mesh = m_mesh.Get()) mesh->SetEnabled(isEnable);
}

void CreepBodyManager::SetLayer(const std::string& layer) {
  if (auto* mesh = m_mesh.Get()) mesh->SetSortingLayerName(layer);
}

void CreepBodyManager::SetLayerOrder(int order) {
  if (auto* mesh = m_mesh.Get()) mesh->SetSortingOrder(order);
}

std::string CreepBodyManager::GetCurrentLayer() const {
  auto* mesh = m_mesh.Get();
  return mesh ? mesh->sortingLayerName() : std::string();
}

int CreepBodyManager::GetCurrentLayerOrder() const {
  auto* mesh = m_mesh.Get();
  return mesh ? mesh->sortingOrder() : 0;
}

void CreepBodyManager::Idle() {
  rig_clips::PlayLoop(m_skeletonBody.Get(), m_idle);
}

void CreepBodyManager::NormalAttack(std::function<void()> onComplete) {
  PlayOnceThenIdle(m_normalAttack, std::move(onComplete));
}
void CreepBodyManager::WasHit() {
  PlayOnceThenIdle(m_hit);
}
void CreepBodyManager::Buff() {
  PlayOnceThenIdle(m_buff);
}
void CreepBodyManager::Skill() {
  PlayOnceThenIdle(m_skill);
}
void CreepBodyManager::Ultimate() {
  PlayOnceThenIdle(m_ultimate);
}

// The caller's callback runs before Idle, so a clip it starts on this skeleton is followed at once
// by the idle loop.
void CreepBodyManager::PlayOnceThenIdle(const std::string& clip, std::function<void()> before) {
  rig_clips::PlayOnce(m_skeletonBody.Get(), clip, this, false, [this, before = std::move(before)] {
    if (before) before();
    Idle();
  });
}
