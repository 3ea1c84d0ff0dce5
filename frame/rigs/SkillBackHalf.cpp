#include "frame/rigs/SkillBackHalf.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "platform/tween/DelayedCall.h"

namespace {
constexpr int kClipTrack = 1;
}

void SkillAnimManagerPart1::Start() {
  auto* skeleton = m_skeletonBody.Get();
  if (skeleton == nullptr || skeleton->skeletonData() == nullptr) return;
  const auto& data = *skeleton->skeletonData();
  if (data.FindAnimation(Hit_B) != nullptr) m_hitB = Hit_B;
  if (data.FindAnimation(Spell_B) != nullptr) m_spellB = Spell_B;
}

void SkillAnimManagerPart1::SkillCasting(std::function<void()> onComplete) {
  if (m_spellB.empty()) return;
  double duration = 0;
  // A half without its skeleton still reports, so the turn that waits for it goes on.
  if (auto* skeleton = m_skeletonBody.Get()) {
    skeleton->SetAnimation(kClipTrack, m_spellB, false);
    duration = skeleton->Duration(m_spellB);
  }
  const double delay = duration - kCastPointLead;
  // Owned by this half: once the effect is gone the cast point no longer reports.
  tween::DelayedCall(
      delay,
      [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      },
      false, this);
}

void SkillAnimManagerPart1::SkillAffection() {
  if (m_hitB.empty()) return;
  if (auto* skeleton = m_skeletonBody.Get()) skeleton->SetAnimation(kClipTrack, m_hitB, false);
}

void SkillAnimManagerPart1::SetLayer(const std::string& targetLayer, int targetOrderLayer) {
  auto* skeleton = m_skeletonBody.Get();
  if (skeleton == nullptr) return;
  if (auto* renderer = skeleton->GetComponent<engine::Renderer>()) {
    renderer->SetSortingLayerName(targetLayer);
    renderer->SetSortingOrder(targetOrderLayer - 1);
  }
}
