// LobbyLevelSelect: the fight, from the fight button or the result screen's replay.
#include <string>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadSkill.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/Loading.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/campaign/LobbyLevelSelect.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunningMark.h"

namespace {

constexpr const char* kNotEnoughStamina = "Not Enough Stamina";
// A launch the server did not take: the gateway shows nothing for either call, so the screen
// says so itself (the lobby's failure box) and the player can press FIGHT again.
constexpr const char* kLaunchFailedTitle = "Notice";
constexpr const char* kLaunchFailedText = "Can't connect to the server!";

void TellLaunchFailed(const char* step) {
  engine::Log::Warning(std::string("LobbyLevelSelect: the fight was not started: ") + step);
  if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(kLaunchFailedTitle, kLaunchFailedText);
}

}  // namespace

void LobbyLevelSelect::OpenBattleScene() {
  // A second launch would send a second "start_battle" and load "Battle" twice.
  if (launching_) {
    engine::Log::Info("LobbyLevelSelect: a fight is already being started");
    return;
  }
  // Owned by the panel: the scene load that ends a fight replaces the panel, and a panel
  // destroyed sooner drops the rest (the overlay scope takes the overlay down).
  engine::Spawn(Fight(), engine::Ref<LobbyLevelSelect>(this));
}

engine::Task<void> LobbyLevelSelect::Fight() {
  const engine::Ref<LobbyLevelSelect> self(this);
  engine::RunningMark<LobbyLevelSelect> running(*this, &LobbyLevelSelect::launching_);
  BusyOverlayScope busy;
  SoundsManager::Instance()->PlayButtonSound();
  if (HeroManager::Instance()->PlayerHero().Stamina < kFightStaminaFloor) {
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(kNotEnoughStamina, kNotEnoughStamina);
    co_return;
  }
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  if (Loading* loading = Panel<Loading>()) loading->Show();

  BackendConnection* gateway = BackendConnection::Instance();
  const bool saved = co_await gateway->UpdateFormation(/*isShowPopupResult=*/false);
  if (!self) co_return;
  if (!saved) {
    TellLaunchFailed("the team save was not taken");
    co_return;
  }
  const GameDataManager* data = GameDataManager::Instance();
  const bool started =
      co_await gateway->FetchDataBattle(UI_TeamFormation::currentTeamIndex, data->currentMap, data->currentStage);
  if (!self) co_return;
  if (!started) {
    TellLaunchFailed("\"start_battle\" was not taken");
    co_return;
  }

  if (FormationSucessful.listenerCount() > 0) FormationSucessful.Invoke();
  // The new battle places its own skill effects.
  if (LoadSkill::Active()) LoadSkill::Instance()->ListSkillLoaded().clear();
  busy.End();
  co_await engine::Delay(kBattleLoadDelaySeconds);
  if (!self) co_return;
  SceneLoadManager::Instance()->LoadSceneBattle();
}
