#pragma once
// ClientUserBuildingData: what the city keeps of one of the player's buildings, the part the
// three kinds share (resource buildings, the warehouse, elemental buildings). The store builds
// them from the server's records (UserBuildingFromServer.h) and hands them out by shared_ptr;
// a sync makes new ones, so a record kept from an earlier redraw is a stale copy.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/records/CityEnums.h"
#include "platform/engine/Culture.h"

namespace QV::Building {

struct ClientUserBuildingData {
  virtual ~ClientUserBuildingData() = default;

  std::string UserId;
  std::string UserBuildingId;  // the id sent back in actions
  std::string BuildingId;
  std::string BuildingCode;
  std::string BuildingName;  // the name shown in the worker panel
  QV::Building::BuildingType BuildingType = QV::Building::BuildingType::ATTACK;
  std::int32_t BuildingLevel = 0;
  std::string Status;
  std::string Id;
  std::int32_t TimeUpgrade = 0;  // seconds of the next upgrade; 0 at the top level
  std::int32_t NextGoldCostUpgrade = 0;
  std::int32_t NextIronCostUpgrade = 0;
  std::int32_t NextWoodCostUpgrade = 0;
  float NextVyreCostUpgrade = 0.0f;
  std::optional<engine::LocalDateTime> NextUpgradeTime;  // end of the running upgrade; none when none runs
  bool IsLevelUp = false;
};

}  // namespace QV::Building
