#pragma once
namespace devserver {

class DevServer;

void RegisterPlayerFunctions(DevServer& server);

}  // namespace devserver
