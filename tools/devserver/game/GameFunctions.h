#pragma once
// The dev server's built-in game functions: stateful handlers for the server functions whose
// replies must change with what a player does (saves, claims, collections). Every other
// function is answered from its fixture file. Every player's data starts from the fixtures
// of the server's own folder (DevServer::fixtures()).
namespace devserver {

class DevServer;

void RegisterGameFunctions(DevServer& server);

}  // namespace devserver
