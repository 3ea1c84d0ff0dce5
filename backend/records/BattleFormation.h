#pragma once
// BattleFormation: where each unit stands in a battle. Client side only, never serialised.
// A grid slot is one of the texts "1" to "9".
#include <string>
#include <vector>

struct DragonsPos {
  std::string DragonID;
  std::string DragonPos;  // "1" to "9"
};

struct MonstersPos {
  std::string MonsterID;
  std::string MonsterPos;  // the slot text of the stage record
};

struct DragonEnemiesPos {
  std::string DragonEnemyID;
  std::string DragonEnemyPos;  // the slot text of the arena stage record
};

struct ListOfPos {
  std::vector<DragonsPos> ListOfDragonPos;  // the fight is allowed with 1 to 5
  std::vector<MonstersPos> ListOfMonsterPos;
  std::vector<DragonEnemiesPos> ListOfDragonEnemyPos;
};

struct BattleFormation {
  ListOfPos BattlePos;
};
