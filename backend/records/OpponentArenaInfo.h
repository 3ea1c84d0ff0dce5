#pragma once
// Arena players as the arena replies carry them: an opponent, the player's own entry, a
// battle log's opponent, a ranking row. Codec: engine JSON utility. HeroType is the race
// as the server writes it ("Dark Elf" for DarkElf).
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "backend/records/StageDragonEnemy.h"

struct OpponentArenaInfo {  // engine JSON utility
  std::string Id;  // sent as the arena id of "get_stage_arena_info" and "start_battle"
  std::string Name;
  int HeroLevel = 0;
  int TeamPower = 0;
  int Rank = 0;
  std::string HeroType;
  std::vector<StageDragonEnemy> DragonInfo;  // the defence dragons
};
BOOST_DESCRIBE_STRUCT(OpponentArenaInfo, (), (Id, Name, HeroLevel, TeamPower, Rank, HeroType, DragonInfo))

struct RankingArenaProfile {  // engine JSON utility
  std::string Id;
  std::string Name;
  int HeroLevel = 0;
  int TeamPower = 0;
  int Rank = 0;
  std::string HeroType;
};
BOOST_DESCRIBE_STRUCT(RankingArenaProfile, (), (Id, Name, HeroLevel, TeamPower, Rank, HeroType))

// The "join_arena_battle" reply. Codec: engine JSON utility.
struct DataFetchFromServer {  // engine JSON utility
  bool success = false;
  std::string error_message;
  OpponentArenaInfo player_info;  // the player's own entry
};
BOOST_DESCRIBE_STRUCT(DataFetchFromServer, (), (success, error_message, player_info))

// The opponent refreshes left for the day. Codec: engine JSON utility.
struct DailyRefresh {  // engine JSON utility
  int numberOfRefresh = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRefresh, (), (numberOfRefresh))
