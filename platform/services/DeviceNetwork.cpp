/*
 * Walks the system's interface list and reports a local network at the first IPv4 or IPv6 entry
 * that is up, running and not loopback. A list that cannot be read is logged and counts as not
 * reachable.
 */
#include "platform/services/DeviceNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/engine/Log.h"

namespace services {

engine::NetworkReachability DeviceNetwork::Probe() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) {
    engine::Log::Warning(std::string("DeviceNetwork: cannot list the network interfaces: ") +
                         std::strerror(errno));
    return engine::NetworkReachability::NotReachable;
  }
  bool reachable = false;
  for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address, and the family below is read through
    // this pointer.
    if (entry->ifa_addr == nullptr) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = entry->ifa_flags;
    reachable = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
  }
  // The list belongs to the caller, so it is freed here, after the last entry has been read.
  freeifaddrs(interfaces);
  return reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                   : engine::NetworkReachability::NotReachable;
}

}  // namespace services
