#pragma once
// The short names of the RpcResponse envelopes the gateway answers with: the city functions'
// replies and the inventory action's. Declared over forward declarations only, so the
// gateway's header can name them without pulling the records in; a file that reads an
// envelope also includes backend/records/RpcResponse.h and the records of its payload
// (CityRecords.h, InventoryRecords.h, platform/json/RawJson.h).
#include <vector>

namespace json {
class RawJson;
}  // namespace json

namespace QV::Building {

template <class T>
struct RpcResponse;
struct UserBuildingFromServer;
struct BuildingInfoServer;
struct UserResourceFromServer;

using DragonLeaderReply = RpcResponse<json::RawJson>;  // its data is not read
using UserBuildingReply = RpcResponse<std::vector<UserBuildingFromServer>>;
using BuildingInfoReply = RpcResponse<std::vector<BuildingInfoServer>>;
using UserResourceReply = RpcResponse<UserResourceFromServer>;

}  // namespace QV::Building

namespace QV::Inventory {

template <class T>
struct InventoryItemServer;

// Reply of "start_user_inventory_actions": the items the action made, metadata of any kind.
using InventoryActionReply = QV::Building::RpcResponse<std::vector<InventoryItemServer<json::RawJson>>>;

}  // namespace QV::Inventory
