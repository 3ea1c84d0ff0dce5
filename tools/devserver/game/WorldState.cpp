/*
 * Builds a player's starting world from fixture replies and converts times to and from their wire
 * text. WorldStore::With calls MakeWorld under its lock on a user's first call, and a fixture part
 * that is missing or of the wrong shape becomes empty or zero instead of failing the call. The two
 * time functions use no store state and work in UTC.
 */
#include "tools/devserver/game/WorldState.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "tools/devserver/FixtureFiles.h"

namespace devserver {
namespace {

boost::json::object AsObject(const boost::json::value& value) {
  return value.is_object() ? value.get_object() : boost::json::object();
}

boost::json::array AsArray(const boost::json::value& value) {
  return value.is_array() ? value.get_array() : boost::json::array();
}

boost::json::array Team(std::initializer_list<const char*> slots) {
  boost::json::array team;
  for (const char* slot : slots) team.emplace_back(slot);
  return team;
}

}  // namespace

boost::json::value WorldStore::Fixture(const std::string& functionId) const {
  const std::optional<std::string> text = ReadFixture(fixtures_, functionId);
  if (!text) return nullptr;
  // Parsing with an error code turns malformed JSON into null below; the overload without one
  // would throw.
  boost::system::error_code error;
  boost::json::value parsed = boost::json::parse(*text, error);
  return error ? boost::json::value(nullptr) : parsed;
}

WorldState WorldStore::MakeWorld() const {
  WorldState world;
  world.inventory = AsObject(Fixture("get_user_inventory"));
  world.gifts = AsArray(Fixture("get_user_online_gifts"));
  // The arena teams of the player's dragons in the campaign fixture.
  world.pvpFormation["defense_team"] = Team({"", "d-1002", "", "", "d-1001", "", "", "d-1003", ""});
  world.pvpFormation["attack_team"] = Team({"d-1001", "", "", "d-1002", "", "", "d-1003", "", ""});
  const boost::json::object refresh = AsObject(Fixture("get_arena_number_of_refresh"));
  if (const auto* data = refresh.if_contains("data"); data && data->is_object()) {
    // A count that is not a signed integer leaves arenaRefreshes at its default of 0.
    if (const auto* count = data->get_object().if_contains("numberOfRefresh"); count && count->is_int64()) {
      world.arenaRefreshes = count->get_int64();
    }
  }
  const boost::json::object buildings = AsObject(Fixture("get_user_building_info"));
  if (const auto* data = buildings.if_contains("data")) world.buildings = AsArray(*data);
  const boost::json::object user = AsObject(Fixture("get_user_info"));
  for (const char* resource : {"gold", "iron", "wood", "vyre"}) {
    const auto* amount = user.if_contains(resource);
    // All four totals are set here, whatever the fixture holds, and integers and fractions alike
    // become doubles.
    world.resources[resource] = amount && amount->is_number() ? amount->to_number<double>() : 0.0;
  }
  return world;
}

std::string WireTime(std::chrono::system_clock::time_point time) {
  // Floor drops the fraction explicitly, since to_time_t may round or truncate: 10:00:00.900 is
  // written as 10:00:00.
  const std::time_t at = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
  return text;
}

}  // namespace devserver

namespace devserver {

std::optional<std::chrono::system_clock::time_point> ParseWireTime(std::string_view text) {
  std::tm utc{};
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string copy(text.substr(0, 40));
  int read = 0;
  // %n stores the characters read and is not counted among the six fields. Requiring 19 refuses
  // short forms such as "2026-1-2T3:04:05", and makes the substr(19) below valid.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour,
                  &utc.tm_min, &utc.tm_sec, &read) != 6 ||
      read != 19) {
    return std::nullopt;
  }
  // What may follow: a fraction of a second, then "Z".
  std::string_view tail = std::string_view(copy).substr(19);
  if (!tail.empty() && tail.front() == '.') {
    tail.remove_prefix(1);
    while (!tail.empty() && tail.front() >= '0' && tail.front() <= '9') tail.remove_prefix(1);
  }
  // The "Z" is required, so a text with no zone or with an offset such as "+02:00" is refused.
  if (tail != "Z") return std::nullopt;
  // tm counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11. timegm then reads
  // the fields as UTC, whatever the machine's time zone.
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  return std::chrono::system_clock::from_time_t(timegm(&utc));
}

}  // namespace devserver
