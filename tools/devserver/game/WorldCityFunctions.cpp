// Handlers of the city functions: the player's buildings and the four resource totals
// change with each collection, spend and leader choice; upgrades end on the server's clock.
#include <cctype>
#include <charconv>
#include <map>

#include "tools/devserver/CallContext.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/CityUpgrades.h"
#include "tools/devserver/game/WorldHandlers.h"

namespace devserver {
namespace {

// Reads a number held as a JSON number or as text. An absent member, another type or text that
// does not start with a number gives 0, because from_chars leaves value at its initial 0.0 on
// failure. "250" gives 250.
double NumberMember(const boost::json::object& object, std::string_view key) {
  const auto* member = object.if_contains(key);
  if (member == nullptr) return 0.0;
  if (member->is_number()) return member->to_number<double>();
  if (member->is_string()) {  // "available_resource" travels as a text
    double value = 0.0;
    const std::string_view text = member->get_string();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  return 0.0;
}

// Expected refusals travel as a normal reply with status false and null data, so the handlers here
// return them and do not throw. A total passed as data is copied into the reply, leaving the
// world's own object untouched.
std::string Envelope(bool status, std::string_view message, boost::json::value data) {
  boost::json::object reply;
  reply["status"] = status;
  reply["message"] = message;
  reply["data"] = std::move(data);
  return boost::json::serialize(reply);
}

// Returns the first match as a pointer into world.buildings, so a caller can edit the building in
// place. The pointer is good only until the array grows or loses an element; look the building up
// again after AddBuilding.
boost::json::object* FindBuilding(WorldState& world, std::string_view key, const std::string& value) {
  for (auto& building : world.buildings) {
    if (building.is_object() && TextMember(building.get_object(), key) == value)
      return &building.get_object();
  }
  return nullptr;
}

// The row of the static table for a building code; empty when there is none.
boost::json::object TableRow(const WorldStore& store, const std::string& code) {
  // Fixture takes no lock, so this lookup can run inside WorldStore::With, as it does in
  // SpendResource. Calling With from there would lock the same non-recursive mutex twice.
  const boost::json::value table = store.Fixture("get_building_info");
  if (!table.is_object()) return {};
  const auto* rows = table.get_object().if_contains("data");
  if (rows == nullptr || !rows->is_array()) return {};
  // The first row with the code wins. It is returned by value because the parsed table is local
  // and ends with this call.
  for (const auto& row : rows->get_array()) {
    if (row.is_object() && TextMember(row.get_object(), "building_code") == code) return row.get_object();
  }
  return {};
}

// Takes the costs from the totals; false, with nothing taken, when one is short.
bool Pay(WorldState& world, const boost::json::object& costs, const char* pattern) {
  // Two passes keep the payment whole: the first reads and checks all four costs, the second
  // subtracts. With 500 gold and 20 iron against costs of 100 and 50, the check fails at iron and
  // the gold stays 500.
  std::map<std::string, double> due;
  for (const char* resource : {"gold", "iron", "wood", "vyre"}) {
    // The resource name replaces the star: "next_*_cost_upgrade" becomes "next_gold_cost_upgrade".
    // A pattern must contain a star, since replace throws when find returns npos. A cost member
    // that is absent counts as 0.
    std::string key(pattern);
    key.replace(key.find('*'), 1, resource);
    due[resource] = NumberMember(costs, key);
    if (NumberMember(world.resources, resource) < due[resource]) return false;
  }
  for (const auto& [resource, amount] : due)
    world.resources[resource] = NumberMember(world.resources, resource) - amount;
  return true;
}

// Moves what one building has stored into the matching total and empties the building, all under
// the store's lock, so two calls cannot collect the same amount. The reply carries the four new
// totals.
std::optional<std::string> CollectResource(WorldStore& store, const CallContext& call) {
  const std::string id = TextMember(PayloadObject(call), "user_building_id");
  return store.With(call.userId, [&](WorldState& world) -> std::optional<std::string> {
    boost::json::object* building = FindBuilding(world, "user_building_id", id);
    if (building == nullptr) return Envelope(false, "building not found", nullptr);
    const std::string type = TextMember(*building, "building_type");
    const char* resource = type == "RESOURCE_GOLD"   ? "gold"
                           : type == "RESOURCE_IRON" ? "iron"
                           : type == "RESOURCE_WOOD" ? "wood"
                           : type == "ATTACK"        ? "vyre"
                                                     : nullptr;
    // Building types outside the four above have no total to add to, so they are refused before
    // anything changes.
    if (resource == nullptr) return Envelope(false, "nothing to collect", nullptr);
    // An ATTACK building stores its Vyre as a number, the others store their amount as text. The
    // reset below keeps each form, so the building is still answered in the shape it had.
    const char* field = type == "ATTACK" ? "available_vyre" : "available_resource";
    // The amount must be added before the field is cleared. A total of 100 gold and a stored "250"
    // give 350, and a second collection straight after adds 0.
    world.resources[resource] = NumberMember(world.resources, resource) + NumberMember(*building, field);
    if (type == "ATTACK") {
      (*building)[field] = 0.0;
    } else {
      (*building)[field] = "0";
    }
    return Envelope(true, "Collected", world.resources);
  });
}

// Takes `vyre` from the Vyre total; false, with nothing taken, when it holds less.
bool PayVyre(WorldState& world, double vyre) {
  // A total equal to the price is enough: 40 Vyre pays a fee of 40 and leaves 0.
  if (NumberMember(world.resources, "vyre") < vyre) return false;
  world.resources["vyre"] = NumberMember(world.resources, "vyre") - vyre;
  return true;
}

// The player's new building of a code the table lists and the player has none of: a copy of
// a building of the same type with the code's name, at level 1, nothing stored, no leader.
boost::json::object* AddBuilding(WorldState& world, const boost::json::object& row, const std::string& code) {
  const std::string type = TextMember(row, "building_type");
  boost::json::object* model = FindBuilding(world, "building_type", type);
  if (model == nullptr) return nullptr;
  // A full copy, so members not overwritten below keep the model's values. It also frees the code
  // from the model pointer, which push_back may invalidate.
  boost::json::object building = *model;
  std::string name = code;  // "WATER_TEMPLE" -> "Water Temple"
  // The look back reads code, not name, because the underscore at that place in name has already
  // become a space. Letters after an underscore keep their case and the rest are lowered.
  for (std::size_t i = 0; i < name.size(); ++i) {
    name[i] = name[i] == '_' ? ' '
              : (i == 0 || code[i - 1] == '_') ? name[i]
                                               : static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  std::string lower = code;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The ids are derived from the code, so "WATER_TEMPLE" gives "ub-water_temple". They stay
  // distinct among made buildings because SpendResource calls this only when the player has none
  // of that code.
  building["building_code"] = code;
  building["building_name"] = name;
  building["building_id"] = "b-" + lower;
  building["user_building_id"] = "ub-" + lower;
  building["id"] = "ub-row-" + lower;
  building["description"] = TextMember(row, "description");
  // The first word of the name is used: "Water Temple" gives "Water Fury". A name without a space
  // is used whole, as find then returns npos.
  if (type == "ATTACK") building["upgrade_attack_name"] = name.substr(0, name.find(' ')) + " Fury";
  building["building_level"] = 1;
  building["building_exp"] = 0;
  building["next_upgrade_time"] = "";
  building["is_lvl_up"] = false;
  building["user_dragon_id"] = "";
  building["available_vyre"] = 0.0;
  if (type != "ATTACK") building["available_resource"] = "0";
  world.buildings.push_back(std::move(building));
  return &world.buildings.back().get_object();
}

// ACTIVE activates the building of a code for its activation costs (making it when the player
// has none); UPGRADE and LVLUP start an upgrade for its costs on a free worker team, the
// second team for its Vyre fee; TIMESKIP finishes the running upgrade at once for its fee.
std::optional<std::string> SpendResource(WorldStore& store, const CallContext& call) {
  const boost::json::object request = PayloadObject(call);
  const std::string action = TextMember(request, "action");
  const std::string code = TextMember(request, "building_code");
  // Read once, so every check and change in this call is judged at the same moment.
  const CityTime now = store.Now();
  return store.With(call.userId, [&](WorldState& world) -> std::optional<std::string> {
    // Runs before the building lookup and the worker count, so neither is taken from the state
    // before due upgrades are handled.
    EndUpgradesDue(world, now);
    boost::json::object* building =
        action == "ACTIVE" ? FindBuilding(world, "building_code", code)
                           : FindBuilding(world, "user_building_id", TextMember(request, "user_building_id"));
    // An existing building supplies its own code, so UPGRADE, LVLUP and TIMESKIP need only
    // user_building_id in the request. The requested code matters when no building was found.
    const boost::json::object row =
        TableRow(store, building != nullptr ? TextMember(*building, "building_code") : code);
    if (building == nullptr && action == "ACTIVE" && !row.empty()) {
      // Only checked here: a new building is made once its costs are paid.
      if (!Pay(world, row, "*_cost_active")) return Envelope(false, "not enough resources", nullptr);
      if (AddBuilding(world, row, code) == nullptr) return Envelope(false, "building not found", nullptr);
      return Envelope(true, "Spent", world.resources);
    }
    if (building == nullptr) return Envelope(false, "building not found", nullptr);
    if (action == "ACTIVE") {
      if (!Pay(world, row, "*_cost_active")) return Envelope(false, "not enough resources", nullptr);
      (*building)["status"] = "ACTIVE";
    } else if (action == "UPGRADE" || action == "LVLUP") {
      if (UpgradeRuns(*building, now)) return Envelope(false, "an upgrade is already running", nullptr);
      // No busy team means no fee, one busy team means the second is hired for the Vyre fee, and
      // two mean a refusal before any cost is taken.
      const int busy = BusyWorkers(world, now);
      if (busy >= 2) return Envelope(false, "both worker teams are busy", nullptr);
      const std::int64_t fee =
          busy == 1 ? Worker2Fee(static_cast<std::int64_t>(NumberMember(*building, "time_upgrade")),
                                 NumberMember(row, "builder_2_fee_divier"))
                    : 0;
      // The costs and the worker-2 fee together, or nothing.
      boost::json::object due = *building;
      // Only the copy is changed, so the building's own price stays as it was. An upgrade costing
      // 30 Vyre with a fee of 20 needs 50; a player holding 40 pays nothing and no upgrade starts.
      due["next_vyre_cost_upgrade"] = NumberMember(*building, "next_vyre_cost_upgrade") + static_cast<double>(fee);
      if (!Pay(world, due, "next_*_cost_upgrade")) return Envelope(false, "not enough resources", nullptr);
      TakeUpgrade(world, *building, now);
    } else if (action == "TIMESKIP") {
      if (!UpgradeRuns(*building, now)) return Envelope(false, "no upgrade is running", nullptr);
      const std::optional<std::int64_t> fee = SkipFee(
          SecondsLeft(*building, now), static_cast<std::int64_t>(NumberMember(row, "time_skip_fee_divier")));
      // Tests whether a fee exists, not whether it is above zero: a fee of 0 passes here and
      // PayVyre then takes nothing.
      if (!fee) return Envelope(false, "this upgrade cannot be skipped", nullptr);
      // Payment comes before EndUpgradeNow, so a player short of Vyre keeps the upgrade running.
      if (!PayVyre(world, static_cast<double>(*fee))) return Envelope(false, "not enough vyre", nullptr);
      EndUpgradeNow(world, *building);
    } else {
      return Envelope(false, "unknown action", nullptr);
    }
    return Envelope(true, "Spent", world.resources);
  });
}

// Stores the chosen dragon on an ATTACK building, the one type that takes a leader. A building of
// another type gets the same refusal as an unknown id.
std::optional<std::string> ChooseLeader(WorldStore& store, const CallContext& call) {
  const boost::json::object request = PayloadObject(call);
  const std::string buildingId = TextMember(request, "user_building_id");
  const std::string dragonId = TextMember(request, "user_dragon_id");
  return store.With(call.userId, [&](WorldState& world) -> std::optional<std::string> {
    boost::json::object* building = FindBuilding(world, "user_building_id", buildingId);
    if (building == nullptr || TextMember(*building, "building_type") != "ATTACK") {
      return Envelope(false, "building not found", nullptr);
    }
    (*building)["user_dragon_id"] = dragonId;
    return Envelope(true, "Leader chosen",
                    boost::json::object{{"user_building_id", buildingId}, {"user_dragon_id", dragonId}});
  });
}

}  // namespace

void RegisterCityWorldFunctions(DevServer& server, const std::shared_ptr<WorldStore>& store) {
  // Each registered function captures its own copy of the shared pointer, which keeps the store
  // alive after this registration returns. The reference capture of bind itself is used only
  // during the calls below.
  auto bind = [&](const char* id, std::optional<std::string> (*handler)(WorldStore&, const CallContext&)) {
    server.RegisterFunction(id, [store, handler](const CallContext& call) { return handler(*store, call); });
  };
  server.RegisterFunction("get_user_building_info", [store](const CallContext& call) {
    const CityTime now = store->Now();
    return store->With(call.userId, [now](WorldState& world) {
      return std::optional<std::string>(Envelope(true, "", ReadBuildings(world, now)));
    });
  });
  bind("collect_user_resource", &CollectResource);
  bind("spend_user_resource", &SpendResource);
  bind("choose_dragon_leader", &ChooseLeader);
}

}  // namespace devserver
