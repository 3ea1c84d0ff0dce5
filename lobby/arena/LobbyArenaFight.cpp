// LobbyArena: the choice of an opponent and the fight, from the selection's fight button.
#include <memory>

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
#include "lobby/arena/LobbyArena.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunningMark.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

void ShowBox(const char* title, const char* text) {
  if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(title, text);
}

}  // namespace

void LobbyArena::OpenPrepareBattle(const OpponentArenaInfo& opponent) {
  GameDataManager* data = GameDataManager::Instance();
  if (data->arenaTicket <= 0) {
    ShowBox("Not Enought Ticket", "Not Enought Arena Ticket");
    HideBusyOverlay();
    return;
  }
  selectedOpponent = opponent;
  data->StagePvPInfo = std::make_shared<OpponentArenaInfo>(opponent);
  SelectDragon* selection = fomationSetup.Get();
  if (selection == nullptr) {
    engine::Log::Info("LobbyArena: no pre-battle selection");
    return;
  }
  if (opponent.DragonInfo.empty()) engine::Log::Info("LobbyArena: opponent " + opponent.Id + " has no dragons");
  selection->Show();
  selection->SetupPvpEnemyTeam(opponent.DragonInfo);
}

void LobbyArena::Fight() {
  const SelectDragon* selection = fomationSetup.Get();
  const UI_TeamFormation* grid = selection ? selection->GetTeamFormation() : nullptr;
  if (grid == nullptr || grid->isEmpty()) {
    ShowBox("Error", "Attack team cannot be empty");
    return;
  }
  OpenBattleScene();
}

void LobbyArena::OpenBattleScene() {
  // A second start would send a second "start_battle" and load "Battle" twice.
  if (launching_) {
    engine::Log::Info("LobbyArena: a fight is already being started");
    return;
  }
  // Owned by the panel: the scene load that ends a fight replaces the panel.
  engine::Spawn(StartBattle(), engine::Ref<LobbyArena>(this));
}

engine::Task<void> LobbyArena::StartBattle() {
  const engine::Ref<LobbyArena> self(this);
  engine::RunningMark<LobbyArena> running(*this, &LobbyArena::launching_);
  // Also when this start fails: the opponents may have changed by the next opening.
  engine::PlayerPrefs::SetInt(kAutoRefreshKey, 1);
  BusyOverlayScope busy;
  SoundsManager::Instance()->PlayButtonSound();
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  if (Loading* loading = Panel<Loading>()) loading->Show();

  const bool started = co_await LoadDataBattle();
  // On a failure the loading screen hides itself after its time and the arena stays.
  if (!self || !started) co_return;
  if (FormationSucessful.listenerCount() > 0) FormationSucessful.Invoke();
  // The new battle places its own skill effects.
  if (LoadSkill::Active()) LoadSkill::Instance()->ListSkillLoaded().clear();
  busy.End();
  co_await engine::Delay(kBattleLoadDelaySeconds);
  if (!self) co_return;
  SceneLoadManager::Instance()->LoadSceneBattle();
}

engine::Task<bool> LobbyArena::LoadDataBattle() {
  const engine::Ref<LobbyArena> self(this);
  BackendConnection* gateway = BackendConnection::Instance();
  const bool saved = co_await gateway->UpdatePVPFormation(HeroManager::Instance()->PlayerHero().pvpAttackTeam,
                                                          /*isDefenseTeam=*/false, /*isShowPopupResult=*/false);
  if (!self || !saved) co_return false;
  if (!co_await gateway->FetchArenaStage(selectedOpponent.Id) || !self) co_return false;
  co_return co_await gateway->FetchPVPBattle(selectedOpponent.Id);
}
