#pragma once
// The player's warehouse: the caps of the gold, iron and wood totals.
#include <cstdint>

#include "city/ClientUserBuildingData.h"

namespace QV::Building {

struct StorageUserBuildingData : ClientUserBuildingData {
  std::int32_t StoreMaxCapGold = 0;
  std::int32_t StoreMaxCapWood = 0;
  std::int32_t StoreMaxCapIron = 0;
  std::int32_t NextStoreMaxCapGold = 0;
  std::int32_t NextStoreMaxCapIron = 0;
  std::int32_t NextStoreMaxCapWood = 0;
};

}  // namespace QV::Building
