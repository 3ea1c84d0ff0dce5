#pragma once
// WorldState: what the dev server keeps of one player's world so that a later call sees
// what an earlier one changed: the inventory, the online gifts, the arena teams and
// refreshes, the claimed map chests, the city's buildings and resource totals. A world is
// made from the fixture replies on the player's first call; WorldStore holds one per user.
#include <boost/json.hpp>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace devserver {

struct WorldState {
  boost::json::object inventory;     // as "get_user_inventory" answers it
  boost::json::array gifts;          // as "get_user_online_gifts" answers it
  boost::json::object pvpFormation;  // {"defense_team": [...], "attack_team": [...]}
  std::int64_t arenaRefreshes = 0;   // opponent refreshes left today
  std::set<std::pair<std::string, std::int64_t>> claimedChests;  // (map id, chest index)
  boost::json::array buildings;                                  // the "data" of "get_user_building_info"
  boost::json::object resources;  // {"gold", "iron", "wood", "vyre"} as numbers
};

class WorldStore {
 public:
  explicit WorldStore(std::filesystem::path fixtures) : fixtures_(std::move(fixtures)) {}

  // Runs change(world) on the user's world, made on first use, with the store locked.
  template <class Change>
  auto With(const std::string& userId, Change&& change) {
    std::lock_guard lock(mutex_);
    auto it = worlds_.find(userId);
    if (it == worlds_.end()) it = worlds_.emplace(userId, MakeWorld()).first;
    return change(it->second);
  }

  // The fixture reply of a function parsed; null when there is none or it is no JSON.
  boost::json::value Fixture(const std::string& functionId) const;

 private:
  WorldState MakeWorld() const;

  const std::filesystem::path fixtures_;
  std::mutex mutex_;
  std::map<std::string, WorldState> worlds_;
};

// The time `later` from now as the backend writes it: "2026-12-26T10:00:00.000Z".
std::string WireTimeFromNow(std::int64_t laterSeconds = 0);

}  // namespace devserver
