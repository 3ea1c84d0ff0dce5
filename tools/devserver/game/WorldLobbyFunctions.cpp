// Handlers of the inventory, online-gift, find-user, campaign-chest and arena functions
// whose replies change with what the player does.
#include <algorithm>
#include <cctype>
#include <memory>

#include "tools/devserver/CallContext.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/game/PlayerProgress.h"
#include "tools/devserver/game/WorldHandlers.h"

namespace devserver {
namespace {

constexpr std::int64_t kClaimed = 0;
constexpr std::int64_t kProgressing = 1;
constexpr std::int64_t kWaiting = 2;

std::int64_t IntMember(const boost::json::object& object, std::string_view key, std::int64_t fallback = 0) {
  const auto* member = object.if_contains(key);
  return member && member->is_int64() ? member->get_int64() : fallback;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Puts what an opened chest made into the player's inventory: a body part (metadata an
// object) joins the body parts; any other item adds its amount to the row of its type, or
// becomes a new row whose metadata carries the made value, as the inventory's rows do.
void AddMadeItems(boost::json::object& inventory, const boost::json::value& made) {
  const auto* envelope = made.if_object();
  const auto* items = envelope ? envelope->if_contains("data") : nullptr;
  if (items == nullptr || !items->is_array()) return;
  for (const boost::json::value& value : items->get_array()) {
    if (!value.is_object()) continue;
    boost::json::object item = value.get_object();
    const auto* data = item.if_contains("data");
    if (data != nullptr && data->is_object()) {
      boost::json::value& parts = inventory["body_part"];
      if (!parts.is_array()) parts.emplace_array();
      parts.get_array().push_back(item);
      continue;
    }
    boost::json::value& miscValue = inventory["misc"];
    if (!miscValue.is_array()) miscValue.emplace_array();
    boost::json::array& misc = miscValue.get_array();
    const std::string type = TextMember(item, "type");
    auto row = std::find_if(misc.begin(), misc.end(), [&](const boost::json::value& existing) {
      return existing.is_object() && TextMember(existing.get_object(), "type") == type;
    });
    if (row != misc.end()) {
      boost::json::object& existing = row->get_object();
      existing["amount"] = IntMember(existing, "amount") + IntMember(item, "amount");
      continue;
    }
    item["data"] = boost::json::object{{"id", type}, {"data", data != nullptr ? *data : boost::json::value()}};
    misc.push_back(item);
  }
}

// Opening a chest or using an item takes one of it from the inventory, puts the items it made
// (the fixture's) into the inventory and answers them; an item the player does not hold is
// refused in the envelope.
std::optional<std::string> InventoryAction(WorldStore& store, const CallContext& call) {
  const boost::json::object request = PayloadObject(call);
  const std::string type = TextMember(request, "type");
  std::string id;
  if (const auto* data = request.if_contains("data"); data && data->is_object())
    id = TextMember(data->get_object(), "id");
  boost::json::value made = store.Fixture("start_user_inventory_actions");
  return store.With(call.userId, [&](WorldState& world) -> std::optional<std::string> {
    auto* misc = world.inventory.if_contains("misc");
    if (misc != nullptr && misc->is_array()) {
      boost::json::array& items = misc->get_array();
      for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it->is_object()) continue;
        boost::json::object& item = it->get_object();
        std::string itemId;
        if (const auto* data = item.if_contains("data"); data && data->is_object())
          itemId = TextMember(data->get_object(), "id");
        if (TextMember(item, "type") != type || itemId != id) continue;
        const std::int64_t left = IntMember(item, "amount") - 1;
        if (left < 0) break;
        if (left == 0) {
          items.erase(it);
        } else {
          item["amount"] = left;
        }
        AddMadeItems(world.inventory, made);
        return boost::json::serialize(made);
      }
    }
    return std::string(R"({"status":false,"message":"item not found","data":[]})");
  });
}

// Claiming takes the gift that is counting down, marks it claimed and starts the next
// waiting one; with none counting down the reply holds no gift.
std::optional<std::string> ClaimGift(WorldStore& store, const CallContext& call) {
  return store.With(call.userId, [&store](WorldState& world) -> std::optional<std::string> {
    boost::json::array claimed;
    bool startNext = false;
    for (auto& value : world.gifts) {
      if (!value.is_object()) continue;
      boost::json::object& gift = value.get_object();
      const std::int64_t status = IntMember(gift, "status", -1);
      if (startNext && status == kWaiting) {
        gift["status"] = kProgressing;
        gift["start_at"] = WireTime(store.Now());
        break;
      }
      if (claimed.empty() && status == kProgressing) {
        gift["status"] = kClaimed;
        claimed.push_back(gift);
        startNext = true;
      }
    }
    return boost::json::serialize(claimed);
  });
}

// The players whose name holds the keyword, case ignored.
std::optional<std::string> FindUser(WorldStore& store, const CallContext& call) {
  const std::string keyword = Lower(TextMember(PayloadObject(call), "username"));
  boost::json::array found;
  const boost::json::value players = store.Fixture("find_user");
  if (players.is_array()) {
    for (const auto& player : players.get_array()) {
      if (player.is_object() &&
          Lower(TextMember(player.get_object(), "username")).find(keyword) != std::string::npos) {
        found.push_back(player);
      }
    }
  }
  return boost::json::serialize(found);
}

std::optional<std::string> UpdatePvpFormation(WorldStore& store, const CallContext& call) {
  const boost::json::object request = PayloadObject(call);
  const std::string state = TextMember(request, "team_state");
  const auto* ids = request.if_contains("dragon_ids");
  if ((state != "DEFENSE" && state != "ATTACK") || ids == nullptr || !ids->is_array()) {
    throw Refusal::InvalidArgument("team_state and dragon_ids are required.");
  }
  store.With(call.userId, [&](WorldState& world) {
    world.pvpFormation[state == "DEFENSE" ? "defense_team" : "attack_team"] = ids->get_array();
  });
  return std::string(R"({"success":true,"error_message":""})");
}

std::string RefreshReply(bool success, std::int64_t left) {
  boost::json::object reply;
  reply["success"] = success;
  reply["error_message"] = success ? "" : "Only 3 refresh per day";
  reply["data"] = boost::json::object{{"numberOfRefresh", left}};
  reply["code"] = success ? 200 : 400;
  return boost::json::serialize(reply);
}

// A chest of a map is claimed once; the map then shows it claimed.
std::optional<std::string> ClaimMapReward(WorldStore& store, const CallContext& call) {
  const boost::json::object request = PayloadObject(call);
  const std::string map = TextMember(request, "name_of_map");
  const std::int64_t index = IntMember(request, "map_reward_index", -1);
  if (map.empty() || (index != 0 && index != 1)) throw Refusal::InvalidArgument("Invalid map reward.");
  const bool fresh = store.With(
      call.userId, [&](WorldState& world) { return world.claimedChests.emplace(map, index).second; });
  if (!fresh) throw Refusal::InvalidArgument("reward already claimed");
  return boost::json::serialize(store.Fixture(call.functionId));
}

std::optional<std::string> MapOfUser(WorldStore& store, const CallContext& call) {
  boost::json::value map = store.Fixture(call.functionId);
  const std::string name = TextMember(PayloadObject(call), "name_of_map");
  if (!map.is_object()) return boost::json::serialize(map);
  auto* rewards = map.get_object().if_contains("map_reward");
  if (rewards == nullptr || !rewards->is_array()) return boost::json::serialize(map);
  store.With(call.userId, [&](WorldState& world) {
    boost::json::array& chests = rewards->get_array();
    for (std::size_t index = 0; index < chests.size(); ++index) {
      if (chests[index].is_object() &&
          world.claimedChests.count({name, static_cast<std::int64_t>(index)}) != 0) {
        chests[index].get_object()["claimed"] = true;
      }
    }
  });
  return boost::json::serialize(map);
}

}  // namespace

