/*
 * Feeds the engine's reachability value either from a fixed state or from a probe polled by the
 * late system. Set, Follow and Tick all end in Publish, which alone writes the value and logs
 * changes. An empty probe means nothing is followed, so Tick returns at once.
 */
#include "platform/services/Reachability.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/DeviceNetwork.h"

namespace services {

std::string_view ToString(engine::NetworkReachability state) {
  switch (state) {
    case engine::NetworkReachability::NotReachable:
      return "NotReachable";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "ReachableViaLocalAreaNetwork";
  }
  return "NotReachable";
}

Reachability::Reachability() : engine_(&engine::Engine::Current()) {
  engine_->AddLateSystem([this] { Tick(); });
}

Reachability& Reachability::Current() {
  return engine::Engine::Current().Service<Reachability>();
}

engine::NetworkReachability Reachability::state() const {
  return engine::Application::internetReachability();
}

void Reachability::Set(engine::NetworkReachability state) {
  // Dropping the probe keeps a later Tick from overwriting the fixed state.
  probe_ = nullptr;
  Publish(state);
}

void Reachability::Follow(Probe probe, double intervalSeconds) {
  probe_ = std::move(probe);
  intervalNs_ = engine::SecondsToNs(intervalSeconds);
  // Counts the interval from now, as the first probe runs right here. An empty probe just stops
  // the following and leaves the state unchanged.
  lastProbeAtNs_ = engine::Time::unscaledTimeNs();
  if (probe_) ProbeNow();
}

void Reachability::FollowDeviceFor(std::string_view backendHost) {
  if (IsLoopbackHost(backendHost)) {
    Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  } else {
    Follow(&DeviceNetwork::Probe);
  }
}

bool Reachability::IsLoopbackHost(std::string_view host) {
  // Strips brackets, so "[::1]" becomes "::1"; the size check comes first because front and back
  // need a non-empty view.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  if (host == "localhost" || host == "::1") return true;
  // 127.0.0.0/8 written as an address, not a name that merely starts with "127."
  return host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string_view::npos;
}

void Reachability::Tick() {
  if (!probe_) return;
  const std::int64_t now = engine::Time::unscaledTimeNs();
  if (now - lastProbeAtNs_ < intervalNs_) return;
  // Stamped before probing, so a probe that throws also waits a full interval. With one second and
  // frames at 0.4, 0.8 and 1.2, it probes at 1.2 and is next due at 2.2.
  lastProbeAtNs_ = now;
  ProbeNow();
}

void Reachability::ProbeNow() {
  // A probe is the app's own function; one that throws leaves the state as it was.
  try {
    Publish(probe_());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Reachability: the network probe failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("Reachability: the network probe failed: unknown exception");
  }
}

void Reachability::Publish(engine::NetworkReachability state) {
  // An unchanged state is neither written nor logged, so steady polling stays quiet.
  if (state == engine::Application::internetReachability()) return;
  engine::Application::SetInternetReachability(state);
  engine::Log::Info("Network reachability: " + std::string(ToString(state)));
}

}  // namespace services
