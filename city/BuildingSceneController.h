#pragma once
// BuildingSceneController: the controller of scene "Building". On its first frame it fetches
// the building table, then runs the full resync (the player's buildings, dragons and user
// info) and activates the buildings the player owns in both zones. It resyncs the buildings
// after every action (AsyncUserBuildingData), everything when the app regains focus, and from
// the refresh button at most once per refresh interval. It also switches the two zones.
//
// Failure policy: the store's answers are not tested. A failed fetch leaves the store as it
// was and the redraw shows that; an error inside a resync is a log line and ends that resync
// (its redraw and callback do not run). The busy overlay comes down on every path.
//
// Resyncs may overlap (focus regained during one, an action during the first frame): each
// applies its reply when it arrives. Each one re-checks the controller after every wait, so a
// scene change ends it there.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace QV::Building {

class BuildingCityManage;
class UI_ElementalZoneManage;

class BuildingSceneController : public engine::Behaviour {
 public:
  // The registered controller; when none is registered or it was destroyed, the scene's,
  // registered on the way. None outside scene "Building".
  static BuildingSceneController* Instance();

  // The full resync: buildings, dragons, user info, one after the other; then every counter,
  // the worker panel and every building redrawn.
  engine::Task<void> SyncData();
  // The resync after an action, started and not awaited: the buildings only, then the worker
  // panel and every building redrawn (not the counters: spend and harvest replies carry the
  // totals), then `callback` when one is given.
  void AsyncUserBuildingData(std::function<void()> callback = {});
  // The refresh button: a full resync when at least the refresh interval has passed since the
  // first frame or the last refresh it ran; otherwise nothing.
  void AsyncClick();

  void LoadResourceZone();
  void LoadElementalZone();

  // Every building redrawn from the store, the resource zone first.
  void UpdateResourceBuildingData();
  void UpdateStorageBuildingData();
  void UpdateElementalBuildingData();

  std::vector<engine::Ref<engine::GameObject>> resourceZoneRoot;
  std::vector<engine::Ref<engine::GameObject>> elementalZoneRoot;
  engine::Ref<BuildingCityManage> buildingCityManage;
  engine::Ref<UI_ElementalZoneManage> elementalZoneManage;
  float asyncRefreshTime = 0.5f;  // minutes between two refreshes from the button
  // The local time of the first frame or of the last refresh from the button.
  engine::LocalDateTime PreviousSyncData;
  engine::Ref<engine::GameObject> m_natureResourceZone;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;

 private:
  engine::Task<void> FirstFrame();
  engine::Task<void> ResyncBuildings(std::function<void()> callback);
  // The counters, the worker panel and every building from the store.
  void Redraw(bool withCounters);

  // The engine's unscaled clock at PreviousSyncData: the throttle counts on it.
  std::int64_t previousSyncNs_ = 0;
};

}  // namespace QV::Building
