#pragma once
// StoredBattle: a battle kept to be watched again: the server's battle reply as it came, with the
// team and the opponents it was fought against (stage monsters for a campaign battle, enemy
// dragons for an arena one), so the battle scene can be built from the file alone.
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "backend/records/Battle.h"

struct StoredUnit {
  std::string ID;
  std::string Name;
  std::string BoSymbol;
  std::string Pos;  // "1" to "9"
  float HP = 0;
};
BOOST_DESCRIBE_STRUCT(StoredUnit, (), (ID, Name, BoSymbol, Pos, HP))

struct StoredBattle {
  std::vector<StoredUnit> Dragons;   // the player's team
  std::vector<StoredUnit> Monsters;  // a campaign battle's stage
  std::vector<StoredUnit> Enemies;   // an arena battle's opponent
  ::Battle Battle;                   // the reply of "start_battle" or "join_arena_battle"
};
BOOST_DESCRIBE_STRUCT(StoredBattle, (), (Dragons, Monsters, Enemies, Battle))
