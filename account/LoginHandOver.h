#pragma once
// LoginHandOver: the two screens a finished sign-in leads to: hero creation for an account
// without dragons, the hub for the others. The default reaches the hub through the lobby
// screens the home scene installs (SceneLoadManager::Lobby()); tests put a recording one on
// the sign-in panel.
class LoginHandOver {
 public:
  virtual ~LoginHandOver() = default;

  virtual void ShowHeroCreation();
  virtual void ShowHub();
};
