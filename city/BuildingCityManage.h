#pragma once
// BuildingCityManage: the resource zone's manager. It binds the server's records to the
// buildings of the map by building code (each resource building is a direct child of the
// construct node named by its code; the warehouse stands in the node "WH"), activates the
// buildings the player owns when the scene starts, opens the construct slots for the player's
// level, and receives the buildings' "BuildingClick" message to open the building menu.
//
// A record whose code names no node is skipped with a log line; the rest of the city loads.
#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "city/ResourceUserBuildingData.h"
#include "city/StorageUserBuildingData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class ConstructButtonController;
class IBuilding;
class UI_BuildCityManage;

class BuildingCityManage : public engine::Behaviour {
 public:
  // Once, after the scene's first full sync: the slots by the hero's level, then every
  // building the store lists made active (the first node of its code).
  void InitResourceCity();
  // Every node of the record's code hands it to its building.
  void UpdateResourceBuildingData(const std::shared_ptr<ResourceUserBuildingData>& record);
  // The first node "WH" hands the record to its warehouse.
  void UpdateStorageBuildingData(const std::shared_ptr<StorageUserBuildingData>& record);
  // The menu for an active resource building or the warehouse; an inactive building only logs.
  void BuildingClick(IBuilding* controller);

  engine::Ref<UI_BuildCityManage> uiBuildCity;
  std::vector<engine::Ref<ConstructButtonController>> listConstructButton;
  std::vector<engine::Ref<engine::GameObject>> listConstructNode;

 protected:
  void OnMessage(std::string_view message, const std::any& value) override;
};

}  // namespace QV::Building
