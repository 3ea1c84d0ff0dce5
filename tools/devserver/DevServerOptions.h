#pragma once
// How a dev server is set up (DevServer::Options).
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "tools/devserver/TlsIdentity.h"

namespace devserver {

struct DevServerOptions {
  std::string host = "127.0.0.1";
  unsigned short port = 0;  // 0 picks a free one; DevServer::port() tells which
  std::string serverKey = "devserver";
  bool faults = false;  // the /dev/ test controls answer only when on
  // A device id the server has never seen signs in even with create false (its account is
  // made then, under a generated user name), as the game's backend is configured.
  bool signInUnknownDevices = false;
  // Every player starts without a hero, dragons or skills until "create_user_hero_dragon"
  // makes them, as a new account does on the game's backend; off, every player starts as the
  // fixture player.
  bool newPlayers = false;
  std::filesystem::path fixtures = QV_DEVSERVER_FIXTURES;
  int sessionSeconds = 3600;
  int refreshSeconds = 86400;
  std::optional<TlsIdentity> tls;  // set: https and wss only
  // Set: every token, e-mailed code, device id and password the server issues or receives is
  // appended to this file (IssuedSecrets), for a scan of what a client leaked.
  std::filesystem::path issuedSecretsFile;
  // The server's "now" for the game's timers (the city's upgrades, the online gifts); empty:
  // the system clock. The app under --fast hands it the fast clock's calendar time, so that
  // an upgrade ends when the game's time reaches its end. Called from the I/O threads.
  std::function<std::chrono::system_clock::time_point()> clock;
};

}  // namespace devserver
