#pragma once
// Skill: one skill of the player's catalogue, a dragon's skill slot and the skill of a
// battle turn. Codec: engine JSON utility (inside the battle reply), DragonClass as a number.
// A skill whose ID is empty is an empty slot.
#include <boost/describe/class.hpp>

#include <string>

#include "backend/records/PlayerEnums.h"

struct Skill {
  std::string ID;
  std::string Name;
  std::string description;
  std::string BoSymbol;
  std::string SkillType;  // one of the ::SkillType names, compared exactly
  ::DragonClass DragonClass = ::DragonClass::Tanker;
  std::string DragonType;  // an Element name

  // Empties the six texts again; the class stays.
  void Reset();
};
BOOST_DESCRIBE_STRUCT(Skill, (), (ID, Name, description, BoSymbol, SkillType, DragonClass, DragonType))
