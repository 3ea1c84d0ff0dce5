#pragma once
// Reachability: where the engine's network reachability (Application::internetReachability,
// what the game reads) comes from. One per engine (Engine::Service). Until told otherwise the
// engine keeps its own value (a local network), so an engine that never touches this service
// is always reachable.
//
// - Tests fix the state with Set; it reaches the engine at once.
// - The app calls FollowDeviceFor(backend host). A backend on loopback (the embedded dev
//   server) is reachable whatever the machine's interfaces say, so the state stays reachable
//   and nothing is probed: a laptop without Wi-Fi can still play against its local server.
//   Any other backend makes the service follow the device: DeviceNetwork::Probe now and then
//   once per interval of unscaled time (so also while the game is paused), late in the frame.
//   A change is logged ("Network reachability: <state>").
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/engine/Application.h"

namespace engine {
class Engine;
}  // namespace engine

namespace services {

class Reachability {
 public:
  using Probe = std::function<engine::NetworkReachability()>;

  Reachability();  // registers with the current engine's frame loop
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  // The service of the current engine.
  static Reachability& Current();

  // The engine's current state.
  engine::NetworkReachability state() const;
  bool isFollowing() const { return static_cast<bool>(probe_); }

  // Fixes the state (and stops following a probe).
  void Set(engine::NetworkReachability state);
  // Follows probe: asked now, then every intervalSeconds of unscaled time.
  void Follow(Probe probe, double intervalSeconds = 1.0);
  // The app's choice described above.
  void FollowDeviceFor(std::string_view backendHost);

  // "localhost", 127.0.0.0/8 and ::1 (with or without brackets).
  static bool IsLoopbackHost(std::string_view host);

 private:
  void Tick();
  void ProbeNow();
  void Publish(engine::NetworkReachability state);

  engine::Engine* engine_;
  Probe probe_;
  std::int64_t intervalNs_ = 0;
  std::int64_t lastProbeAtNs_ = 0;  // unscaled
};

std::string_view ToString(engine::NetworkReachability state);

}  // namespace services
