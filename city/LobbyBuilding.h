#pragma once
// LobbyBuilding: the city entry, a panel of the home scene opened by the hub's city button.
// Its two buttons load scene "Building" into the resource zone or the elemental zone: the
// loading screen shows, the scene loads with its activation held until the load reaches 0.9,
// and the load's completion (in the new scene) picks the zone.
#include <functional>
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace QV::Building {

class LobbyBuilding : public UIBase {
 public:
  static constexpr const char* kBuildingScene = "Building";

  void Show() override;
  // Content off, then the hub shown.
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented

  void ClickResourceZone();
  void ClickElementalZone();

  engine::Ref<engine::GameObject> contentNode;

 private:
  // Loads the scene, allowing its activation once the load reaches 0.9; `callback` runs when
  // the new scene is active.
  engine::Routine LoadSceneAsync(std::string sceneName, std::function<void()> callback);
  void EnterCity(const std::string& analyticsEvent, void (*chooseZone)());
};

}  // namespace QV::Building
