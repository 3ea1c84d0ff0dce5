/*
 * Starts, ends and prices building upgrades. A taken upgrade is recorded twice, as the building's
 * next_upgrade_time and as an entry in world.upgrades under its id; TakeUpgrade writes both and
 * LevelUp clears both. LevelUp runs when the end time has passed or when an upgrade is ended at
 * once. The ids it puts in levelledUp are reported by the next ReadBuildings and then forgotten.
 */
#include "tools/devserver/game/CityUpgrades.h"

#include <cmath>

#include "tools/devserver/game/WorldHandlers.h"

namespace devserver {
namespace {

constexpr std::int64_t kFreeSkipSeconds = 600;

std::optional<CityTime> EndOf(const boost::json::object& building) {
  return ParseWireTime(TextMember(building, "next_upgrade_time"));
}

// A missing or non-numeric level counts as 0, so LevelUp makes it 1.
std::int64_t LevelOf(const boost::json::object& building) {
  const auto* level = building.if_contains("building_level");
  return level != nullptr && level->is_number() ? level->to_number<std::int64_t>() : 0;
}

// The pointer leads into world.buildings and holds only until that array is changed.
boost::json::object* BuildingOfId(WorldState& world, const std::string& id) {
  for (auto& value : world.buildings) {
    if (value.is_object() && TextMember(value.get_object(), "user_building_id") == id) return &value.get_object();
  }
  return nullptr;
}

void LevelUp(WorldState& world, boost::json::object& building) {
  building["building_level"] = LevelOf(building) + 1;
  building["next_upgrade_time"] = "";
  const std::string id = TextMember(building, "user_building_id");
  world.upgrades.erase(id);
  if (TextMember(building, "building_type") == "ATTACK") world.levelledUp.insert(id);
}

}  // namespace

bool UpgradeRuns(const boost::json::object& building, CityTime now) {
  const std::optional<CityTime> end = EndOf(building);
  // An upgrade ending exactly now no longer runs, which matches the end <= now test in
  // EndUpgradesDue.
  return end && *end > now;
}

// Counts by the buildings' own end times, not by the entries in world.upgrades.
int BusyWorkers(const WorldState& world, CityTime now) {
  int busy = 0;
  for (const auto& value : world.buildings) {
    if (value.is_object() && UpgradeRuns(value.get_object(), now)) ++busy;
  }
  return busy;
}

void EndUpgradesDue(WorldState& world, CityTime now) {
  for (auto it = world.upgrades.begin(); it != world.upgrades.end();) {
    // The id is copied because erasing the entry would destroy the key it came from.
    const std::string id = it->first;
    const bool due = it->second.end <= now;
    ++it;  // LevelUp erases the entry
    if (!due) continue;
    if (boost::json::object* building = BuildingOfId(world, id)) {
      LevelUp(world, *building);
    } else {
      // The building is gone, so only the entry is left to remove.
      world.upgrades.erase(id);
    }
  }
}

boost::json::array ReadBuildings(WorldState& world, CityTime now) {
  // Done before the copy, so an upgrade due now shows its new level in this same answer.
  EndUpgradesDue(world, now);
  // is_lvl_up is set on this copy and so does not enter the stored buildings.
  boost::json::array answer = world.buildings;
  for (auto& value : answer) {
    if (!value.is_object()) continue;
    boost::json::object& building = value.get_object();
    if (world.levelledUp.contains(TextMember(building, "user_building_id"))) building["is_lvl_up"] = true;
  }
  world.levelledUp.clear();
  return answer;
}

int TakeUpgrade(WorldState& world, boost::json::object& building, CityTime now) {
  bool firstHeld = false;
  // With no upgrades the worker is 1; with worker 1 taken it is 2; with only worker 2 taken it is
  // 1 again.
  for (const auto& [id, upgrade] : world.upgrades) firstHeld = firstHeld || upgrade.worker == 1;
  // The first team unless one of the upgrades taken holds it.
  const int worker = firstHeld ? 2 : 1;
  const auto* duration = building.if_contains("time_upgrade");
  const std::int64_t seconds = duration != nullptr && duration->is_number() ? duration->to_number<std::int64_t>() : 0;
  // Starts from the whole second: at 10.7 with a duration of 60 the end is 70. A missing duration
  // counts as 0, so the upgrade is due at once.
  const CityTime end = std::chrono::floor<std::chrono::seconds>(now) + std::chrono::seconds(seconds);
  world.upgrades[TextMember(building, "user_building_id")] = TakenUpgrade{end, worker};
  building["next_upgrade_time"] = WireTime(end);
  return worker;
}

void EndUpgradeNow(WorldState& world, boost::json::object& building) { LevelUp(world, building); }

// Rounds down: a divider of 0.5 gives 1800 seconds per unit, so 4000 seconds cost 2 and anything
// under 1800 costs 0.
std::int64_t Worker2Fee(std::int64_t upgradeSeconds, double divider) {
  const std::int64_t secondsPerVyre = std::llround(divider * 3600.0);
  if (secondsPerVyre <= 0 || secondsPerVyre > upgradeSeconds) return 0;
  return upgradeSeconds / secondsPerVyre;
}

// Rounds up: with a divider of 1, 601 seconds cost 1 and 3601 cost 2. Up to 600 seconds are free
// whatever the divider; beyond that, a divider of 0 or less gives no price.
std::optional<std::int64_t> SkipFee(std::int64_t secondsLeft, std::int64_t divider) {
  if (secondsLeft <= kFreeSkipSeconds) return 0;
  if (divider <= 0) return std::nullopt;
  const std::int64_t secondsPerVyre = divider * 3600;
  return (secondsLeft + secondsPerVyre - 1) / secondsPerVyre;
}

std::int64_t SecondsLeft(const boost::json::object& building, CityTime now) {
  const std::optional<CityTime> end = EndOf(building);
  if (!end) return 0;
  // Floors now as TakeUpgrade does: an end of 70 seen at 10.7 leaves 60, where the plain
  // difference of 59.3 would be cut to 59. A past end gives a negative count, which SkipFee treats
  // as free.
  return std::chrono::duration_cast<std::chrono::seconds>(*end - std::chrono::floor<std::chrono::seconds>(now)).count();
}

}  // namespace devserver
