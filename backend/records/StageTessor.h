#pragma once
// The "get_pve_user_stage" reply: a stage's monsters, rewards and the player's progress.
// Codec: engine JSON utility (exact keys; unknown keys ignored). The lower-case record
// names are the server's.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "platform/json/FieldOptions.h"

// One statistic of a stage monster; only hp.value is read.
struct stat_value {  // engine JSON utility
  int value = 0;
  std::string unit;
};
BOOST_DESCRIBE_STRUCT(stat_value, (), (value, unit))

// The server calls this record "stat"; POSIX's struct stat owns that name here.
struct demon_stat {  // engine JSON utility
  stat_value att;
  stat_value hp;
  stat_value def;
  stat_value crit;
  stat_value avoid;
  stat_value speed;
};
BOOST_DESCRIBE_STRUCT(demon_stat, (), (att, hp, def, crit, avoid, speed))

// One stage monster.
struct data {  // engine JSON utility
  demon_stat stat;
  std::string name;
  bool isBoss = false;
  std::string type;    // an Element name
  std::string class_;  // a DragonClass name, on the wire "class"
  std::string id;      // the unit id the battle reply names
  std::string boSymbol;
};
BOOST_DESCRIBE_STRUCT(data, (), (stat, name, isBoss, type, class_, id, boSymbol))
QV_JSON_FIELDS(data, QV_JSON_RENAME(class_, "class"))

struct demon_data {  // engine JSON utility
  ::data data;
  std::string slotNumber;  // the place of that name on the enemy side
};
BOOST_DESCRIBE_STRUCT(demon_data, (), (data, slotNumber))

struct stage_formation {  // engine JSON utility
  ::data data;
  std::string slotNumber;
};
BOOST_DESCRIBE_STRUCT(stage_formation, (), (data, slotNumber))

struct reward {  // engine JSON utility
  std::string id;
  std::string name;
  std::string symbol;
  std::string key;
  int star = 0;
  bool claimed = false;
};
BOOST_DESCRIBE_STRUCT(reward, (), (id, name, symbol, key, star, claimed))

struct stage_reward {  // engine JSON utility
  std::vector<reward> rewards;  // a stage reads the names of the first two: experience, token
};
BOOST_DESCRIBE_STRUCT(stage_reward, (), (rewards))

struct stage_mission {};  // engine JSON utility; the server sends no fields
BOOST_DESCRIBE_STRUCT(stage_mission, (), ())

struct stage_history {  // engine JSON utility
  std::string current_stage;
  std::string stage_star;  // the stars won, as a decimal integer in text
};
BOOST_DESCRIBE_STRUCT(stage_history, (), (current_stage, stage_star))

struct StageTessor {  // engine JSON utility
  std::string name;  // the stage id
  std::string info;
  std::vector<demon_data> list_demons;
  std::vector<::stage_formation> stage_formation;
  ::stage_reward stage_reward;
  ::stage_mission stage_mission;
  ::stage_history stage_history;
};
BOOST_DESCRIBE_STRUCT(StageTessor, (),
                      (name, info, list_demons, stage_formation, stage_reward, stage_mission, stage_history))
