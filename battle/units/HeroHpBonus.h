#pragma once
// The HP bonus the player's hero gives the player's dragons in a battle, as a fraction of
// their HP (0.06 means +6 %), from the hero's race and level L:
//   Human (L + 5) / 100, Orc (1.4 L + 7) / 100, Elf and Dark Elf (0.8 L + 4) / 100.
#include "backend/records/PlayerEnums.h"

namespace battle {

float HeroHpBonusFraction(HeroRace race, int level);

}  // namespace battle
