#pragma once
// The star-chest claim of a map: "claim_pve_map_reward".
#include <boost/describe/class.hpp>

#include <string>

// The reply. Codec: engine JSON utility.
struct RewardData {  // engine JSON utility
  int EXPReward = 0;
  int DrawTokenReward = 0;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (EXPReward, DrawTokenReward))

// The request. Codec: general JSON serializer, keys in this order.
struct ClaimChestServerStruct {  // general JSON serializer
  std::string name_of_map;    // the map id
  int map_reward_index = 0;   // 0 the 15-star chest, 1 the 30-star chest
};
BOOST_DESCRIBE_STRUCT(ClaimChestServerStruct, (), (name_of_map, map_reward_index))
