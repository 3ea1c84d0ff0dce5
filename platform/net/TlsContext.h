#pragma once
// TLS for https and wss: the peer's certificate is always verified, against the system's
// trusted roots or, when one is given, a CA file (PEM) alone. Each connection sends SNI
// (for a host name) and checks that the certificate names the host (or the IP address).
#include <boost/asio/ssl/context.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Endpoint.h"

namespace net {

// Throws std::runtime_error when the CA file cannot be read.
std::shared_ptr<boost::asio::ssl::context> MakeVerifyingTlsContext(const std::optional<std::string>& caFile);

// Before the handshake of one connection: SNI and the name the certificate must carry.
// Answers false when OpenSSL refused the settings.
bool PrepareTlsPeer(SSL* connection, const Endpoint& endpoint);

}  // namespace net
