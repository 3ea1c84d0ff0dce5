#pragma once
// One dragon of the "get_user_dragons" reply (a bare list of these) and its parts.
// Codec: general JSON serializer; keys in declaration order; missing keys keep defaults.
// Enumerations stay texts here: the dragon conversion parses them.
#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/json/RawJson.h"

// One stat; the server's unit is kept as it came, whatever its shape.
struct StatServer {  // general JSON serializer
  float value = 0;
  json::RawJson unit;
};
BOOST_DESCRIBE_STRUCT(StatServer, (), (value, unit))

struct AbilityStatServer {  // general JSON serializer
  StatServer crit;
  StatServer hp;
  StatServer speed;
  StatServer def;
  StatServer att;
  StatServer avoid;
};
BOOST_DESCRIBE_STRUCT(AbilityStatServer, (), (crit, hp, speed, def, att, avoid))

struct DragonStatServers {  // general JSON serializer
  StatServer crit;
  StatServer speed;
  StatServer att;
  StatServer def;
  StatServer hp;
  StatServer avoid;
};
BOOST_DESCRIBE_STRUCT(DragonStatServers, (), (crit, speed, att, def, hp, avoid))

struct dragonSkillServer {  // general JSON serializer
  std::string skill_id;
  std::string skill_description;
};
BOOST_DESCRIBE_STRUCT(dragonSkillServer, (), (skill_id, skill_description))

struct BodyPartServer {  // general JSON serializer
  std::string unit;
  std::string attr_bonus;
  std::string body_name;  // "Claws", "Chest Jade", "Rune", "Tail", "Eyes", "Horn"
  std::string rarity;     // a Rare name
  float value = 0;
};
BOOST_DESCRIBE_STRUCT(BodyPartServer, (), (unit, attr_bonus, body_name, rarity, value))

struct DragonFromServer {  // general JSON serializer
  std::vector<dragonSkillServer> list_of_skills;
  AbilityStatServer ability_stat;
  std::string dragon_snapshot_id;
  std::optional<int> attack_bonus;  // absent or null on dragons without one
  std::string rarity;               // a Rare name
  std::vector<BodyPartServer> body_parts;
  std::string dragon_type;   // an Element name
  std::string dragon_class;  // a DragonClass name
  std::string id;
  std::string name;
  DragonStatServers stats;
  int skill_slot = 0;
  std::string symbol;
  std::string bo_symbol;  // the dragon body symbol
  std::string image;
};
BOOST_DESCRIBE_STRUCT(DragonFromServer, (),
                      (list_of_skills, ability_stat, dragon_snapshot_id, attack_bonus, rarity, body_parts,
                       dragon_type, dragon_class, id, name, stats, skill_slot, symbol, bo_symbol, image))

// Kept for the wrapped form of the dragon list; no reply uses it.
struct DragonList {  // general JSON serializer
  std::vector<DragonFromServer> array;
};
BOOST_DESCRIBE_STRUCT(DragonList, (), (array))
