#pragma once
// The "get_pve_user_map" reply: a map's stages, its two star chests and the player's
// progress. Codec: engine JSON utility. info is held but never read from the reply.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "backend/records/StageTessor.h"

struct StagePreview {  // engine JSON utility
  std::string name;  // the stage id
  bool unlocked = false;
  ::stage_history stage_history;
  std::string info;  // not part of the wire form
};
BOOST_DESCRIBE_STRUCT(StagePreview, (), (name, unlocked, stage_history))

struct MapHistory {  // engine JSON utility
  std::string current_stage;
  int stage_star = 0;  // stars won on the whole map, 0 to 30
};
BOOST_DESCRIBE_STRUCT(MapHistory, (), (current_stage, stage_star))

struct MapData {  // engine JSON utility
  std::string name;  // the map id
  std::string info;  // not part of the wire form
  std::vector<StagePreview> list_levels;
  std::vector<reward> map_reward;  // [0] the 15-star chest, [1] the 30-star chest
  MapHistory map_history;
};
BOOST_DESCRIBE_STRUCT(MapData, (), (name, list_levels, map_reward, map_history))

// A record class the server side names; nothing uses it.
struct MapServer {};
