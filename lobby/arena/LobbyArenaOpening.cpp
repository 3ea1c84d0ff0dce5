// LobbyArena: the opening and the refresh of the opponents.
#include <string>

#include "backend/BackendConnection.h"
#include "backend/records/ArenaRecords.h"
#include "backend/state/GameDataManager.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/UI_HUD.h"
#include "lobby/arena/LobbyArena.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunningMark.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Text.h"

namespace {

void HideHeroRig() {
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
}

}  // namespace

void LobbyArena::Show() {
  // A second opening would send every request twice and draw the cards twice.
  if (opening_) {
    engine::Log::Info("LobbyArena: the arena is already being opened");
    return;
  }
  // Owned by the panel: a panel destroyed meanwhile drops the rest (the overlay scope takes
  // the overlay down).
  engine::Spawn(Open(), engine::Ref<LobbyArena>(this));
}

engine::Task<void> LobbyArena::Open() {
  const engine::Ref<LobbyArena> self(this);
  engine::RunningMark<LobbyArena> running(*this, &LobbyArena::opening_);
  if (UI_HUD* hud = Panel<UI_HUD>()) hud->Hide();
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::open_popup_arena);
  SetActive(content, true);
  BusyOverlayScope busy;
  GameDataManager::Instance()->isInPvp = true;

  BackendConnection* gateway = BackendConnection::Instance();
  if (!co_await gateway->JoinArena()) {
    GameDataManager::Instance()->isInPvp = false;
    co_return;
  }
  if (!self || !co_await gateway->FetchUserInfo()) co_return;
  if (!self || !co_await LoadOpponents()) co_return;
  if (!self || !co_await gateway->FetchDataPVPFormation()) co_return;
  if (!self || !co_await gateway->FetchArenaRefreshTimes()) co_return;
  if (!self) co_return;

  HideHeroRig();
  ShowOpponents();
  busy.End();
  ShowPlayerBox();
}

engine::Task<bool> LobbyArena::LoadOpponents() {
  BackendConnection* gateway = BackendConnection::Instance();
  if (engine::PlayerPrefs::GetInt(kAutoRefreshKey, 1) == 1) {
    const bool fetched = co_await gateway->GetArenaOponentArena();
    // Later openings read the copy until a battle start asks again; a fetch that failed
    // leaves the key, so the next opening asks again instead of showing the old copy.
    if (fetched) engine::PlayerPrefs::SetInt(kAutoRefreshKey, 0);
    co_return fetched;
  }
  co_return co_await gateway->LoadArenaOponentCache();
}

void LobbyArena::RefreshOpponent() {
  if (refreshing_) {
    engine::Log::Info("LobbyArena: a refresh is already under way");
    return;
  }
  if (arenaInfo().refreshTimes <= 0) {
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox("Error", "Only 3 refresh per day");
    return;
  }
  engine::Spawn(Refresh(), engine::Ref<LobbyArena>(this));
}

engine::Task<void> LobbyArena::Refresh() {
  const engine::Ref<LobbyArena> self(this);
  engine::RunningMark<LobbyArena> running(*this, &LobbyArena::refreshing_);
  BusyOverlayScope busy;
  BackendConnection* gateway = BackendConnection::Instance();
  if (!co_await gateway->GetArenaOponentArena() || !self) co_return;
  HideHeroRig();
  // The new opponents stand before the server spends the refresh, and stay if it refuses.
  ShowOpponents();
  // Only this spend's refusal is told; a spend that got no answer says so.
  arenaInfo().arenaMessage.clear();
  const bool spent = co_await gateway->ReduceRefreshTimeServer();
  if (!self) co_return;
  if (spent) {
    SetText(arenaRefreshTimeText, "(" + std::to_string(arenaInfo().refreshTimes) + " times remaining)");
  } else if (UIHandler::Active()) {
    const std::string& refusal = arenaInfo().arenaMessage;
    UIHandler::Instance()->ShowMessageBox("Error", refusal.empty() ? kNoAnswerText : refusal);
  }
}
