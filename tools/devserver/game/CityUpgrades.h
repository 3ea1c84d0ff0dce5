#pragma once
// The city's upgrade timers on one player's world. An upgrade the server takes holds a worker
// team until its end (now + the record's "time_upgrade"), which "next_upgrade_time" shows;
// once the server's clock reaches it, the building is one level up and the team free. The
// fixture's own end times are only read: one that lies ahead keeps a team busy, one that is
// past is no upgrade, and neither levels anything up.
#include <boost/json.hpp>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/devserver/game/WorldState.h"

namespace devserver {

using CityTime = std::chrono::system_clock::time_point;

// Whether the building's end of upgrade lies after now.
bool UpgradeRuns(const boost::json::object& building, CityTime now);
// How many of the player's buildings upgrade now: the worker teams busy (the client counts
// them the same way).
int BusyWorkers(const WorldState& world, CityTime now);

// Ends every taken upgrade whose end is now or past: the building one level up, its end
// cleared, its team free; a temple is flagged "is_lvl_up" for the next read.
void EndUpgradesDue(WorldState& world, CityTime now);
// The buildings as "get_user_building_info" answers them now; a temple's flag set by an
// ended upgrade is answered once.
boost::json::array ReadBuildings(WorldState& world, CityTime now);

// Records an upgrade taken now on the building and answers the worker team it holds.
int TakeUpgrade(WorldState& world, boost::json::object& building, CityTime now);
// Ends the building's running upgrade at once.
void EndUpgradeNow(WorldState& world, boost::json::object& building);

// The Vyre the second worker team costs for an upgrade of that duration, as the upgrade popup
// asks it: whole hours-per-Vyre of "builder_2_fee_divier" (a text holding a number) in the
// duration, counted in whole seconds; 0 when the divider is 0 or below or buys more than the
// upgrade lasts.
std::int64_t Worker2Fee(std::int64_t upgradeSeconds, double divider);
// The Vyre a skip costs with that much left, as the skip popup asks it: free for 600 s or
// less, else one Vyre per "time_skip_fee_divier" hours, rounded up; none (refused) for a
// divider of 0 or below.
std::optional<std::int64_t> SkipFee(std::int64_t secondsLeft, std::int64_t divider);
// Whole seconds from now to the building's end of upgrade (0 when it has none).
std::int64_t SecondsLeft(const boost::json::object& building, CityTime now);

}  // namespace devserver
