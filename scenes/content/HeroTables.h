#pragma once
// The home scene's authored hero data: the four heroes the hero toggles carry (a level-1 hero
// of each race), the base stats of each race (HeroManager's HeroBasicStat rows, which the
// hero details compare the hero's stats with) and the portrait of each race (HeroManager's
// heroAvatars, which the arena cards show).
#include <vector>

#include "backend/records/HeroInfo.h"

namespace content {

// Human, Elf, DarkElf, Orc, in the toggles' order.
const std::vector<HeroInfo>& ToggleHeroes();
const std::vector<HeroBasicStat>& HeroBaseStats();
const std::vector<HeroAvatar>& HeroPortraits();

}  // namespace content
