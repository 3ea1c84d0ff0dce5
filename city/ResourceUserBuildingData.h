#pragma once
// A gold, iron or wood building of the player.
#include <cstdint>

#include "city/ClientUserBuildingData.h"
#include "platform/engine/Culture.h"

namespace QV::Building {

struct ResourceUserBuildingData : ClientUserBuildingData {
  std::int32_t AvailableResource = 0;  // ready for harvest
  std::int32_t ResourceMaxCap = 0;     // the harvest cap
  std::int32_t CurrentLevelResource = 0;
  engine::LocalDateTime NextSpawnTime;
  float ProductivityRate = 0.0f;
  std::int32_t NextResourceMaxCap = 0;
  std::int32_t NextProductivityRate = 0;
};

}  // namespace QV::Building
