#pragma once
// The stateful handlers of the inventory, online-gift, find-user, campaign, arena and city
// functions, over one shared store of the players' worlds.
#include <memory>

#include "tools/devserver/game/WorldState.h"

namespace devserver {

class DevServer;
struct CallContext;

class PlayerProgress;

// Inventory, online gifts, find user, campaign chests and the arena; and the one registration
// of "get_formation_of_user" and "update_formation_of_user", whose campaign teams are kept in
// `campaign` (the player functions' record).
void RegisterLobbyWorldFunctions(DevServer& server, const std::shared_ptr<WorldStore>& store,
                                 const std::shared_ptr<PlayerProgress>& campaign);
// The city's buildings and resource totals.
void RegisterCityWorldFunctions(DevServer& server, const std::shared_ptr<WorldStore>& store);

// The call's payload as a JSON object (none and "" read as {}); refused when it is not one.
boost::json::object PayloadObject(const CallContext& call);
// A text member of the payload, "" when absent or not a text.
std::string TextMember(const boost::json::object& object, std::string_view key);

}  // namespace devserver
