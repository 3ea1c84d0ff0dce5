/*
 * Leads the player from the home scene into the city. Both zone buttons go through one path that
 * logs the event, shows the loading screen and starts a routine loading the scene. The zone choice
 * travels along as a callback and runs only when the load completes.
 */
#include "city/LobbyBuilding.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "city/BuildingSceneController.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/Loading.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/LobbyMainMenu.h"
#include "platform/engine/SceneManager.h"

namespace QV::Building {

void LobbyBuilding::Show() {
  SetActive(contentNode, true);
}

void LobbyBuilding::Hide() {
  SetActive(contentNode, false);
  if (auto* hub = Panel<LobbyMainMenu>()) hub->Show();
}

void LobbyBuilding::Back() {
  throw std::logic_error("LobbyBuilding::Back is not implemented");
}

void LobbyBuilding::Next() {
  throw std::logic_error("LobbyBuilding::Next is not implemented");
}

void LobbyBuilding::ClickResourceZone() {
  EnterCity(CloudAnalyticsLogEvents::open_harvest_building, [] {
    // The controller is looked up when the callback runs, because it belongs to the scene still
    // being loaded. The lambda captures nothing, which lets it convert to the plain function
    // pointer EnterCity takes.
    if (BuildingSceneController* scene = BuildingSceneController::Instance()) scene->LoadResourceZone();
  });
}

void LobbyBuilding::ClickElementalZone() {
  EnterCity(CloudAnalyticsLogEvents::open_class_building, [] {
    if (BuildingSceneController* scene = BuildingSceneController::Instance()) scene->LoadElementalZone();
  });
}

void LobbyBuilding::EnterCity(const std::string& analyticsEvent, void (*chooseZone)()) {
  CloudAnalyticsLogEvents::LogCloudEvent(analyticsEvent);
  if (Loading* loading = Panel<Loading>()) loading->Show();
  StartRoutine(LoadSceneAsync(kBuildingScene, chooseZone));
}

engine::Routine LobbyBuilding::LoadSceneAsync(std::string sceneName, std::function<void()> callback) {
  const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync(sceneName);
  // Set before the first wait, so the scene cannot activate while the routine is still polling.
  load->allowSceneActivation = false;
  // The completion runs in the new scene, after this panel is gone with the old one.
  load->completed.AddListener([callback = std::move(callback)](engine::AsyncOperation&) {
    if (callback) callback();
  });
  while (load->progress() < 0.9f) co_await engine::NextFrame();
  // Releases the held scene; the completion above depends on this step.
  load->allowSceneActivation = true;
}

}  // namespace QV::Building
