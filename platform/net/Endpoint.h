#pragma once
// Endpoint: where the backend is and whether the connection is TLS. "http" and "ws" are
// plain, "https" and "wss" are TLS; the HTTP calls and the socket share one endpoint.
#include <cstdint>
#include <string>
#include <string_view>

namespace net {

struct Endpoint {
  bool tls = false;
  std::string host;
  std::uint16_t port = 0;

  // Throws std::invalid_argument for another scheme or a port outside 1..65535.
  static Endpoint Parse(std::string_view scheme, std::string host, int port);
  std::string PortText() const { return std::to_string(port); }
  // The Host header: host:port, an IPv6 literal in brackets.
  std::string HostHeader() const;
  // True when the host is an IP literal (no SNI, and the certificate must name the address).
  bool HostIsAddress() const;
};

}  // namespace net
