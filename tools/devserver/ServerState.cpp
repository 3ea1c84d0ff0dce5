/*
 * Copies the options into the server's settings and session lifetimes, and reads the clock.
 */
#include "tools/devserver/ServerState.h"

#include <chrono>

namespace devserver {

ServerState::ServerState(const DevServerOptions& options)
    : serverKey(options.serverKey),
      faultsEnabled(options.faults),
      signInUnknownDevices(options.signInUnknownDevices),
      fixtures(options.fixtures),
      issuedSecrets(options.issuedSecretsFile),
      sessions(options.sessionSeconds, options.refreshSeconds) {}

// Uses the system clock because a steady clock has no fixed epoch to count Unix seconds from.
std::int64_t ServerState::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace devserver
