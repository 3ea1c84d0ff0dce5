#pragma once
// DeviceNetwork: the machine's own network state, as a phone would report it. A desktop has
// no carrier network, so the answer is a local network when some interface other than
// loopback is up and running with an address, and not reachable otherwise.
#include "platform/engine/Application.h"

namespace services {

class DeviceNetwork {
 public:
  static engine::NetworkReachability Probe();
};

}  // namespace services
