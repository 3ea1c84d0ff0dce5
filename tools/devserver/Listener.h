#pragma once
// Listener: the server's listening socket. Each accepted connection gets a strand of its
// own and is served by ServeConnection.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <memory>
#include <string>

#include "tools/devserver/ServerState.h"

namespace devserver {

class Listener : public std::enable_shared_from_this<Listener> {
 public:
  // Binds and listens at once; throws boost::system::system_error when it cannot.
  Listener(boost::asio::io_context& io, const std::string& host, unsigned short port,
           std::shared_ptr<boost::asio::ssl::context> tls, std::shared_ptr<ServerState> state);

  // Starts accepting; runs until the io_context stops.
  void Accept();
  unsigned short port() const { return port_; }

 private:
  void OnAccept(boost::system::error_code ec, boost::asio::ip::tcp::socket socket);

  boost::asio::io_context& io_;
  std::shared_ptr<boost::asio::ssl::context> tls_;
  std::shared_ptr<ServerState> state_;
  boost::asio::ip::tcp::acceptor acceptor_;
  unsigned short port_ = 0;
};

}  // namespace devserver
