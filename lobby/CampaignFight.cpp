/*
 * Takes the player from the lobby into a fight in one coroutine, where each step runs only if the
 * one before it succeeded. The formation is saved before the battle is requested, and the selected
 * map and stage are read from GameDataManager only once that save has finished. Each refusal or
 * failure answers false without loading the scene.
 */
#include "lobby/CampaignFight.h"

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

namespace lobby {
namespace {

constexpr const char* kNotEnoughStamina = "Not Enough Stamina";

}  // namespace

engine::Task<bool> OpenBattleScene(int teamIndex) {
  BusyOverlayScope busy;
  SoundsManager::Instance()->PlayButtonSound();
  // The floor itself passes: 5 stamina goes on, 4 is refused.
  if (HeroManager::Instance()->PlayerHero().Stamina < kFightStaminaFloor) {
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox(kNotEnoughStamina, kNotEnoughStamina);
    co_return false;
  }
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  if (Loading* loading = Panel<Loading>()) loading->Show();

  BackendConnection* gateway = BackendConnection::Instance();
  const bool saved = co_await gateway->UpdateFormation(/*isShowPopupResult=*/false);
  if (!saved) co_return false;
  const GameDataManager* data = GameDataManager::Instance();
  const bool started = co_await gateway->FetchDataBattle(teamIndex, data->currentMap, data->currentStage);
  if (!started) co_return false;

  // The new battle places its own skill effects.
  if (LoadSkill::Active()) LoadSkill::Instance()->ListSkillLoaded().clear();
  // Ended by hand, since the scope would otherwise last through the delay and the scene load.
  busy.End();
  co_await engine::Delay(kBattleLoadDelaySeconds);
  SceneLoadManager::Instance()->LoadSceneBattle();
  co_return true;
}

}  // namespace lobby
