#pragma once
// SceneLoadManager: every way back into the home scene. Each route loads "Game" again (a new
// panel registry with new panels), waits for the load, then restores the right lobby screen;
// all but the replay first wait for the new logo to be done and re-check the session. Every
// route puts the time scale back to 1 as it starts, since a battle may be left sped up or paused.
// A singleton, so a route started in "Battle" or "Building" runs on after "Game" replaced it.
//
//   SceneLoadManager::Instance()->BackToHome();   // the result screen's next button
#include <memory>
#include <optional>
#include <string_view>

#include "frame/Singleton.h"
#include "frame/startup/LobbyScreens.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

class SceneLoadManager : public Singleton<SceneLoadManager> {
 public:
  static constexpr std::string_view kHomeScene = "Game";
  static constexpr std::string_view kBattleScene = "Battle";

  // The lobby panels the routes call; NoLobbyScreens until the lobby installs its own.
  static LobbyScreens& Lobby();
  static void SetLobbyScreens(std::shared_ptr<LobbyScreens> screens);

  // From a battle: to the arena when the arena flag is set now, else to the campaign map.
  void BackToHome();
  // From a campaign battle straight into the same battle again (no logo wait, no session check).
  void Replay();
  void BackToHomeFromBuilding();
  // The offline route.
  void BackToLogin();
  // Without a scene load: the lobby screens hidden, the busy overlay hidden, the hub shown.
  void RefreshToHome();
  void LoadSceneBattle();
  void RefreshToLogin();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  enum class Route { Campaign, Arena, Replay, FromBuilding, ToLogin };
  engine::Routine RunRoute(Route route);
  void RunRouteSteps(Route route);
  engine::Routine LoadBattle();
  void OnLoginStatus(bool status);
  void SubscribeLoginStatus();
  void UnsubscribeLoginStatus();

  bool started_ = false;
  std::shared_ptr<LobbyScreens> subscribedLobby_;
  std::optional<engine::ListenerId> loginStatusListener_;
};
