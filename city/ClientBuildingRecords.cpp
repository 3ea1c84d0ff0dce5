/*
 * Copies one server record into a newly made client record. Each of the three converters creates
 * its kind, has FillCommonPart set the shared base fields, then adds its own. Dates go through
 * RequireDateTime, whose exception leaves the converter before it returns, so the caller gets
 * either a complete record or none. Choosing the converter that suits the record is up to the
 * caller.
 */
#include "city/ClientBuildingRecords.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "backend/records/WireDateTime.h"

namespace QV::Building {
namespace {

// The key serves only the message; for building 42 with the text "soon" it reads: building 42:
// "next_spawn_time" is no date and time: "soon".
engine::LocalDateTime RequireDateTime(const UserBuildingFromServer& from, const char* key,
                                      const std::string& text) {
  const std::optional<WireClock::time_point> time = ParseWireDateTime(text);
  if (!time) {
    throw std::invalid_argument(std::string("building ") + from.user_building_id + ": \"" + key +
                                "\" is no date and time: \"" + text + "\"");
  }
  return engine::LocalDateTime::FromTimePoint(*time);
}

// The type is a parameter because only the resource converter takes it from the server's record;
// the other two pass a fixed one.
void FillCommonPart(ClientUserBuildingData& to, const UserBuildingFromServer& from, BuildingType type) {
  to.UserId = from.user_id;
  to.UserBuildingId = from.user_building_id;
  to.BuildingId = from.building_id;
  to.BuildingCode = from.building_code;
  to.BuildingName = from.building_name;
  to.BuildingType = type;
  to.BuildingLevel = from.building_level;
  to.Status = from.status;
  to.Id = from.id;
  to.TimeUpgrade = from.time_upgrade;
  to.NextGoldCostUpgrade = from.next_gold_cost_upgrade;
  to.NextIronCostUpgrade = from.next_iron_cost_upgrade;
  to.NextWoodCostUpgrade = from.next_wood_cost_upgrade;
  to.NextVyreCostUpgrade = static_cast<float>(from.next_vyre_cost_upgrade);
  to.IsLevelUp = from.is_lvl_up;
  // Empty text is a normal case and leaves NextUpgradeTime without a value, which readers take as
  // no upgrade running. Text that is present must parse.
  if (!from.next_upgrade_time.empty()) {
    to.NextUpgradeTime = RequireDateTime(from, "next_upgrade_time", from.next_upgrade_time);
  }
}

}  // namespace

std::shared_ptr<ResourceUserBuildingData> ToResourceUserBuildingData(const UserBuildingFromServer& from) {
  auto to = std::make_shared<ResourceUserBuildingData>();
  FillCommonPart(*to, from, from.building_type);
  to->AvailableResource = from.AvailableResource();
  to->ResourceMaxCap = from.resource_maxcap;
  to->CurrentLevelResource = from.current_level_resource;
  // Has no test for empty text, unlike next_upgrade_time: a resource building must come with a
  // spawn time, or the conversion throws.
  to->NextSpawnTime = RequireDateTime(from, "next_spawn_time", from.next_spawn_time);
  to->ProductivityRate = static_cast<float>(from.productivity_rate);
  to->NextResourceMaxCap = from.next_resource_maxcap;
  to->NextProductivityRate = from.next_productivity_rate;
  return to;
}

std::shared_ptr<StorageUserBuildingData> ToStorageUserBuildingData(const UserBuildingFromServer& from) {
  auto to = std::make_shared<StorageUserBuildingData>();
  // Fixed to WAREHOUSE whatever building_type the server sent.
  FillCommonPart(*to, from, BuildingType::WAREHOUSE);
  to->StoreMaxCapGold = from.store_maxcap_gold;
  to->StoreMaxCapIron = from.store_maxcap_iron;
  to->StoreMaxCapWood = from.store_maxcap_wood;
  to->NextStoreMaxCapGold = from.next_store_maxcap_gold;
  to->NextStoreMaxCapIron = from.next_store_maxcap_iron;
  to->NextStoreMaxCapWood = from.next_store_maxcap_wood;
  return to;
}

std::shared_ptr<ElementalUserBuildingData> ToElementalUserBuildingData(const UserBuildingFromServer& from) {
  auto to = std::make_shared<ElementalUserBuildingData>();
  // Elemental buildings are all typed ATTACK on the client; building_class is carried over
  // separately below.
  FillCommonPart(*to, from, BuildingType::ATTACK);
  to->BuildingClass = from.building_class;
  to->AvailableVyre = from.available_vyre;
  to->CurrentLevelVyre = from.current_level_vyre;
  to->VyreTokenMaxCap = static_cast<float>(from.vyre_token_maxcap);
  to->NextVyreMaxCap = from.next_vyre_maxcap;
  to->BuildingExp = from.building_exp;
  to->MaxExp = from.max_exp;
  to->ExpGetUpgrade = from.exp_get_upgrade;
  to->AttBonus = from.attack_bonus;
  to->VyreProductivity = from.vyre_productivity;
  to->NextVyreProductivity = from.next_vyre_productivity;
  to->UpgradeAttackName = from.upgrade_attack_name;
  to->UserDragonId = from.user_dragon_id;
  to->NextSpawnTime = RequireDateTime(from, "next_spawn_time", from.next_spawn_time);
  return to;
}

}  // namespace QV::Building
