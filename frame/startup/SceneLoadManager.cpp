/*
 * Moves the game between the battle and home scenes and brings up the right lobby screens
 * afterwards. Each public return call picks a Route and starts RunRoute, which resets the time
 * scale, loads the home scene, waits for the logo where needed and hands over to RunRouteSteps.
 * The steps act on the installed LobbyScreens. Apart from the routes, the manager listens to that
 * object's login-status event and shows the hub on a successful login.
 */
#include "frame/startup/SceneLoadManager.h"

#include <functional>
#include <memory>
#include <string>

#include "frame/Seam.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/PlayerSelections.h"
#include "frame/ui/LoadLogo.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace {

// Installed through SetLobbyScreens only, which moves the login-status listener along.
using InstalledLobby = Seam<LobbyScreens, NoLobbyScreens>;

// Whether the current scene's logo has finished. A home scene without a logo panel has
// nothing to wait for.
bool IsLogoDone() {
  const LoadLogo* logo = Panel<LoadLogo>();
  return logo == nullptr || logo->isLoadDone;
}

// Checked once a frame by a route: whether the load has finished.
std::function<bool()> IsLoaded(std::shared_ptr<engine::AsyncOperation> load) {
  // The closure shares ownership of the operation, so it stays alive for as long as the waiting
  // routine polls it.
  return [load = std::move(load)] { return load->isDone(); };
}

}  // namespace

LobbyScreens& SceneLoadManager::Lobby() {
  return InstalledLobby::Get();
}

void SceneLoadManager::SetLobbyScreens(std::shared_ptr<LobbyScreens> screens) {
  // A running manager moves its login-status listener to the new sign-in panel's event.
  SceneLoadManager* live = Active() ? Instance() : nullptr;
  // Done before the new screens go in, so no listener is left on the event of the old ones.
  if (live != nullptr) live->UnsubscribeLoginStatus();
  InstalledLobby::Install(std::move(screens));
  // Before Start has run there is nothing to move: Start subscribes by itself, and subscribing
  // here too would register the listener twice.
  if (live != nullptr && live->started_) live->SubscribeLoginStatus();
}

void SceneLoadManager::Start() {
  started_ = true;
  SubscribeLoginStatus();
}

void SceneLoadManager::OnDestroy() {
  UnsubscribeLoginStatus();
  Singleton<SceneLoadManager>::OnDestroy();
}

void SceneLoadManager::SubscribeLoginStatus() {
  // The screens subscribed to are kept, not looked up again later, so UnsubscribeLoginStatus
  // removes the listener from the very event it was added to, even after others are installed.
  subscribedLobby_ = InstalledLobby::Shared();
  loginStatusListener_ = subscribedLobby_->onLoginStatus().AddListener(
      [self = engine::Ref<SceneLoadManager>(this)](bool status) {
        if (self) self->OnLoginStatus(status);
      });
}

void SceneLoadManager::UnsubscribeLoginStatus() {
  // With no listener held this does nothing, so it can be called before Start or twice in a row.
  if (loginStatusListener_ && subscribedLobby_)
    subscribedLobby_->onLoginStatus().RemoveListener(*loginStatusListener_);
  loginStatusListener_.reset();
  subscribedLobby_.reset();
}

void SceneLoadManager::OnLoginStatus(bool status) {
  engine::Log::Info(std::string("OnLoginStatus = ") + (status ? "True" : "False"));
  if (!status) return;
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  Lobby().ShowMainMenu();
}

void SceneLoadManager::BackToHome() {
  // The arena flag is read now, before the scene loads, so clearing it during the load does not
  // change the route. The campaign map is read only when the steps run.
  StartRoutine(RunRoute(PlayerSelectionsSeam::Get().IsInPvp() ? Route::Arena : Route::Campaign));
}

void SceneLoadManager::Replay() {
  StartRoutine(RunRoute(Route::Replay));
}

void SceneLoadManager::BackToHomeFromBuilding() {
  StartRoutine(RunRoute(Route::FromBuilding));
}

// Ends at the hub in spite of its name: the route runs RefreshToHome, which shows the main menu,
// and then starts the login check.
void SceneLoadManager::BackToLogin() {
  StartRoutine(RunRoute(Route::ToLogin));
}

void SceneLoadManager::LoadSceneBattle() {
  StartRoutine(LoadBattle());
}

engine::Routine SceneLoadManager::LoadBattle() {
  co_await engine::WaitUntil(IsLoaded(engine::SceneManager::LoadSceneAsync(kBattleScene)));
}

engine::Routine SceneLoadManager::RunRoute(Route route) {
  // A battle may be left sped up or paused; the home scene always runs at normal speed.
  engine::Time::SetTimeScale(1);
  co_await engine::WaitUntil(IsLoaded(engine::SceneManager::LoadSceneAsync(kHomeScene)));
  Lobby().DisableLoginButton();
  // Replay goes straight on to the battle scene, so it does not wait for the logo.
  if (route != Route::Replay) co_await engine::WaitUntil(IsLogoDone);
  RunRouteSteps(route);
}

void SceneLoadManager::RunRouteSteps(Route route) {
  // Holding a share keeps these screens alive to the last step, even if one of the steps leads to
  // others being installed.
  const std::shared_ptr<LobbyScreens> screens = InstalledLobby::Shared();
  LobbyScreens& lobby = *screens;
  switch (route) {
    case Route::Campaign:
      lobby.StartCheckLogin();
      lobby.StartSyncData();
      lobby.HideMainMenu();
      lobby.ShowLevelSelect();
      lobby.ShowMiniMap(PlayerSelectionsSeam::Get().CurrentMap());
      return;
    case Route::Arena:
      lobby.StartCheckLogin();
      lobby.StartSyncData();
      lobby.HideMainMenu();
      lobby.StartShowArena();
      return;
    case Route::Replay:
      lobby.StartSyncData();
      lobby.HideMainMenu();
      lobby.StartOpenBattleScene();
      return;
    // Starts the login check before the hub is shown; ToLogin takes the same two steps the other
    // way round.
    case Route::FromBuilding:
      lobby.StartCheckLogin();
      RefreshToHome();
      return;
    case Route::ToLogin:
      RefreshToHome();
      lobby.StartCheckLogin();
      return;
  }
}

void SceneLoadManager::RefreshToHome() {
  const std::shared_ptr<LobbyScreens> screens = InstalledLobby::Shared();
  LobbyScreens& lobby = *screens;
  for (LobbyScreen screen :
       {LobbyScreen::LobbyCharacter, LobbyScreen::LobbyFormationSetup, LobbyScreen::LobbyLevelSelect,
        LobbyScreen::LobbyDragon, LobbyScreen::LobbyArena}) {
    lobby.Hide(screen);
  }
  HideBusyOverlay();
  lobby.ShowMainMenu();
}

// Hides the same five screens as RefreshToHome but finishes with the hub hidden and the sign-in
// panel shown, and does not touch the busy overlay.
void SceneLoadManager::RefreshToLogin() {
  const std::shared_ptr<LobbyScreens> screens = InstalledLobby::Shared();
  LobbyScreens& lobby = *screens;
  for (LobbyScreen screen :
       {LobbyScreen::LobbyCharacter, LobbyScreen::LobbyFormationSetup, LobbyScreen::LobbyLevelSelect,
        LobbyScreen::LobbyDragon, LobbyScreen::LobbyArena}) {
    lobby.Hide(screen);
  }
  lobby.HideMainMenu();
  lobby.ShowLogin();
}
