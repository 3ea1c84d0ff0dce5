/*
 * Supplies the opponent-side steps that UnitView calls, chiefly the turning of skill effects and
 * the lookup of a player dragon's layer.
 */
#include "battle/units/DragonEnemy.h"

#include "battle/units/Dragon.h"
#include "frame/rigs/SkillManager.h"
#include "frame/sound/SoundsManager.h"

void DragonEnemy::SetSkillManager(SkillManager* skill) {
  UnitView::SetSkillManager(skill);
  if (skill != nullptr) skill->gameObject()->transform().SetEulerAngles({0, 180, 0});
}

void DragonEnemy::SetAuraSelected(const Dragon* target) {
  if (target == nullptr) return;
  ScaleAura(IdsMatch(target->DragonData().ID, m_dragonData.ID));
}

void DragonEnemy::PlayHitSound() {
  SoundsManager::Instance()->PlayDemonAttackSound();
}

std::optional<std::string> DragonEnemy::LayerOfVictim(const engine::GameObject& victim) const {
  const Dragon* dragon = victim.GetComponent<Dragon>();
  const ::DragonBodyManager* rig = dragon != nullptr ? dragon->DragonBodyManager() : nullptr;
  const AnimBody* body = rig != nullptr ? rig->Body() : nullptr;
  // The layer is read from the rig's body, so a victim with a rig but no body gives none as well.
  if (body == nullptr) return std::nullopt;
  return body->CurrentLayer();
}

// The angles are set outright, not turned back by 180, so a second call changes nothing.
void DragonEnemy::BeforeHitEffectShift(SkillManager& effect) {
  effect.gameObject()->transform().SetEulerAngles({0, 0, 0});
}
