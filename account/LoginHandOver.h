#pragma once
// LoginHandOver: the screens a finished sign-in leads to: hero creation for an account
// without dragons (at its first popup after a sign-in, straight at the race choice after a
// registration), the hub for the others. The default reaches hero creation as the home
// scene's panel and the hub through the lobby screens the home scene installs
// (SceneLoadManager::Lobby()); tests put a recording one on the sign-in panel.
class LoginHandOver {
 public:
  virtual ~LoginHandOver() = default;

  virtual void ShowHeroCreation();
  virtual void ShowHeroCreationAtRaceChoice();
  virtual void ShowHub();
};
