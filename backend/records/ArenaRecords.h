#pragma once
// The arena's wire records. Every reply is read with the engine's JSON utility
// (json::JsonUtility) in the shared form {success, error_message, data}; the battle request
// is written with the general serializer (json::Serialize). ArenaInfo is the client's arena
// state built from those replies.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "backend/records/OpponentArenaInfo.h"
#include "backend/records/StageDragonEnemy.h"

// One arena battle of the player; engine's JSON utility.
struct ArenaLog {
  OpponentArenaInfo Opponent;
  bool IsWin = false;
  std::string Gap;   // the rank change, shown as sent
  std::string Type;  // "DEFENSE" when the player was attacked

  bool IsDefense() const { return Type == "DEFENSE"; }
};
BOOST_DESCRIBE_STRUCT(ArenaLog, (), (Opponent, IsWin, Gap, Type))

struct ArenaBattleLogsList {
  std::vector<ArenaLog> ArenaLogs;
};
BOOST_DESCRIBE_STRUCT(ArenaBattleLogsList, (), (ArenaLogs))

// Reply of "get_arena_battle_logs"; engine's JSON utility.
struct ArenaBattleLogFromServer {
  bool success = false;
  std::string error_message;
  ArenaBattleLogsList data;
};
BOOST_DESCRIBE_STRUCT(ArenaBattleLogFromServer, (), (success, error_message, data))

// Reply of "get_top_arena_rankings"; engine's JSON utility.
struct ArenaRankingFromServer {
  bool success = false;
  std::string error_message;
  std::vector<RankingArenaProfile> data;
};
BOOST_DESCRIBE_STRUCT(ArenaRankingFromServer, (), (success, error_message, data))

// Reply of "get_arena_number_of_refresh" and "update_arena_number_of_refresh"; engine's
// JSON utility. An empty error_message means a spend was accepted; code is never read.
struct ArenaRefreshFromServer {
  bool success = false;
  std::string error_message;
  DailyRefresh data;
  int code = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaRefreshFromServer, (), (success, error_message, data, code))

// The chosen opponent's battle stage; engine's JSON utility.
struct ArenaStage {
  std::string StageID;
  std::vector<StageDragonEnemy> StageDragonEnemies;
};
BOOST_DESCRIBE_STRUCT(ArenaStage, (), (StageID, StageDragonEnemies))

// Reply of "get_stage_arena_info"; engine's JSON utility.
struct ArenaStageFromServer {
  bool success = false;
  std::string error_message;
  ArenaStage data;
};
BOOST_DESCRIBE_STRUCT(ArenaStageFromServer, (), (success, error_message, data))

// The data of the "get_arena_opponents" reply; engine's JSON utility.
struct ArenaOpponentList {
  std::vector<OpponentArenaInfo> ListOfRank;
};
BOOST_DESCRIBE_STRUCT(ArenaOpponentList, (), (ListOfRank))

// Request of "start_battle" for an arena fight; general serializer.
struct ArenaStartBattleFormat {
  std::string arena_id;  // the opponent's Id
  std::string battleMode = "PVP_ARENA";

  bool operator==(const ArenaStartBattleFormat&) const = default;
};
BOOST_DESCRIBE_STRUCT(ArenaStartBattleFormat, (), (arena_id, battleMode))

// Declared beside the others; nothing sends or reads them.
struct ArenaRanking {
  std::vector<OpponentArenaInfo> ListOfRank;
};
BOOST_DESCRIBE_STRUCT(ArenaRanking, (), (ListOfRank))

struct ArenaRankingList {
  std::vector<RankingArenaProfile> list;
};
BOOST_DESCRIBE_STRUCT(ArenaRankingList, (), (list))

// The arena state the client keeps for the whole process.
struct ArenaInfo {
  std::vector<OpponentArenaInfo> ListOfRank;
  std::vector<ArenaLog> arenaBattleLogs;
  std::vector<RankingArenaProfile> arenaRanking;
  OpponentArenaInfo arenaPlayerInfo;  // the player's own entry
  int refreshTimes = 0;               // opponent refreshes left today
  std::string arenaMessage;           // the last refusal of a refresh
};
