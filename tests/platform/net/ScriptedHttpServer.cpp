/*
 * Plays a fixed list of replies on a thread of its own, one accepted connection per reply, using
 * blocking calls. Each request it can read is recorded before its reply is sent or the connection
 * dropped. The mutex guards the recorded requests and the stop flag, which the serving thread
 * shares with the test's thread.
 */
#include "tests/platform/net/ScriptedHttpServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace net_test {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

struct ScriptedHttpServer::Listening {
  // Declared before the acceptor, which is constructed from it.
  asio::io_context context;
  tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
};

ScriptedHttpServer::ScriptedHttpServer(std::vector<Reply> replies)
    : listening_(std::make_unique<Listening>()) {
  // Binding to port 0 lets the system pick a free port, read back here for the client.
  port_ = listening_->acceptor.local_endpoint().port();
  thread_ = std::thread([this, replies = std::move(replies)]() mutable { Serve(std::move(replies)); });
}

ScriptedHttpServer::~ScriptedHttpServer() {
  {
    std::lock_guard lock(mutex_);
    // Set before the wake-up connection is made, so that the accept it ends finds the flag and
    // leaves the loop.
    stopping_ = true;
  }
  // Wakes a blocking accept; once the script ran out nobody listens and this just fails.
  boost::system::error_code ignored;
  asio::io_context context;
  tcp::socket wake(context);
  wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_)),
               ignored);
  thread_.join();
}

std::vector<ScriptedHttpServer::Request> ScriptedHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedHttpServer::Serve(std::vector<Reply> replies) {
  for (const Reply& reply : replies) {
    boost::system::error_code error;
    tcp::socket socket(listening_->context);
    listening_->acceptor.accept(socket, error);
    {
      std::lock_guard lock(mutex_);
      if (stopping_ || error) break;
    }
    boost::beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::read(socket, buffer, request, error);
    // A connection whose request cannot be read still uses up its reply; the next connection gets
    // the following one.
    if (error) continue;
    {
      std::lock_guard lock(mutex_);
      // Recorded before the answer goes out, so a client that has its answer finds the request in
      // the list.
      requests_.push_back({std::string(request.method_string()), std::string(request.target()),
                           std::string(request[http::field::authorization]),
                           std::string(request[http::field::content_type]), request.body()});
    }
    if (reply.hangUp) continue;  // the socket closes unanswered
    http::response<http::string_body> response{static_cast<http::status>(reply.status), 11};
    response.set(http::field::content_type, "application/json");
    response.body() = reply.body;
    // Tells the client not to reuse the connection, since the next reply waits for a new one.
    response.keep_alive(false);
    response.prepare_payload();
    http::write(socket, response, error);
    socket.shutdown(tcp::socket::shutdown_send, error);
  }
  listening_->acceptor.close();
}

}  // namespace net_test
