#pragma once
#include <memory>

namespace devserver {

class DevServer;
class PlayerProgress;

// The hero, the dragons, their skills and the tutorial step, kept in `progress`.
void RegisterPlayerFunctions(DevServer& server, const std::shared_ptr<PlayerProgress>& progress);

}  // namespace devserver
