#pragma once
// The arena teams: the "get_formation_of_user" reply for the arena and the
// "update_pvp_arena_formation" request. Codec: general JSON serializer. Entry i is the
// dragon in grid slot i + 1, "" for an empty slot.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

struct PVPFormation {  // general JSON serializer
  std::vector<std::string> defense_team = std::vector<std::string>(9);
  std::vector<std::string> attack_team = std::vector<std::string>(9);
};
BOOST_DESCRIBE_STRUCT(PVPFormation, (), (defense_team, attack_team))

struct PVPFormationUpdate {  // general JSON serializer
  std::string team_state;  // "DEFENSE" or "ATTACK"
  std::vector<std::string> dragon_ids = std::vector<std::string>(9);
};
BOOST_DESCRIBE_STRUCT(PVPFormationUpdate, (), (team_state, dragon_ids))
