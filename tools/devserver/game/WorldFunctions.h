#pragma once
namespace devserver {

class DevServer;

void RegisterWorldFunctions(DevServer& server);

}  // namespace devserver
