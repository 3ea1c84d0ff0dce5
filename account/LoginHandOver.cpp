#include "account/LoginHandOver.h"

#include "frame/ui/PanelAccess.h"
#include "lobby/LobbyMainMenu.h"
#include "platform/engine/Log.h"

void LoginHandOver::ShowHeroCreation() {
  // Hero creation is not among the home scene's panels yet.
  engine::Log::Warning("Login: no hero creation panel to show");
}

void LoginHandOver::ShowHub() {
  LobbyMainMenu* hub = Panel<LobbyMainMenu>();
  if (hub == nullptr) {
    engine::Log::Warning("Login: no hub panel to show");
    return;
  }
  hub->Show();
}
