#pragma once
// HttpConnection: one HTTP/1.1 connection to the backend, plain or TLS, that outlives the
// request it was opened for when the server keeps it alive (ConnectionPool). While it sits
// idle nothing is pending on it, so the thread that takes it may use it at once.
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <memory>
#include <type_traits>

#include "platform/net/DetachedSocket.h"

namespace net {

using PlainStream = boost::asio::ip::tcp::socket;
using TlsStream = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;

template <class Stream>
struct HttpConnection {
  // `tls` is null for a plain connection.
  HttpConnection(boost::asio::io_context& context, std::shared_ptr<boost::asio::ssl::context> settings)
      : tls(std::move(settings)), stream(MakeStream(context, tls.get())) {}

  boost::asio::ip::tcp::socket& socket() { return boost::beast::get_lowest_layer(stream); }

  // Plain connections only: out of the I/O thread's reactor (DetachedSocket) from when the
  // main thread takes it until the I/O thread next does; it stays out while parked.
  bool detached() const { return outside.detached(); }
  void Detach(boost::system::error_code& error) {
    if (!outside.detached()) outside.Detach(socket(), error);
  }
  void Attach(boost::system::error_code& error) { outside.Reattach(socket(), protocol, error); }
  int descriptor() { return outside.detached() ? outside.fd() : socket().native_handle(); }
  bool is_open() { return outside.detached() || socket().is_open(); }

  std::shared_ptr<boost::asio::ssl::context> tls;  // outlives the stream that uses it
  Stream stream;
  // The address family it was connected with, to put a detached socket back.
  boost::asio::ip::tcp protocol = boost::asio::ip::tcp::v4();
  DetachedSocket outside;  // the descriptor while detached

 private:
  static Stream MakeStream(boost::asio::io_context& context, boost::asio::ssl::context* settings) {
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      return Stream(context, *settings);
    } else {
      (void)settings;
      return Stream(context);
    }
  }
};

}  // namespace net
