#pragma once
// HeroManager: holds the player's hero and the two editor-set tables by race. The hero comes
// with the scene object and is never replaced; the server operations overwrite its fields.
#include <vector>

#include "backend/records/DragonInfo.h"
#include "backend/records/HeroInfo.h"
#include "frame/Singleton.h"

class HeroManager : public Singleton<HeroManager> {
 public:
  HeroInfo& PlayerHero() { return m_playerHero; }
  std::vector<::HeroBasicStat>& HeroBasicStat() { return heroBasicStat; }

  // Adds one unspent stat point. Nothing calls it yet.
  void HeroLevelUp();
  // Kept for the stamina screens; does nothing.
  void OnUsingHeroStamina(const DragonInfo& dragonData);

  HeroInfo m_playerHero;
  std::vector<::HeroBasicStat> heroBasicStat;
  std::vector<HeroAvatar> heroAvatars;
};
