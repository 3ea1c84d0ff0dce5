/*
 * Changes the player's hero in place, adding unspent stat points one per call.
 */
#include "backend/state/HeroManager.h"

void HeroManager::HeroLevelUp() { ++m_playerHero.RemainingStat; }

void HeroManager::OnUsingHeroStamina(const DragonInfo& /*dragonData*/) {}
