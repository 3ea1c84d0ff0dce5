#include "tools/devserver/game/WorldState.h"

#include <chrono>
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
    if (const auto* count = data->get_object().if_contains("numberOfRefresh"); count && count->is_int64()) {
      world.arenaRefreshes = count->get_int64();
    }
  }
  const boost::json::object buildings = AsObject(Fixture("get_user_building_info"));
  if (const auto* data = buildings.if_contains("data")) world.buildings = AsArray(*data);
  const boost::json::object user = AsObject(Fixture("get_user_info"));
  for (const char* resource : {"gold", "iron", "wood", "vyre"}) {
    const auto* amount = user.if_contains(resource);
    world.resources[resource] = amount && amount->is_number() ? amount->to_number<double>() : 0.0;
  }
  return world;
}

std::string WireTimeFromNow(std::int64_t laterSeconds) {
  const std::time_t at =
      std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) + laterSeconds;
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc);
  return text;
}

}  // namespace devserver
