/*
 * Plays the clips of one part skeleton and controls whether its renderer is drawn. Awake sorts the
 * part by its object's name and then hides it. Hiding touches the renderer alone, so a hidden part
 * still takes actions.
 */
#include "frame/rigs/AnimBodyPart.h"

#include <array>
#include <string_view>
#include <utility>

#include "frame/rigs/RigClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"

namespace {

struct PartOrder {
  std::string_view nameContains;
  int order;
};
// Tested in this order: the first word the object's name contains decides.
constexpr std::array<PartOrder, 6> kPartOrders{{
    {"Eye", 6},
    {"Horn", 5},
    {"Claw", 4},
    {"Chest", 3},
    {"Rune", 2},
    {"Tail", -1},
}};

}  // namespace

void AnimBodyPart::Awake() {
  SortLayerBodyPart();
  HidePart();
}

engine::MeshRenderer* AnimBodyPart::Mesh() const {
  auto* skeleton = m_skeleton.Get();
  return skeleton ? skeleton->GetComponent<engine::MeshRenderer>() : nullptr;
}

void AnimBodyPart::SortLayerBodyPart() {
  auto* mesh = Mesh();
  if (mesh == nullptr) return;
  mesh->SetSortingLayerName("Characters");
  // This is the name of the object carrying this component, not of the skeleton's object.
  const std::string& name = gameObject()->name();
  // A name such as "RareHorn" fails on "Eye", matches "Horn" and gets order 5. A name with both
  // words would get 6, since "Eye" is tested first. With no match the renderer keeps the order it
  // had.
  for (const PartOrder& part : kPartOrders) {
    if (name.find(part.nameContains) != std::string::npos) {
      mesh->SetSortingOrder(part.order);
      return;
    }
  }
}

void AnimBodyPart::Idle() {
  rig_clips::PlayLoop(m_skeleton.Get(), m_Idle);
}
void AnimBodyPart::NormalAttack() {
  PlayOnceThenIdle(m_Attack);
}
void AnimBodyPart::WasHit() {
  PlayOnceThenIdle(m_Hit);
}
void AnimBodyPart::Buff() {
  PlayOnceThenIdle(m_Buff);
}
void AnimBodyPart::Skill() {
  PlayOnceThenIdle(m_Skill);
}
void AnimBodyPart::Ultimate() {
  PlayOnceThenIdle(m_Ultimate);
}

void AnimBodyPart::ShowPart() {
  if (auto* mesh = Mesh()) mesh->SetEnabled(true);
}

void AnimBodyPart::HidePart() {
  if (auto* mesh = Mesh()) mesh->SetEnabled(false);
}

// Without a first child the reference is cleared, after which Mesh returns null and showing or
// sorting does nothing.
void AnimBodyPart::GetBone() {
  engine::GameObject* child = gameObject()->GetChild(0);
  m_skeleton = child ? child->GetComponent<rig::SkeletonAnimation>() : nullptr;
}

void AnimBodyPart::PlayOnceThenIdle(const std::string& clip) {
  rig_clips::PlayOnce(m_skeleton.Get(), clip, this, false, [this] { Idle(); });
}
