#pragma once
// The client records built from the server's record of one building (the store's buildings
// sync). Each kind takes the common part and its own fields; the keys no kind reads are left
// behind. Dates come out on the local clock. A "next_upgrade_time" or "next_spawn_time" that
// is no date and time throws std::invalid_argument naming the building.
#include <memory>

#include "backend/records/CityRecords.h"
#include "city/ElementalUserBuildingData.h"
#include "city/ResourceUserBuildingData.h"
#include "city/StorageUserBuildingData.h"

namespace QV::Building {

std::shared_ptr<ResourceUserBuildingData> ToResourceUserBuildingData(const UserBuildingFromServer& from);
std::shared_ptr<StorageUserBuildingData> ToStorageUserBuildingData(const UserBuildingFromServer& from);
std::shared_ptr<ElementalUserBuildingData> ToElementalUserBuildingData(const UserBuildingFromServer& from);

}  // namespace QV::Building
