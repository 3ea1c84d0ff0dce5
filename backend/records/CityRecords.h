#pragma once
// The city's wire records, all read and written with the general serializer
// (json::Deserialize / json::Serialize). Numbers the server sends as texts are read
// leniently; "building_type" must name a BuildingType member or the read fails.
#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "backend/records/CityEnums.h"
#include "backend/records/WireDateTime.h"
#include "platform/json/FieldOptions.h"

namespace QV::Building {

// One of the player's buildings, an element of the "get_user_building_info" list.
struct UserBuildingFromServer {
  std::string building_id;
  std::optional<std::int32_t> available_resource;  // a number in a text; absent or null is 0
  std::int32_t store_maxcap_iron = 0;
  std::int32_t resource_maxcap = 0;
  std::string create_at;
  float next_vyre_output = 0.0f;
  BuildingType building_type = BuildingType::ATTACK;
  float vyre_productivity = 0.0f;
  std::int32_t next_gold_cost_upgrade = 0;
  std::int32_t time_upgrade = 0;  // seconds; 0 at the top level
  std::int32_t attack_bonus_level = 0;
  std::int32_t attack_bonus = 0;
  std::int32_t store_maxcap_wood = 0;
  std::string upgrade_attack_name;
  std::string description;
  std::int32_t next_vyre_cost_upgrade = 0;
  std::int32_t next_resource_maxcap = 0;
  std::int32_t next_wood_cost_upgrade = 0;
  std::string id;
  std::string user_building_id;
  std::int32_t vyre_token_maxcap = 0;
  std::string status;
  float current_level_vyre = 0.0f;
  std::string building_code;
  std::int32_t next_store_maxcap_gold = 0;
  std::int32_t building_level = 0;
  std::int32_t current_level_resource = 0;
  std::string building_class;
  std::int32_t next_store_maxcap_wood = 0;
  std::int32_t next_iron_cost_upgrade = 0;
  std::string user_id;
  std::int32_t building_exp = 0;
  std::string next_upgrade_time;  // end of the running upgrade; empty when none runs
  float available_vyre = 0.0f;
  std::string building_name;
  std::int32_t next_vyre_maxcap = 0;
  std::int32_t productivity_rate = 0;
  std::string next_spawn_time;
  std::int32_t store_maxcap_gold = 0;
  std::string update_at;
  std::int32_t max_exp = 0;
  float next_vyre_productivity = 0.0f;
  std::int32_t next_store_maxcap_iron = 0;
  std::int32_t next_productivity_rate = 0;
  std::int32_t exp_get_upgrade = 0;
  bool is_lvl_up = false;
  std::string user_dragon_id;  // the leader dragon

  std::int32_t AvailableResource() const { return available_resource.value_or(0); }
  bool IsUpgradeRunning() const { return !next_upgrade_time.empty(); }
  // The end of the running upgrade; none when none runs or the text is unreadable.
  std::optional<WireClock::time_point> UpgradeEnd() const { return ParseWireDateTime(next_upgrade_time); }

  bool operator==(const UserBuildingFromServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(UserBuildingFromServer, (),
                      (building_id, available_resource, store_maxcap_iron, resource_maxcap, create_at,
                       next_vyre_output, building_type, vyre_productivity, next_gold_cost_upgrade, time_upgrade,
                       attack_bonus_level, attack_bonus, store_maxcap_wood, upgrade_attack_name, description,
                       next_vyre_cost_upgrade, next_resource_maxcap, next_wood_cost_upgrade, id, user_building_id,
                       vyre_token_maxcap, status, current_level_vyre, building_code, next_store_maxcap_gold,
                       building_level, current_level_resource, building_class, next_store_maxcap_wood,
                       next_iron_cost_upgrade, user_id, building_exp, next_upgrade_time, available_vyre,
                       building_name, next_vyre_maxcap, productivity_rate, next_spawn_time, store_maxcap_gold,
                       update_at, max_exp, next_vyre_productivity, next_store_maxcap_iron, next_productivity_rate,
                       exp_get_upgrade, is_lvl_up, user_dragon_id))
QV_JSON_FIELDS(UserBuildingFromServer, QV_JSON_LENIENT(available_resource), QV_JSON_ENUM_BY_NAME(building_type))

// One row of the static building table, an element of the "get_building_info" list.
struct BuildingInfoServer {
  std::string description;
  BuildingType building_type = BuildingType::ATTACK;
  std::string building_code;
  std::int32_t vyre_cost_active = 0;
  std::int32_t gold_cost_active = 0;
  std::int32_t iron_cost_active = 0;
  std::int32_t wood_cost_active = 0;
  std::int32_t time_skip_fee_divier = 0;  // hours of upgrade one Vyre skips; sent as a text
  float builder_2_fee_divier = 0.0f;      // hours one Vyre buys on worker team 2; sent as a text
  std::int32_t spawn_resource_hour = 0;
  std::int32_t spawn_vyre_hour = 0;

  bool operator==(const BuildingInfoServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(BuildingInfoServer, (),
                      (description, building_type, building_code, vyre_cost_active, gold_cost_active,
                       iron_cost_active, wood_cost_active, time_skip_fee_divier, builder_2_fee_divier,
                       spawn_resource_hour, spawn_vyre_hour))
QV_JSON_FIELDS(BuildingInfoServer, QV_JSON_ENUM_BY_NAME(building_type), QV_JSON_LENIENT(time_skip_fee_divier),
               QV_JSON_LENIENT(builder_2_fee_divier))

// The player's four totals after a spend or a harvest.
struct UserResourceFromServer {
  float gold = 0.0f;
  float iron = 0.0f;
  float wood = 0.0f;
  float vyre = 0.0f;

  bool operator==(const UserResourceFromServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(UserResourceFromServer, (), (gold, iron, wood, vyre))

// Payload of "spend_user_resource" for every action but ACTIVE; a missing text is null.
struct SpendUserResourceServer {
  SpendAction action = SpendAction::LVLUP;
  std::optional<std::string> user_building_id;
  std::optional<std::string> building_code;

  bool operator==(const SpendUserResourceServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(SpendUserResourceServer, (), (action, user_building_id, building_code))
QV_JSON_FIELDS(SpendUserResourceServer, QV_JSON_ENUM_BY_NAME(action))

// Payload of "choose_dragon_leader".
struct ChooseDragonLeaderSend {
  std::string user_dragon_id;
  std::string user_building_id;

  bool operator==(const ChooseDragonLeaderSend&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChooseDragonLeaderSend, (), (user_dragon_id, user_building_id))

// The payload text of "spend_user_resource". ACTIVE has the server's own fixed form, which
// carries the code alone (a missing one as ""); the other actions send the record above.
std::string SpendPayload(SpendAction action, std::optional<std::string> userBuildingId,
                         std::optional<std::string> buildingCode);

// The payload text of "collect_user_resource": {"user_building_id":"<id>"}.
std::string CollectPayload(const std::string& userBuildingId);

}  // namespace QV::Building
