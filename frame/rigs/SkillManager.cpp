/*
 * Passes each call on to the back and front halves of a skill effect, either of which may be
 * absent, and gives the completion callback to one half at most.
 */
#include "frame/rigs/SkillManager.h"

#include "frame/rigs/SkillBackHalf.h"
#include "frame/rigs/SkillFrontHalf.h"
#include "platform/engine/Log.h"

void SkillManager::SetLayer(const std::string& targetLayer, int orderTargetLayer) {
  if (auto* back = m_animPart1.Get()) back->SetLayer(targetLayer, orderTargetLayer);
  if (auto* front = m_animPart2.Get()) front->SetLayer(targetLayer, orderTargetLayer);
}

void SkillManager::SkillCasting(const std::string& skillName, std::function<void()> onComplete) {
  auto* back = m_animPart1.Get();
  auto* front = m_animPart2.Get();
  if (back != nullptr && !back->SpellB().empty()) {
    engine::Log::Info("case 1");
    back->SkillCasting(std::move(onComplete));
    // The callback has already been moved into the back half; the front half only plays along, so
    // the cast is reported once.
    if (front != nullptr) front->SkillCasting(skillName, nullptr);
    return;
  }
  if (front != nullptr && !front->SpellF().empty()) {
    engine::Log::Info("case 2");
    if (back != nullptr) back->SkillCasting(nullptr);
    front->SkillCasting(skillName, std::move(onComplete));
    return;
  }
  engine::Log::Info("case 3");
  // No half has a cast clip, so the caller is answered before this call returns.
  if (onComplete) onComplete();
}

void SkillManager::SKillAffection() {
  if (auto* back = m_animPart1.Get()) back->SkillAffection();
  if (auto* front = m_animPart2.Get()) front->SkillAffection();
}