void RegisterLobbyWorldFunctions(DevServer& server, const std::shared_ptr<WorldStore>& store,
                                 const std::shared_ptr<PlayerProgress>& campaign) {
  auto bind = [&](const char* id, std::optional<std::string> (*handler)(WorldStore&, const CallContext&)) {
    server.RegisterFunction(id, [store, handler](const CallContext& call) { return handler(*store, call); });
  };
  server.RegisterFunction("get_user_inventory", [store](const CallContext& call) {
    return store->With(call.userId, [](WorldState& world) {
      return std::optional<std::string>(boost::json::serialize(world.inventory));
    });
  });
  bind("start_user_inventory_actions", &InventoryAction);
  server.RegisterFunction("get_user_online_gifts", [store](const CallContext& call) {
    return store->With(call.userId, [](WorldState& world) {
      return std::optional<std::string>(boost::json::serialize(world.gifts));
    });
  });
  bind("claim_user_online_gifts", &ClaimGift);
  bind("find_user", &FindUser);
  // The one owner of the formation functions. One function id answers two reads: the arena
  // read sends {"battle_mode":"PVP_ARENA"} and gets the arena teams; the campaign read sends
  // nothing and gets the campaign teams from the player functions' record, which the campaign
  // save below changes. The arena save is "update_pvp_arena_formation".
  server.RegisterFunction("get_formation_of_user", [store, campaign](const CallContext& call) {
    if (TextMember(PayloadObject(call), "battle_mode") != "PVP_ARENA") {
      return std::optional<std::string>(campaign->Formations(call.userId));
    }
    return store->With(call.userId, [](WorldState& world) {
      return std::optional<std::string>(boost::json::serialize(world.pvpFormation));
    });
  });
  server.RegisterFunction("update_formation_of_user", [campaign](const CallContext& call) {
    boost::system::error_code error;
    const boost::json::value request = boost::json::parse(call.payload.value_or(""), error);
    if (error) throw Refusal::InvalidArgument("Invalid request body.");
    campaign->SaveFormations(call.userId, request);
    return std::optional<std::string>(
        campaign->FixtureText(call.functionId, R"({"message":["Saved."],"status":true})"));
  });
  bind("update_pvp_arena_formation", &UpdatePvpFormation);
  server.RegisterFunction("get_arena_number_of_refresh", [store](const CallContext& call) {
    return store->With(call.userId, [](WorldState& world) {
      return std::optional<std::string>(RefreshReply(true, world.arenaRefreshes));
    });
  });
  server.RegisterFunction("update_arena_number_of_refresh", [store](const CallContext& call) {
    return store->With(call.userId, [](WorldState& world) {
      if (world.arenaRefreshes <= 0) return std::optional<std::string>(RefreshReply(false, 0));
      return std::optional<std::string>(RefreshReply(true, --world.arenaRefreshes));
    });
  });
  bind("claim_pve_map_reward", &ClaimMapReward);
  bind("get_pve_user_map", &MapOfUser);
  // Every campaign battle is the fixture's, and a campaign fight first takes its stage's
  // stamina cost; an arena fight (battle mode PVP_ARENA, an opponent's arena_id) is the arena
  // fixture's, whose enemies are those of "get_stage_arena_info".
  server.RegisterFunction("start_battle", [campaign](const CallContext& call) {
    const boost::json::object request = PayloadObject(call);
    const std::string mode = TextMember(request, "battleMode");
    if (mode == "PVE") {
      const std::string stage = TextMember(request, "level_id");
      if (stage.empty()) throw Refusal::InvalidArgument("level_id is required.");
      campaign->TakeStaminaForStage(call.userId, stage);
    }
    const bool arena = mode == "PVP_ARENA";
    if (arena && TextMember(request, "arena_id").empty()) throw Refusal::InvalidArgument("arena_id is required.");
    const std::string battle = campaign->FixtureText(arena ? "start_battle_arena" : call.functionId, "");
    if (battle.empty()) throw Refusal::NotFound("Requested resource was not found.");
    return std::optional<std::string>(battle);
  });
}

}  // namespace devserver
