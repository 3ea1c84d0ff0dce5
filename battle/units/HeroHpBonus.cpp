/*
 * Computes a bonus that grows linearly with level: at level 10 Human gives 0.15, Orc 0.21 and both
 * elves 0.12.
 */
#include "battle/units/HeroHpBonus.h"

namespace battle {

float HeroHpBonusFraction(HeroRace race, int level) {
  const float l = static_cast<float>(level);
  switch (race) {
    case HeroRace::Human:
      return (l + 5.0f) / 100.0f;
    case HeroRace::Orc:
      return (1.4f * l + 7.0f) / 100.0f;
    case HeroRace::Elf:
    case HeroRace::DarkElf:
      return (0.8f * l + 4.0f) / 100.0f;
  }
  return 0.0f;
}

}  // namespace battle
