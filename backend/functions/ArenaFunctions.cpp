// The gateway's arena operations: join, opponents (from the server or the stored copy),
// battle logs, rankings, the arena teams, the opponent's stage, the arena battle start and
// the daily opponent refreshes. Replies are read with the engine's JSON utility (the team
// read with the general serializer) and kept in GameDataManager or the player hero.
#include <algorithm>
#include <boost/json.hpp>
#include <exception>

#include "backend/BackendConnection.h"
#include "backend/functions/StartedBattle.h"
#include "backend/records/OpponentArenaFromServer.h"
#include "backend/records/PVPFormation.h"
#include "backend/records/TeamFormation.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

using engine::Log;

namespace {

constexpr const char* kOpponentCacheKey = "OpponentArenaLocal";

// The server writes the race DarkElf as "Dark Elf"; only that exact text is rewritten.
template <class Player>
void ConvertRaceNames(std::vector<Player>& players) {
  for (Player& player : players) {
    if (player.HeroType == "Dark Elf") player.HeroType = "DarkElf";
  }
}

// A refused arena reply: the "Error" box with the server's text; its OK leaves the arena
// for the hub (which also hides the busy overlay the arena screen shows around its calls).
void ShowArenaError(const std::string& message) {
  if (!UIHandler::Active()) return;
  UIHandler::Instance()->ShowMessageBox("Error", message,
                                        [] { SceneLoadManager::Instance()->RefreshToHome(); });
}

// Teams read from the server are nine slots: a shorter array is padded with "", a longer
// one cut, so that no screen indexes past the grid.
std::vector<std::string> NineSlots(std::vector<std::string> team, const char* which) {
  const auto slots = static_cast<std::size_t>(TeamFormation::kSlots);
  if (team.size() != slots) {
    Log::Info(std::string("get formation : ") + which + " has " + std::to_string(team.size()) +
              " slots, made " + std::to_string(slots));
    team.resize(slots);
  }
  return team;
}

// Stores the opponents of a reply whose success was true.
void StoreOpponents(OpponentArenaFromServer& reply) {
  ConvertRaceNames(reply.data.ListOfRank);
  GameDataManager::Instance()->arenaInfo->ListOfRank = std::move(reply.data.ListOfRank);
}

// Reads an arena reply and hands it to `store` when the server accepted it: true once stored.
// No record and an unreadable reply are false; a refused one (success false) shows the
// "Error" box and is false.
template <class Reply, class Store>
bool StoreAcceptedArenaReply(const std::optional<std::string>& reply, Store store) {
  try {
    std::optional<Reply> read = json::JsonUtility::FromJson<Reply>(reply);
    if (!read) return false;
    if (!read->success) {
      ShowArenaError(read->error_message);
      return false;
    }
    store(*read);
    return true;
  } catch (const std::exception&) {
  }
  return false;
}

}  // namespace

engine::Task<bool> BackendConnection::JoinArena() {
  std::optional<std::string> reply = co_await FetchDataServer("join_arena_battle");
  co_return StoreAcceptedArenaReply<DataFetchFromServer>(reply, [&reply](DataFetchFromServer& joined) {
    Log::Info("fetch : " + reply.value_or(""));
    GameDataManager::Instance()->arenaInfo->arenaPlayerInfo = std::move(joined.player_info);
  });
}

engine::Task<bool> BackendConnection::GetArenaOponentArena() {
  std::optional<std::string> reply = co_await FetchDataServer("get_arena_opponents");
  co_return StoreAcceptedArenaReply<OpponentArenaFromServer>(
      reply, [&reply](OpponentArenaFromServer& opponents) {
        StoreOpponents(opponents);
        // The copy keeps the reply as it came, before the race names were converted.
        engine::PlayerPrefs::SetString(kOpponentCacheKey, *reply);
      });
}

engine::Task<bool> BackendConnection::LoadArenaOponentCache() {
  const bool kept = engine::PlayerPrefs::HasKey(kOpponentCacheKey);
  try {
    // Only replies whose success was true are ever stored, so it is not looked at.
    std::optional<OpponentArenaFromServer> stored = json::JsonUtility::FromJson<OpponentArenaFromServer>(
        engine::PlayerPrefs::GetString(kOpponentCacheKey));
    if (stored) {
      StoreOpponents(*stored);
      co_return true;
    }
  } catch (const std::exception&) {
  }
  // A copy that does not read is dropped and the opponents fetched again from the server.
  if (kept) {
    Log::Info("arena opponents: the stored copy does not read; dropped");
    engine::PlayerPrefs::DeleteKey(kOpponentCacheKey);
  }
  std::optional<std::string> reply = co_await FetchDataServer("get_arena_opponents");
  co_return StoreAcceptedArenaReply<OpponentArenaFromServer>(reply, StoreOpponents);
}

