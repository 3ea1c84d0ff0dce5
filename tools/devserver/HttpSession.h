#pragma once
// Serving one accepted connection: the TLS handshake when the server has an identity, then
// HTTP requests through HandleApiRequest until the peer is done. The upgrade of
// /v1/socket hands the connection over to a realtime WebSocket session.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>

#include "tools/devserver/ServerState.h"

namespace devserver {

// `tls` null: plain http and ws.
void ServeConnection(boost::asio::ip::tcp::socket socket, std::shared_ptr<boost::asio::ssl::context> tls,
                     std::shared_ptr<ServerState> state);

}  // namespace devserver
