#pragma once
// The client's campaign models, made from the stage and map replies and read by the
// pre-battle team selection and the battle director. Never sent or received as such.
// A map's stages are shared: the map is filled in place while screens hold its stages.
#include <memory>
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"

struct StageMonster {
  std::string MonsterID;
  std::string MonsterName;
  std::string BoSymbol;
  std::string Pos;
  float HP = 0;
  DragonClass MonsterClass = DragonClass::Tanker;
  Element MonsterElement = Element::Fire;
};

struct StageReward {
  std::string EXPReward;
  std::string TokenReward;
};

struct StageHistory {
  bool IsUnlock = false;
  int Stars = 0;
};

struct StageInfo {
  std::string StageID;
  std::vector<StageMonster> StageMonsters;
  ::StageReward StageReward;
  ::StageHistory StageHistory;
};

struct MapInfo {
  std::string MapID;
  std::vector<std::shared_ptr<StageInfo>> StageInfoList;
};
