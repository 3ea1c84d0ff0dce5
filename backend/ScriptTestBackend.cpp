#include "backend/ScriptTestBackend.h"

#include <openssl/rand.h>

#include "backend/BackendConnection.h"
#include "platform/net/Socket.h"

namespace {

// A fresh random device id for each probe (never a hardware id).
std::string RandomDeviceId() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return "probe-device";
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    id += kHex[b >> 4];
    id += kHex[b & 0xf];
  }
  return id;
}

// Runs as a task of the probe component, so it never resumes once the component is gone.
engine::Task<void> Probe(std::shared_ptr<net::Client> client, bool* connected) {
  try {
    net::SessionPtr session = co_await client->AuthenticateDeviceAsync(RandomDeviceId(), "", true);
    std::shared_ptr<net::Socket> socket = client->NewSocket();
    co_await socket->ConnectAsync(session, true, 30, "en");
    *connected = true;
  } catch (...) {
    // The probe's answer is whether it got this far; nothing is logged or retried.
  }
}

}  // namespace

void ScriptTestBackend::Start() {
  auto client = BackendConnection::clientFactory()(scheme, host, port, serverKey);
  client->AutoRefreshSession = true;
  engine::Spawn(Probe(std::move(client), &connected_), engine::Ref<ScriptTestBackend>(this));
}
