/*
 * Supplies the player-side steps that UnitView's shared code calls on a dragon: the hero's bonus
 * ahead of the bar, the hit sound and the lookup of a victim's layer.
 */
#include "battle/units/Dragon.h"

#include "backend/state/HeroManager.h"
#include "battle/units/DragonEnemy.h"
#include "battle/units/HeroHpBonus.h"
#include "battle/units/Monster.h"
#include "frame/sound/SoundsManager.h"

void Dragon::SetHealthBar(HealthBar* hpbar) {
  if (UnitRig() == nullptr) return;
  // This must come before the base call, which reads MaxHP() to fill the bar.
  CalculateCharHPBonus();
  UnitView::SetHealthBar(hpbar);
}

void Dragon::CalculateCharHPBonus() {
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  percentBonusHP = battle::HeroHpBonusFraction(hero.race, hero.Level);
}

void Dragon::SetAuraSelected(const Dragon* target) {
  if (target == nullptr) return;
  ScaleAura(IdsMatch(target->DragonData().ID, m_dragonData.ID));
}

void Dragon::PlayHitSound() {
  SoundsManager::Instance()->PlayDemonAttackSound();
}

std::optional<std::string> Dragon::LayerOfVictim(const engine::GameObject& victim) const {
  if (const Monster* creep = victim.GetComponent<Monster>()) {
    // Without a rig there is no layer to report, and UnitView::SetVictimLayer then keeps the one
    // it had.
    if (const ::CreepBodyManager* rig = creep->CreepBodyManager()) return rig->GetCurrentLayer();
  }
  if (const DragonEnemy* enemy = victim.GetComponent<DragonEnemy>()) {
    if (const ::DragonBodyManager* rig = enemy->DragonBodyManager()) return rig->GetCurrentLayer();
  }
  return std::nullopt;
}
