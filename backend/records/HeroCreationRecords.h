#pragma once
// The records of "create_user_hero_dragon": the HeroType payload, written with the general
// serializer (json::Serialize), and the DataForGuest reply, read with the engine's JSON
// utility (json::JsonUtility).
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"

// Payload; general serializer. The race travels as its server text ("Dark Elf" for DarkElf).
struct HeroType {
  std::string hero_type;

  static HeroType For(HeroRace race) { return HeroType{HeroRaceText(race)}; }

  bool operator==(const HeroType&) const = default;
};
BOOST_DESCRIBE_STRUCT(HeroType, (), (hero_type))

// One starter dragon; engine's JSON utility.
struct DragonForGuest {
  std::string dragon_id;
  std::string rarity;
  std::string dragon_class;  // a class word: "Tanker", "Support", ...
  std::string dragon_type;   // an element word: "Fire", "Water", ...

  bool operator==(const DragonForGuest&) const = default;
};
BOOST_DESCRIBE_STRUCT(DragonForGuest, (), (dragon_id, rarity, dragon_class, dragon_type))

// The starter skill; engine's JSON utility.
struct SkillForGuest {
  std::string name;
  std::string bo_symbol;

  bool operator==(const SkillForGuest&) const = default;
};
BOOST_DESCRIBE_STRUCT(SkillForGuest, (), (name, bo_symbol))

struct DataForGuestDetail {
  std::vector<DragonForGuest> dragon;
  SkillForGuest skill;

  bool operator==(const DataForGuestDetail&) const = default;
};
BOOST_DESCRIBE_STRUCT(DataForGuestDetail, (), (dragon, skill))

// Reply; engine's JSON utility.
struct DataForGuest {
  DataForGuestDetail data;

  bool operator==(const DataForGuest&) const = default;
};
BOOST_DESCRIBE_STRUCT(DataForGuest, (), (data))

// The four-character picture key of a starter dragon: the element code of dragon_type then
// the class code of dragon_class ("Water" and "Support" give "WTSP"). Words are matched
// exactly; an unknown word gives an empty code.
std::string StarterDragonSymbol(const DragonForGuest& dragon);
