#pragma once
// IBuilding: what every city building offers, whatever its kind (a resource building, the
// warehouse, an elemental building). The zones, the building menu, the harvest icon and the
// popups drive the buildings only through it, and the buildings reach the popups only
// through their zone's IBuildingUIManage, so neither side includes the other.
#include <memory>

#include "platform/engine/Task.h"

namespace engine {
class GameObject;
}

namespace QV::Building {

class TaskInfo;

// A tap on a building of the map: the object the pointer hit (its tag tells the warehouse's
// tap area from the rest).
struct PointerClick {
  engine::GameObject* pointerObject = nullptr;
};

class IBuilding {
 public:
  virtual ~IBuilding() = default;

  // The running upgrade task, or none.
  virtual std::shared_ptr<TaskInfo> UpgradeTaskOnRunning() const = 0;
  virtual void UpgradeTaskOnRunning(std::shared_ptr<TaskInfo> task) = 0;
  virtual void ActiveBuilding() = 0;
  // Whether a harvest was sent and accepted.
  virtual engine::Task<bool> HarvestBuilding() = 0;
  // The four amounts are not used: the building fetches its record again.
  virtual void UpgradeBuilding(float dVyre, float dGold, float dIron, float dWood) = 0;
  // Sends the upgrade (the server checks and deducts the cost); whether it was accepted.
  virtual engine::Task<bool> CheckEnoughResource() = 0;
  // Keeps the task, listens for its end and starts its poll on this building.
  virtual void RunUpgradeTask(std::shared_ptr<TaskInfo> upgradeTask) = 0;
  // A tap on the building in the map.
  virtual void PointerClickHandler(const PointerClick& event) = 0;

 protected:
  IBuilding() = default;
  IBuilding(const IBuilding&) = default;
  IBuilding& operator=(const IBuilding&) = default;
};

}  // namespace QV::Building
