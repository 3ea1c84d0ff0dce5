#include "platform/net/Endpoint.h"

#include <boost/asio/ip/address.hpp>
#include <stdexcept>

namespace net {

Endpoint Endpoint::Parse(std::string_view scheme, std::string host, int port) {
  Endpoint endpoint;
  if (scheme == "https" || scheme == "wss") {
    endpoint.tls = true;
  } else if (scheme != "http" && scheme != "ws") {
    throw std::invalid_argument("unsupported scheme: " + std::string(scheme));
  }
  if (host.empty()) throw std::invalid_argument("no host");
  if (port < 1 || port > 65535) throw std::invalid_argument("port out of range: " + std::to_string(port));
  endpoint.host = std::move(host);
  endpoint.port = static_cast<std::uint16_t>(port);
  return endpoint;
}

std::string Endpoint::HostHeader() const {
  if (host.find(':') != std::string::npos) return "[" + host + "]:" + PortText();
  return host + ":" + PortText();
}

bool Endpoint::HostIsAddress() const {
  boost::system::error_code error;
  boost::asio::ip::make_address(host, error);
  return !error;
}

}  // namespace net
