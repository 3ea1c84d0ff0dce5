#include "lobby/LobbyScreensInScene.h"

#include <memory>
#include <string>

#include "account/Login.h"
#include "account/gifts/OnlineGiftPage.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/MainMenuManager.h"
#include "lobby/arena/LobbyArena.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"

namespace {

// The current scene's panel of type T, or none (logged under the panel's name, for the route
// that expected it) when the scene has no registry or the registry no such panel.
template <class T>
T* PanelOrWarning(const char* name) {
  T* panel = Panel<T>();
  if (panel == nullptr) engine::Log::Warning(std::string("LobbyScreens: no ") + name + " panel in the scene");
  return panel;
}

}  // namespace

void LobbyScreensInScene::Install() {
  static const std::shared_ptr<LobbyScreensInScene> instance = std::make_shared<LobbyScreensInScene>();
  if (&SceneLoadManager::Lobby() != instance.get()) SceneLoadManager::SetLobbyScreens(instance);
}

void LobbyScreensInScene::ForwardLoginStatus(Login& login) {
  login.onLoginStatus.AddListener(
      [](bool status) { SceneLoadManager::Lobby().onLoginStatus().Invoke(status); });
}

void LobbyScreensInScene::DisableLoginButton() {
  if (Login* login = PanelOrWarning<Login>("Login")) login->DisableLoginButton();
}

void LobbyScreensInScene::StartCheckLogin() {
  if (Login* login = PanelOrWarning<Login>("Login")) login->CheckLogin();
}

void LobbyScreensInScene::ShowLogin() {
  if (Login* login = PanelOrWarning<Login>("Login")) login->Show();
}

void LobbyScreensInScene::StartSyncData() {
  // Without an owner, as the hub starts its own: a chain whose hub goes away still takes the
  // busy overlay down.
  if (LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu")) engine::Spawn(hub->SyncData());
}

void LobbyScreensInScene::ShowMainMenu() {
  if (LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu")) hub->Show();
}

void LobbyScreensInScene::HideMainMenu() {
  if (LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu")) hub->Hide();
}

void LobbyScreensInScene::CheckOnlineGiftStatus() {
  LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu");
  auto* page = PanelOrWarning<QV::OnlineGift::OnlineGiftPage>("OnlineGiftPage");
  if (hub != nullptr && page != nullptr) hub->CheckOnlineGiftStatus(*page);
}

engine::Task<void> LobbyScreensInScene::SyncData() {
  LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu");
  if (hub == nullptr) co_return;
  co_await hub->SyncData();
}

void LobbyScreensInScene::CheckMailStatus() {
  if (LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu")) hub->CheckMailStatus();
}

void LobbyScreensInScene::RefreshInfomationText() {
  if (LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu")) hub->RefreshInfomationText();
}

void LobbyScreensInScene::TurnOffNotiReferral() {
  if (LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu")) hub->TurnOffNotiReferral();
}

void LobbyScreensInScene::SetUpUI() {
  if (LobbyMainMenu* hub = PanelOrWarning<LobbyMainMenu>("LobbyMainMenu")) hub->SetUpUI();
}

void LobbyScreensInScene::ClearHeroFlags() {
  if (MainMenuManager::Active()) MainMenuManager::Instance()->ClearHeroFlags();
}

void LobbyScreensInScene::ShowLevelSelect() {
  if (auto* campaign = PanelOrWarning<LobbyLevelSelect>("LobbyLevelSelect")) campaign->Show();
}

void LobbyScreensInScene::ShowMiniMap(int mapIndex) {
  if (auto* campaign = PanelOrWarning<LobbyLevelSelect>("LobbyLevelSelect")) campaign->ShowMiniMap(mapIndex);
}

void LobbyScreensInScene::StartOpenBattleScene() {
  if (auto* campaign = PanelOrWarning<LobbyLevelSelect>("LobbyLevelSelect")) campaign->OpenBattleScene();
}

void LobbyScreensInScene::StartShowArena() {
  if (auto* arena = PanelOrWarning<LobbyArena>("LobbyArena")) arena->Show();
}

void LobbyScreensInScene::Hide(LobbyScreen screen) {
  if (screen == LobbyScreen::LobbyLevelSelect) {
    // Quietly: a scene without the campaign screen has nothing shown to hide.
    if (auto* campaign = Panel<LobbyLevelSelect>()) campaign->Hide();
  }
  if (screen == LobbyScreen::LobbyArena) {
    // Only an open arena: its Hide also shows the hub and starts a sync, which a closed one
    // has no reason to do.
    if (auto* arena = Panel<LobbyArena>(); arena != nullptr && arena->IsOpen()) arena->Hide();
  }
}
