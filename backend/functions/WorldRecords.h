#pragma once
// The records that the gateway's inventory, online-gift, find-user, campaign, arena and city
// operations take and answer, with short names for the city's reply envelopes.
#include <string>
#include <vector>

#include "backend/records/CityRecords.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/RewardData.h"
#include "backend/records/RpcResponse.h"
#include "backend/records/UserInfo.h"
#include "platform/json/RawJson.h"

namespace QV::Building {

using DragonLeaderReply = RpcResponse<json::RawJson>;  // its data is not read
using UserBuildingReply = RpcResponse<std::vector<UserBuildingFromServer>>;
using BuildingInfoReply = RpcResponse<std::vector<BuildingInfoServer>>;
using UserResourceReply = RpcResponse<UserResourceFromServer>;

}  // namespace QV::Building
