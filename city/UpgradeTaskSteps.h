#pragma once
// The upgrade task steps every kind of building shares: keeping a task and running its poll
// on the building, and ending the upgrade when a task completes.
//
// A building may be given a second task while one runs (the upgrade popup starts a fresh one
// for the remaining time whenever it is shown): the new one is kept, both polls run, and the
// first kept-or-not task to complete ends the upgrade for both, since the end stops every
// routine on the building. Listeners hold the building by Ref, so a building gone with its
// scene is never called.
#include <any>
#include <memory>

#include "city/BuildingSceneController.h"
#include "city/ClientUserBuildingData.h"
#include "city/IBuildingUIManage.h"
#include "city/TaskInfo.h"
#include "city/UI_ProgressionCooldown.h"
#include "platform/engine/LocalClock.h"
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

// The upgrade countdown over a building: shown at `anchor` with the record's end while that
// end lies after now, hidden otherwise.
inline void ShowUpgradeCountdown(UI_ProgressionCooldown* icon, const ClientUserBuildingData& record,
                                 const engine::LocalDateTime& now, const std::any& anchor) {
  if (icon == nullptr) return;
  const auto& end = record.NextUpgradeTime;
  if (end && engine::SecondsBetween(now, *end) > 0) {
    icon->ShowWith(anchor);
    icon->SetInfo(*end, record.TimeUpgrade);
  } else {
    icon->Hide();
  }
}

}  // namespace QV::Building
