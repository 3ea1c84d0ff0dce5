#pragma once
// LobbyScreens: what the scene-return routes ask of the sign-in panel, the hub and the lobby
// screens of the home scene, and what the account screens (the sign-in hand-over, the gift
// page) ask of the hub. Those panels belong to the account and lobby subsystems, which
// install their implementation with SceneLoadManager::SetLobbyScreens; until one is
// installed every caller runs against NoLobbyScreens, which does nothing.
//
// "Start" operations launch their work and return at once, as the routes go on in the same
// frame without waiting for them.
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

// The lobby screens that RefreshToHome and RefreshToLogin hide, by panel.
enum class LobbyScreen { LobbyCharacter, LobbyFormationSetup, LobbyLevelSelect, LobbyDragon, LobbyArena };

class LobbyScreens {
 public:
  virtual ~LobbyScreens() = default;

  // The sign-in panel (Login).
  virtual void DisableLoginButton() = 0;
  virtual void StartCheckLogin() = 0;
  virtual void ShowLogin() = 0;
  // Login's static login-status event.
  virtual engine::Event<bool>& onLoginStatus() = 0;

  // The hub (LobbyMainMenu).
  virtual void StartSyncData() = 0;
  virtual void ShowMainMenu() = 0;
  virtual void HideMainMenu() = 0;
  // The hub's gift badge from the home scene's gift page, after a claim.
  virtual void CheckOnlineGiftStatus() = 0;
  // The hub's sync chain, awaited by the mailbox before it draws the list the chain fetched.
  virtual engine::Task<void> SyncData() = 0;
  // The hub's mail badges (the mailbox closed) and header counters (after a claim or delete).
  virtual void CheckMailStatus() = 0;
  virtual void RefreshInfomationText() = 0;
  // The lobby's process-wide hero flags, cleared at log-out.
  virtual void ClearHeroFlags() = 0;
  // The referral panel after claiming everything: the hub's referral badges switched off (the
  // count seen stored) and the hub redrawn. They do nothing unless an implementation says so.
  virtual void TurnOffNotiReferral() {}
  virtual void SetUpUI() {}

  // The campaign map (LobbyLevelSelect) and the arena (LobbyArena).
  virtual void ShowLevelSelect() = 0;
  virtual void ShowMiniMap(int mapIndex) = 0;
  virtual void StartOpenBattleScene() = 0;
  virtual void StartShowArena() = 0;

  virtual void Hide(LobbyScreen screen) = 0;
};

// The stand-in while the lobby panels are not built: every operation does nothing.
class NoLobbyScreens final : public LobbyScreens {
 public:
  void DisableLoginButton() override {}
  void StartCheckLogin() override {}
  void ShowLogin() override {}
  engine::Event<bool>& onLoginStatus() override { return loginStatus_; }
  void StartSyncData() override {}
  void ShowMainMenu() override {}
  void HideMainMenu() override {}
  void CheckOnlineGiftStatus() override {}
  engine::Task<void> SyncData() override { co_return; }
  void CheckMailStatus() override {}
  void RefreshInfomationText() override {}
  void ClearHeroFlags() override {}
  void ShowLevelSelect() override {}
  void ShowMiniMap(int /*mapIndex*/) override {}
  void StartOpenBattleScene() override {}
  void StartShowArena() override {}
  void Hide(LobbyScreen /*screen*/) override {}

 private:
  engine::Event<bool> loginStatus_;
};
