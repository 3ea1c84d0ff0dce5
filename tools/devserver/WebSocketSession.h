#pragma once
// The realtime WebSocket of one signed-in socket: registered with the hub once the
// handshake is done, one request per text frame, frames to it queued and written in order.
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <memory>

#include "tools/devserver/RealtimeRequests.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

using UpgradeRequest = boost::beast::http::request<boost::beast::http::string_body>;

void ServeRealtimeSocket(boost::beast::tcp_stream stream, UpgradeRequest upgrade, SocketPeer peer, bool appearOnline,
                         std::shared_ptr<boost::asio::ssl::context> tls, std::shared_ptr<ServerState> state);
void ServeRealtimeSocket(boost::beast::ssl_stream<boost::beast::tcp_stream> stream, UpgradeRequest upgrade,
                         SocketPeer peer, bool appearOnline, std::shared_ptr<boost::asio::ssl::context> tls,
                         std::shared_ptr<ServerState> state);

}  // namespace devserver
