/*
 * Supplies a creep's or boss's own steps for UnitView: its hit sound, its victim's layer and the
 * placing of a buff effect.
 */
#include "battle/units/Monster.h"

#include "battle/units/Dragon.h"
#include "frame/rigs/SkillManager.h"
#include "frame/sound/SoundsManager.h"

void Monster::PlayHitSound() {
  SoundsManager::Instance()->PlayDragonAttackSound();
}

std::optional<std::string> Monster::LayerOfVictim(const engine::GameObject& victim) const {
  const Dragon* dragon = victim.GetComponent<Dragon>();
  const ::DragonBodyManager* rig = dragon != nullptr ? dragon->DragonBodyManager() : nullptr;
  if (rig == nullptr) return std::nullopt;
  return rig->GetCurrentLayer();
}

void Monster::BeforeBuffShown(SkillManager& effect) {
  // TakeDamageAffection may have moved the effect sideways; this drops that shift.
  effect.gameObject()->transform().SetLocalPosition(engine::Vector3::zero());
}
