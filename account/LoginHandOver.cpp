/*
 * Leads a finished sign-in to hero creation or the hub, looking the creation panel up on each
 * call.
 */
#include "account/LoginHandOver.h"

#include "account/hero/SelectCharacter.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"

void LoginHandOver::ShowHeroCreation() {
  if (SelectCharacter* creation = Panel<SelectCharacter>()) {
    creation->Show();
  } else {
    // Returns normally, so Login::CompleteSignIn still goes on to hide the sign-in panel.
    engine::Log::Warning("Login: no hero creation panel to show");
  }
}

void LoginHandOver::ShowHeroCreationAtRaceChoice() {
  if (SelectCharacter* creation = Panel<SelectCharacter>()) {
    // Show is not called on this route; ClosePopupContent alone leads to the race choice.
    creation->ClosePopupContent();
  } else {
    engine::Log::Warning("Login: no hero creation panel to show");
  }
}

void LoginHandOver::ShowHub() {
  // The hub is a lobby screen: reached through the screens the home scene installed.
  SceneLoadManager::Lobby().ShowMainMenu();
}
