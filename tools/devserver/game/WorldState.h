#pragma once
// WorldState: what the dev server keeps of one player's world so that a later call sees
// what an earlier one changed: the inventory, the online gifts, the arena teams and
// refreshes, the claimed map chests, the city's buildings, resource totals and the upgrades
// the server took. A world is made from the fixture replies on the player's first call;
// WorldStore holds one per user, and the server's clock.
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace devserver {

using WorldClock = std::function<std::chrono::system_clock::time_point()>;

// An upgrade the server took and that has not ended: its end, to the second, and the worker
// team (1 or 2) it holds until then.
struct TakenUpgrade {
  std::chrono::system_clock::time_point end;
  int worker = 1;
};

struct WorldState {
  boost::json::object inventory;     // as "get_user_inventory" answers it
  boost::json::array gifts;          // as "get_user_online_gifts" answers it
  boost::json::object pvpFormation;  // {"defense_team": [...], "attack_team": [...]}
  std::int64_t arenaRefreshes = 0;   // opponent refreshes left today
  std::set<std::pair<std::string, std::int64_t>> claimedChests;  // (map id, chest index)
  boost::json::array buildings;                                  // the "data" of "get_user_building_info"
  boost::json::object resources;  // {"gold", "iron", "wood", "vyre"} as numbers
  std::map<std::string, TakenUpgrade> upgrades;  // by user building id
  std::set<std::string> levelledUp;  // temples (user building ids) whose upgrade ended since the last read
};

class WorldStore {
 public:
  // An empty clock is the system clock.
  explicit WorldStore(std::filesystem::path fixtures, WorldClock clock = {})
      : fixtures_(std::move(fixtures)),
        clock_(clock ? std::move(clock) : WorldClock([] { return std::chrono::system_clock::now(); })) {}

  // The server's now (DevServer::clock).
  std::chrono::system_clock::time_point Now() const { return clock_(); }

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
  const WorldClock clock_;
  std::mutex mutex_;
  std::map<std::string, WorldState> worlds_;
};

// A time as the backend writes it, to the second: "2026-12-26T10:00:00.000Z".
std::string WireTime(std::chrono::system_clock::time_point time);
// A text of that form read back (a fraction of a second is dropped); none for any other text.
std::optional<std::chrono::system_clock::time_point> ParseWireTime(std::string_view text);

}  // namespace devserver
