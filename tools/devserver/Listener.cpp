#include "tools/devserver/Listener.h"

#include <boost/asio/strand.hpp>
#include <boost/beast/core/bind_handler.hpp>

#include "platform/engine/Log.h"
#include "tools/devserver/HttpSession.h"

namespace devserver {

namespace net = boost::asio;
using tcp = net::ip::tcp;

Listener::Listener(net::io_context& io, const std::string& host, unsigned short port,
                   std::shared_ptr<net::ssl::context> tls, std::shared_ptr<ServerState> state)
    : io_(io), tls_(std::move(tls)), state_(std::move(state)), acceptor_(net::make_strand(io)) {
  tcp::resolver resolver(io);
  const auto results = resolver.resolve(host, std::to_string(port), tcp::resolver::numeric_service);
  const tcp::endpoint endpoint = results.begin()->endpoint();
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(net::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(net::socket_base::max_listen_connections);
  port_ = acceptor_.local_endpoint().port();
}

void Listener::Accept() {
  acceptor_.async_accept(net::make_strand(io_), boost::beast::bind_front_handler(&Listener::OnAccept, shared_from_this()));
}

void Listener::OnAccept(boost::system::error_code ec, tcp::socket socket) {
  if (ec == net::error::operation_aborted) return;
  if (ec)
    engine::Log::Warning("devserver: accept failed: " + ec.message());
  else
    ServeConnection(std::move(socket), tls_, state_);
  Accept();
}

}  // namespace devserver