engine::Task<bool> BackendConnection::GetArenaBattleLogArena() {
  std::optional<std::string> reply = co_await FetchDataServer("get_arena_battle_logs");
  co_return StoreAcceptedArenaReply<ArenaBattleLogFromServer>(reply, [](ArenaBattleLogFromServer& logs) {
    for (ArenaLog& log : logs.data.ArenaLogs) {
      if (log.Opponent.HeroType == "Dark Elf") log.Opponent.HeroType = "DarkElf";
    }
    GameDataManager::Instance()->arenaInfo->arenaBattleLogs = std::move(logs.data.ArenaLogs);
  });
}

engine::Task<bool> BackendConnection::GetArenaRankingArena() {
  std::optional<std::string> reply = co_await FetchDataServer("get_top_arena_rankings");
  co_return StoreAcceptedArenaReply<ArenaRankingFromServer>(reply, [](ArenaRankingFromServer& ranking) {
    ConvertRaceNames(ranking.data);
    GameDataManager::Instance()->arenaInfo->arenaRanking = std::move(ranking.data);
  });
}

engine::Task<bool> BackendConnection::FetchDataPVPFormation() {
  std::optional<std::string> reply =
      co_await SendDataServer2("get_formation_of_user", std::string(R"({"battle_mode":"PVP_ARENA"})"));
  try {
    Log::Info("get formation : " + reply.value_or(""));
    std::optional<PVPFormation> formation = json::Deserialize<PVPFormation>(reply);
    if (!formation) co_return false;
    std::vector<std::string> attack = NineSlots(std::move(formation->attack_team), "attack_team");
    std::vector<std::string> defense = NineSlots(std::move(formation->defense_team), "defense_team");
    HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    hero.pvpAttackTeam = std::move(attack);
    hero.pvpDefenseTeam = std::move(defense);
    co_return true;
  } catch (const std::exception&) {
  }
  co_return false;
}

engine::Task<bool> BackendConnection::UpdatePVPFormation(std::vector<std::string> team, bool isDefenseTeam,
                                                         bool isShowPopupResult) {
  PVPFormationUpdate request;
  request.team_state = isDefenseTeam ? "DEFENSE" : "ATTACK";
  request.dragon_ids = std::move(team);
  Log::Info("team_state : " + request.team_state);
  const auto empty = std::count(request.dragon_ids.begin(), request.dragon_ids.end(), std::string());
  Log::Info("countDragonEmpty " + std::to_string(empty));
  // A team without a single dragon is never sent (nine empty slots, or no slots at all).
  if (static_cast<std::size_t>(empty) == request.dragon_ids.size()) {
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox("Error", "Team cannot be empty");
    co_return false;
  }
  const bool sent = co_await SendDataServer("update_pvp_arena_formation", json::Serialize(request));
  if (sent && isShowPopupResult && UIHandler::Active()) {
    UIHandler::Instance()->ShowMessageBox("Update Formation", "Update Formation Success!");
  }
  co_return sent;
}

engine::Task<bool> BackendConnection::FetchArenaStage(std::string arenaID) {
  boost::json::object request;
  request["arena_id"] = arenaID;
  std::optional<std::string> reply =
      co_await SendDataServer2("get_stage_arena_info", boost::json::serialize(request));
  co_return StoreAcceptedArenaReply<ArenaStageFromServer>(reply, [](ArenaStageFromServer& stage) {
    GameDataManager::Instance()->arenaStage = std::make_shared<ArenaStage>(std::move(stage.data));
  });
}

engine::Task<bool> BackendConnection::FetchPVPBattle(std::string opponentID) {
  ArenaStartBattleFormat request;
  request.arena_id = std::move(opponentID);
  request.battleMode = "PVP_ARENA";
  const std::string text = json::Serialize(request);
  Log::Info(text);
  std::optional<std::string> reply = co_await SendDataServer2("start_battle", text);
  co_return backend_functions::StoreStartedBattle(reply);
}

engine::Task<bool> BackendConnection::FetchArenaRefreshTimes() {
  std::optional<std::string> reply = co_await FetchDataServer("get_arena_number_of_refresh");
  co_return StoreAcceptedArenaReply<ArenaRefreshFromServer>(reply, [](ArenaRefreshFromServer& refresh) {
    GameDataManager::Instance()->arenaInfo->refreshTimes = refresh.data.numberOfRefresh;
  });
}

engine::Task<bool> BackendConnection::ReduceRefreshTimeServer() {
  std::optional<std::string> reply = co_await FetchDataServer("update_arena_number_of_refresh");
  try {
    std::optional<ArenaRefreshFromServer> refresh =
        json::JsonUtility::FromJson<ArenaRefreshFromServer>(reply);
    if (!refresh) co_return false;
    ArenaInfo& arena = *GameDataManager::Instance()->arenaInfo;
    if (!refresh->error_message.empty()) {
      arena.arenaMessage = refresh->error_message;
      co_return false;
    }
    arena.refreshTimes = refresh->data.numberOfRefresh;
    co_return true;
  } catch (const std::exception&) {
  }
  co_return false;
}
