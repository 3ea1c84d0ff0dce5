#pragma once
// LobbyScreensInScene: the scene flow's LobbyScreens over the panels of the current home
// scene. Every call looks its panel up in the scene's panel registry at the moment of the
// call, since each load of "Game" brings new panels; the screens not built yet (hero screens,
// formation, arena) are not found and the calls that would show them only log. The campaign
// calls reach the campaign screen (LobbyLevelSelect): the return from a battle opens its mini
// map, the replay runs its fight.
//
// The login-status event the scene flow listens to lives here, not on a panel: the scene flow
// subscribes once, and the sign-in panel of each scene forwards its own event to it.
//
//   LobbyScreensInScene::Install();                       // where "Game" is built
//   LobbyScreensInScene::ForwardLoginStatus(*loginPanel);
#include "frame/startup/LobbyScreens.h"
#include "platform/engine/Event.h"

class Login;

class LobbyScreensInScene final : public LobbyScreens {
 public:
  // Installs the process's one instance with the scene flow; a later call keeps it in place.
  static void Install();
  // Raises the installed seam's login-status event whenever the panel raises its own.
  static void ForwardLoginStatus(Login& login);

  void DisableLoginButton() override;
  void StartCheckLogin() override;
  void ShowLogin() override;
  engine::Event<bool>& onLoginStatus() override { return loginStatus_; }

  void StartSyncData() override;
  void ShowMainMenu() override;
  void HideMainMenu() override;
  void CheckOnlineGiftStatus() override;
  engine::Task<void> SyncData() override;
  void CheckMailStatus() override;
  void RefreshInfomationText() override;
  void ClearHeroFlags() override;
  void TurnOffNotiReferral() override;
  void SetUpUI() override;

  void ShowLevelSelect() override;
  void ShowMiniMap(int mapIndex) override;
  void StartOpenBattleScene() override;
  void StartShowArena() override;

  // Of the five screens only the campaign screen is built; the others have nothing to hide.
  void Hide(LobbyScreen screen) override;

 private:
  engine::Event<bool> loginStatus_;
};
