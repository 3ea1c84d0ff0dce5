#pragma once
// Which backend the app talks to: the dev server embedded on a loopback port (the
// default), or the server that --backend names. Either way every environment block of
// Constant is pointed at it, so whichever block the game picks reaches that server.
#include <filesystem>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace devserver {
class DevServer;
}

namespace app {

struct BackendUrl {
  std::string scheme;  // http or https
  std::string host;
  int port = 0;
};

// "http://127.0.0.1:7350", "https://game.example" (port 443), "http://host" (port 80);
// nullopt for anything else.
std::optional<BackendUrl> ParseBackendUrl(const std::string& text);

// Points the three environment blocks at the backend; the server key only when given.
void PointEndpointBlocksAt(const BackendUrl& url, const std::optional<std::string>& serverKey);

// Starts the dev server on a free loopback port and points the blocks at it; with
// newPlayers its players start without a hero; with issuedSecretsFile it writes down every
// secret it issues or receives there. `clock` is the server's now for the game's timers (the
// system clock when empty).
std::unique_ptr<devserver::DevServer> StartEmbeddedBackend(
    bool newPlayers = false, std::filesystem::path issuedSecretsFile = {},
    std::function<std::chrono::system_clock::time_point()> clock = {});

}  // namespace app
