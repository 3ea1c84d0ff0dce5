/*
 * Converts races to and from server text, handling "Dark Elf" apart because a member name cannot
 * hold a space.
 */
#include "backend/records/PlayerEnums.h"

#include <boost/describe/enum_to_string.hpp>

#include "platform/json/EnumExtension.h"

HeroRace ParseHeroRace(std::string_view text) {
  if (text == "Dark Elf") return HeroRace::DarkElf;
  return EnumExtension::ParseEnum<HeroRace>(text);
}

std::string HeroRaceText(HeroRace race) {
  if (race == HeroRace::DarkElf) return "Dark Elf";
  return boost::describe::enum_to_string(race, "");
}
