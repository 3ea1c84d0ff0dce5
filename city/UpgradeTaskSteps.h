#pragma once
// The upgrade task steps every kind of building shares: keeping a task and running its poll
// on the building, and ending the upgrade when a task completes.
//
// A building may be given a second task while one runs (the upgrade popup starts a fresh one
// for the remaining time whenever it is shown): the new one is kept, both polls run, and the
// first kept-or-not task to complete ends the upgrade for both, since the end stops every
// routine on the building. Listeners hold the building by Ref, so a building gone with its
// scene is never called.
#include <memory>

#include "city/BuildingSceneController.h"
#include "city/IBuildingUIManage.h"
#include "city/TaskInfo.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

// Building: a component with UpgradeTaskOnRunning (its kept task), OnUpgradeCompleted and
// Zone() (the popup registry of its zone, or none).
template <class Building>
void KeepAndRunUpgradeTask(Building& building, std::shared_ptr<TaskInfo> task) {
  if (!task) return;
  building.UpgradeTaskOnRunning(task);
  task->Listen([self = engine::Ref<Building>(&building)](const engine::Guid& id) {
    if (Building* live = self.Get()) live->OnUpgradeCompleted(id);
  });
  task->RunTask(building);
}

template <class Building>
void EndUpgrade(Building& building) {
  building.StopAllRoutines();
  if (std::shared_ptr<TaskInfo> kept = building.UpgradeTaskOnRunning()) kept->Dispose();
  building.UpgradeTaskOnRunning(nullptr);
  BuildingSceneController* scene = BuildingSceneController::Instance();
  if (scene == nullptr) return;
  scene->AsyncUserBuildingData([self = engine::Ref<Building>(&building)] {
    Building* live = self.Get();
    if (live == nullptr) return;
    if (IBuildingUIManage* zone = live->Zone()) zone->RefreshUpgradePopup(*live);
  });
}

}  // namespace QV::Building
