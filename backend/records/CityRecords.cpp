#include "backend/records/CityRecords.h"

#include <utility>

#include "platform/json/Serializer.h"

namespace QV::Building {

std::string SpendPayload(SpendAction action, std::optional<std::string> userBuildingId,
                         std::optional<std::string> buildingCode) {
  if (action == SpendAction::ACTIVE) {
    // One blank after the first colon and none after the second, as the server has it.
    return "{\"action\": \"ACTIVE\", \"building_code\":" + json::Serialize(buildingCode.value_or("")) + "}";
  }
  return json::Serialize(SpendUserResourceServer{action, std::move(userBuildingId), std::move(buildingCode)});
}

std::string CollectPayload(const std::string& userBuildingId) {
  return "{\"user_building_id\":" + json::Serialize(userBuildingId) + "}";
}

}  // namespace QV::Building
