#pragma once
// The reply of "start_battle", the same for the arena and the campaign: the battle the server
// set up, kept in GameDataManager for the battle scene.
#include <optional>
#include <string>

namespace backend_functions {

// Logs the reply ("fetch battle: …") and keeps the battle it holds: true once kept. No record
// and an unreadable reply are false and leave the kept battle as it was.
bool StoreStartedBattle(const std::optional<std::string>& reply);

}  // namespace backend_functions
