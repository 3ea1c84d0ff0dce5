/*
 * Splits a backend address into scheme, host and port, and writes such an address into the
 * environment blocks of Constant, which are shared static state. StartEmbeddedBackend uses the
 * same writing step for the server it starts, once that server has its port.
 */
#include "app/BackendChoice.h"

#include <charconv>

#include "frame/Constant.h"
#include "platform/engine/Log.h"
#include "tools/devserver/DevServer.h"

namespace app {

std::optional<BackendUrl> ParseBackendUrl(const std::string& text) {
  BackendUrl url;
  std::string_view rest(text);
  for (const char* scheme : {"http", "https"}) {
    const std::string prefix = std::string(scheme) + "://";
    if (rest.starts_with(prefix)) {
      url.scheme = scheme;
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  if (url.scheme.empty()) return std::nullopt;
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const auto colon = rest.rfind(':');
  if (colon == std::string_view::npos) {
    url.host = std::string(rest);
    url.port = url.scheme == "https" ? 443 : 80;
  } else {
    url.host = std::string(rest.substr(0, colon));
    const std::string_view port = rest.substr(colon + 1);
    // The port must be a number up to its last character: 7350 passes, while 80a, an empty port
    // and 70000 are refused. A minus sign parses, so the lower bound is needed too.
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), url.port);
    if (ec != std::errc() || end != port.data() + port.size() || url.port < 1 || url.port > 65535) return std::nullopt;
  }
  if (url.host.empty() || url.host.find_first_of("/?#@ ") != std::string::npos) return std::nullopt;
  return url;
}

void PointEndpointBlocksAt(const BackendUrl& url, const std::optional<std::string>& serverKey) {
  for (auto [scheme, host, port, key] :
       {std::tuple{&Constant::backend_scheme_mainnet, &Constant::backend_host_mainnet, &Constant::backend_port_mainnet,
                   &Constant::backend_serverKey_mainnet},
        std::tuple{&Constant::backend_scheme_dev, &Constant::backend_host_dev, &Constant::backend_port_dev,
                   &Constant::backend_serverKey_dev},
        std::tuple{&Constant::backend_scheme_test, &Constant::backend_host_test, &Constant::backend_port_test,
                   &Constant::backend_serverKey_test}}) {
    *scheme = url.scheme;
    *host = url.host;
    *port = url.port;
    // Without a key each block keeps the one it already had.
    if (serverKey) *key = *serverKey;
  }
}

std::unique_ptr<devserver::DevServer> StartEmbeddedBackend(
    bool newPlayers, std::filesystem::path issuedSecretsFile,
    std::function<std::chrono::system_clock::time_point()> clock) {
  devserver::DevServer::Options options;
  options.clock = std::move(clock);
  options.host = "127.0.0.1";
  options.port = 0;
  // This key is written to all three blocks below, so they agree with the server whichever one is
  // picked.
  options.serverKey = Constant::backend_serverKey_mainnet;
  // The start-up's version check signs in with a fresh device id every run.
  options.signInUnknownDevices = true;
  options.newPlayers = newPlayers;
  options.issuedSecretsFile = std::move(issuedSecretsFile);
  auto server = std::make_unique<devserver::DevServer>(options);
  server->Start();
  // Port 0 above leaves the choice to the system, so the real number is read back after Start.
  PointEndpointBlocksAt({"http", options.host, server->port()}, options.serverKey);
  engine::Log::Info("Embedded dev server on http://127.0.0.1:" + std::to_string(server->port()));
  return server;
}

}  // namespace app
