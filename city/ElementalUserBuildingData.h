#pragma once
// One of the player's elemental buildings: its Vyre production, experience and leader dragon.
#include <cstdint>
#include <string>

#include "city/ClientUserBuildingData.h"
#include "platform/engine/Culture.h"

namespace QV::Building {

struct ElementalUserBuildingData : ClientUserBuildingData {
  std::int32_t BuildingExp = 0;
  std::int32_t MaxExp = 0;
  std::int32_t ExpGetUpgrade = 0;
  std::int32_t AttBonus = 0;
  float VyreProductivity = 0.0f;
  float NextVyreProductivity = 0.0f;
  std::string BuildingClass;
  engine::LocalDateTime NextSpawnTime;
  float AvailableVyre = 0.0f;  // ready for harvest
  float VyreTokenMaxCap = 0.0f;
  std::string UpgradeAttackName;
  std::int32_t NextVyreMaxCap = 0;
  float CurrentLevelVyre = 0.0f;
  std::string UserDragonId;  // the leader dragon
};

}  // namespace QV::Building
