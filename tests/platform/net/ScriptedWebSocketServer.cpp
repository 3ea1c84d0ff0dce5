/*
 * Accepts one TCP connection on a loopback port, completes its WebSocket upgrade and lets the
 * test's script drive the conversation. The constructor binds the port and starts a thread that
 * accepts, reads the upgrade request, records its target and authorization under the mutex,
 * finishes the handshake and hands the script a WsPeer around the stream. The I/O is blocking, so
 * the context is not run. The destructor wakes a waiting accept and joins the thread, so the
 * script has to return before the server can go away.
 */
#include "tests/platform/net/ScriptedWebSocketServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace net_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct ScriptedWebSocketServer::Listening {
  // Must come before the acceptor, which is built from it.
  asio::io_context context;
  // Port 0 lets the system pick a free port; the constructor reads the real number back.
  tcp::acceptor acceptor{context, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
};

namespace {

class WsPeer final : public ScriptedWebSocketServer::Peer {
 public:
  explicit WsPeer(websocket::stream<tcp::socket>& ws) : ws_(ws) {}
  std::optional<std::string> Read() override {
    beast::flat_buffer buffer;
    boost::system::error_code error;
    ws_.read(buffer, error);
    if (error) {
      // Beast reports error::closed once a close handshake has ended the stream; a reset or a
      // plain end of stream leaves the flag false.
      closedCleanly_ = error == websocket::error::closed;
      return std::nullopt;
    }
    return beast::buffers_to_string(buffer.data());
  }
  bool ClosedCleanly() const override { return closedCleanly_; }
  void Send(const std::string& text) override {
    boost::system::error_code error;
    ws_.text(true);
    // The error is dropped, so a script is not told here that its client has gone; it learns that
    // from Read.
    ws_.write(asio::buffer(text), error);
  }
  void Close() override {
    boost::system::error_code error;
    ws_.close(websocket::close_code::normal, error);
    // Drains to the client's close frame so the handshake completes.
    beast::flat_buffer buffer;
    while (!error) ws_.read(buffer, error);
  }
  void Drop() override {
    boost::system::error_code error;
    beast::get_lowest_layer(ws_).close(error);
  }

 private:
  websocket::stream<tcp::socket>& ws_;
  bool closedCleanly_ = false;
};

}  // namespace

ScriptedWebSocketServer::ScriptedWebSocketServer(Script script) : listening_(std::make_unique<Listening>()) {
  port_ = listening_->acceptor.local_endpoint().port();
  thread_ = std::thread([this, script = std::move(script)] {
    boost::system::error_code error;
    tcp::socket socket(listening_->context);
    listening_->acceptor.accept(socket, error);
    if (error) return;
    beast::flat_buffer buffer;
    http::request<http::string_body> upgrade;
    http::read(socket, buffer, upgrade, error);
    if (error) return;
    {
      // Recorded before the handshake is accepted, so a test whose client has connected finds both
      // values filled in.
      std::lock_guard lock(mutex_);
      target_ = std::string(upgrade.target());
      authorization_ = std::string(upgrade[http::field::authorization]);
    }
    socket.set_option(tcp::no_delay(true), error);
    websocket::stream<tcp::socket> ws(std::move(socket));
    ws.accept(upgrade, error);
    if (error) return;
    WsPeer peer(ws);
    script(peer);
  });
}

ScriptedWebSocketServer::~ScriptedWebSocketServer() {
  // Wakes an accept still waiting (a test that never connected); otherwise it waits unseen.
  boost::system::error_code ignored;
  asio::io_context context;
  tcp::socket wake(context);
  // This connection closes without sending a request, so if the accept takes it, the read of the
  // upgrade fails and the thread returns without running the script.
  wake.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port_)),
               ignored);
  wake.close(ignored);
  thread_.join();
}

std::string ScriptedWebSocketServer::upgradeTarget() const {
  std::lock_guard lock(mutex_);
  return target_;
}

std::string ScriptedWebSocketServer::upgradeAuthorization() const {
  std::lock_guard lock(mutex_);
  return authorization_;
}

}  // namespace net_test
