#pragma once
// The "start_battle" request of a stage battle. Codec: general JSON serializer, compact,
// keys in declaration order.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

// The kinds of battle the server tells apart by battleMode's text.
enum class BattleKind { PVE = 0, PVP_ARENA = 1 };
BOOST_DESCRIBE_ENUM(BattleKind, PVE, PVP_ARENA)

struct PrepareBattleToServer {  // general JSON serializer
  std::string level_id;  // "WC1_M<map>_ST<stage>"
  int teamIndex = 0;     // 1, 2 or 3
  std::string battleMode = "PVE";  // a BattleKind name

  // The stage id of a map and stage number, in plain decimal ("WC1_M2_ST10").
  static std::string LevelId(int map, int stage);
};
BOOST_DESCRIBE_STRUCT(PrepareBattleToServer, (), (level_id, teamIndex, battleMode))
