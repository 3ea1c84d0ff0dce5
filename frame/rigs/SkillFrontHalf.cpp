#include "frame/rigs/SkillFrontHalf.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/tween/DelayedCall.h"

namespace {

constexpr int kClipTrack = 1;
// Skill names carry the kind in mixed case ("DragonMegaImpact"); only a name holding the
// lower-case form takes the earlier cast point.
constexpr const char* kMegaImpact = "megaimpact";

bool HasClip(const rig::SkeletonAnimation* skeleton, const char* clipName) {
  return skeleton != nullptr && skeleton->skeletonData() != nullptr &&
         skeleton->skeletonData()->FindAnimation(clipName) != nullptr;
}

void LayOn(rig::SkeletonAnimation* skeleton, const std::string& layer, int order) {
  if (skeleton == nullptr) return;
  if (auto* renderer = skeleton->GetComponent<engine::Renderer>()) {
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
  }
}

}  // namespace

void SkillAnimManagerPart2::Start() {
  auto* first = m_skeletonBody.Get();
  if (HasClip(first, Hit_F)) m_hitF = Hit_F;
  if (HasClip(first, Spell_F)) m_spellF = Spell_F;
  if (m_skeletonBody2 && HasClip(m_skeletonBody2.Get(), Spell_F_02)) m_spellF_2 = Spell_F_02;
}

void SkillAnimManagerPart2::SkillCasting(const std::string& skillName, std::function<void()> onComplete) {
  double duration = 0;
  if (!m_spellF.empty()) {
    if (auto* first = m_skeletonBody.Get()) {
      first->SetAnimation(kClipTrack, m_spellF, false);
      duration = first->Duration(m_spellF);
    }
  }

  // Real time: the second skeleton keeps its moment whatever the battle's speed or pause.
  tween::DelayedCall(
      duration - kSecondSkeletonLead,
      [self = engine::Ref<SkillAnimManagerPart2>(this)] {
        if (!self || self->m_spellF_2.empty()) return;
        if (auto* second = self->m_skeletonBody2.Get())
          second->SetAnimation(kClipTrack, self->m_spellF_2, false);
      },
      true, this);

  double castPoint = duration - kCastPointLead;
  if (skillName.find(kMegaImpact) != std::string::npos) castPoint -= kMegaImpactExtraLead;
  // Owned by this half: once the effect is gone the cast point no longer reports.
  tween::DelayedCall(
      castPoint,
      [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      },
      false, this);
}

void SkillAnimManagerPart2::SkillAffection() {
  if (m_hitF.empty()) return;
  if (auto* first = m_skeletonBody.Get()) first->SetAnimation(kClipTrack, m_hitF, false);
}

void SkillAnimManagerPart2::SetLayer(const std::string& targetLayer, int targetOrderLayer) {
  LayOn(m_skeletonBody.Get(), targetLayer, targetOrderLayer + 10);
  LayOn(m_skeletonBody2.Get(), targetLayer, targetOrderLayer + 10);
}
