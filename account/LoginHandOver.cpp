#include "account/LoginHandOver.h"

#include "frame/startup/SceneLoadManager.h"
#include "platform/engine/Log.h"

void LoginHandOver::ShowHeroCreation() {
  // Hero creation is not among the home scene's panels yet.
  engine::Log::Warning("Login: no hero creation panel to show");
}

void LoginHandOver::ShowHub() {
  // The hub is a lobby screen: reached through the screens the home scene installed.
  SceneLoadManager::Lobby().ShowMainMenu();
}
