/*
 * Implements LobbyScreens by appending a text to a vector the test owns, so a test can compare
 * which calls were made and in what order. Two public members let the test act back on the code
 * under test: loginStatus is the event that code subscribes to, and onSyncData runs inside the
 * awaited SyncData.
 */
#pragma once
// The lobby panels that later subsystems build, as the scene-flow routes see them: every call
// recorded by name ("LobbyMainMenu.SyncData", "LobbyArena.Show", ...), in order.
//
//   Calls calls;
//   SceneLoadManager::SetLobbyScreens(std::make_shared<testing_support::RecordingLobby>(calls));
#include <functional>
#include <string>
#include <vector>

#include "frame/startup/LobbyScreens.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace testing_support {

using Calls = std::vector<std::string>;

class RecordingLobby final : public LobbyScreens {
 public:
  // Only a reference is kept, so the vector must outlive this object, including any shared owner
  // that still holds it.
  explicit RecordingLobby(Calls& calls) : calls_(calls) {}
  void DisableLoginButton() override { calls_.push_back("Login.DisableLoginButton"); }
  void StartCheckLogin() override { calls_.push_back("Login.CheckLogin"); }
  void ShowLogin() override { calls_.push_back("Login.Show"); }
  // Hands out the public loginStatus member, so the test can raise it for subscribers. This access
  // is not recorded.
  engine::Event<bool>& onLoginStatus() override { return loginStatus; }
  void StartSyncData() override { calls_.push_back("LobbyMainMenu.SyncData"); }
  void ShowMainMenu() override { calls_.push_back("LobbyMainMenu.Show"); }
  void HideMainMenu() override { calls_.push_back("LobbyMainMenu.Hide"); }
  void CheckOnlineGiftStatus() override { calls_.push_back("LobbyMainMenu.CheckOnlineGiftStatus"); }
  // The awaited chain runs `onSyncData` (a test's stand-in for what the fetches bring) first.
  engine::Task<void> SyncData() override {
    // The suffix tells this call apart from StartSyncData, which records the same name without it.
    calls_.push_back("LobbyMainMenu.SyncData awaited");
    // Runs after the entry is recorded, so calls the hook causes are listed behind it. An empty
    // hook is skipped.
    if (onSyncData) onSyncData();
    co_return;
  }
  void CheckMailStatus() override { calls_.push_back("LobbyMainMenu.CheckMailStatus"); }
  void RefreshInfomationText() override { calls_.push_back("LobbyMainMenu.RefreshInfomationText"); }
  void ClearHeroFlags() override { calls_.push_back("MainMenuManager.ClearHeroFlags"); }
  void TurnOffNotiReferral() override { calls_.push_back("LobbyMainMenu.TurnOffNotiReferral"); }
  void SetUpUI() override { calls_.push_back("LobbyMainMenu.SetUpUI"); }
  void ShowLevelSelect() override { calls_.push_back("LobbyLevelSelect.Show"); }
  void ShowMiniMap(int mapIndex) override {
    // Index 3 is recorded as "LobbyLevelSelect.ShowMiniMap 3".
    calls_.push_back("LobbyLevelSelect.ShowMiniMap " + std::to_string(mapIndex));
  }
  void StartOpenBattleScene() override { calls_.push_back("LobbyLevelSelect.OpenBattleScene"); }
  void StartShowArena() override { calls_.push_back("LobbyArena.Show"); }
  void Hide(LobbyScreen screen) override {
    // Indexed by the enumerator's number, so the names must stay in LobbyScreen's order and the
    // value must be 0 to 4; 4 records "LobbyArena.Hide".
    static const char* const kNames[] = {"LobbyCharacter", "LobbyFormationSetup", "LobbyLevelSelect",
                                         "LobbyDragon", "LobbyArena"};
    calls_.push_back(std::string(kNames[static_cast<int>(screen)]) + ".Hide");
  }
  engine::Event<bool> loginStatus;
  std::function<void()> onSyncData;

 private:
  Calls& calls_;
};

}  // namespace testing_support
