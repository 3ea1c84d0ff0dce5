#pragma once
#include <memory>

namespace devserver {

class DevServer;
class PlayerProgress;

// The world's functions; the campaign teams of the formation functions are kept in `progress`.
void RegisterWorldFunctions(DevServer& server, const std::shared_ptr<PlayerProgress>& progress);

}  // namespace devserver
