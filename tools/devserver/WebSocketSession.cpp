/*
 * Runs one WebSocket over a plain or a TLS stream: it accepts the upgrade, joins the hub, then
 * reads a frame, handles it and reads the next. Outgoing frames are posted to the stream's
 * executor and written one at a time from a queue. The queue and the closed flag have no lock, so
 * that executor must not run two of the session's handlers at once. Each pending operation holds a
 * shared pointer to the session, which ends when the last one completes.
 */
#include "tools/devserver/WebSocketSession.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <deque>
#include <string>

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/RealtimeConnection.h"

namespace devserver {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// 1,048,576 bytes; a larger message fails the read, which ends the session in OnRead.
constexpr std::size_t kLargestFrame = 1 << 20;

// Must be owned by a shared_ptr before Run is called, since Run and the handlers use
// shared_from_this.
template <class Stream>
class WebSocketSession : public RealtimeConnection, public std::enable_shared_from_this<WebSocketSession<Stream>> {
 public:
  WebSocketSession(Stream stream, SocketPeer peer, bool appearOnline, std::shared_ptr<net::ssl::context> tls,
                   std::shared_ptr<ServerState> state)
      : tls_(std::move(tls)),
        state_(std::move(state)),
        peer_(std::move(peer)),
        appearOnline_(appearOnline),
        ws_(std::move(stream)) {}

  void Run(UpgradeRequest upgrade) {
    // Kept in a member so that the request lives as long as the accept that takes it by reference.
    upgrade_ = std::move(upgrade);
    // The options are set before the accept because the handshake already uses the timeout and the
    // decorator.
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.set_option(websocket::stream_base::decorator(
        [](websocket::response_type& response) { response.set(beast::http::field::server, "quorvane-devserver"); }));
    ws_.text(true);
    ws_.read_message_max(kLargestFrame);
    ws_.async_accept(upgrade_, beast::bind_front_handler(&WebSocketSession::OnAccept, this->shared_from_this()));
  }

  // Other sockets' requests and the server's pushes arrive here from any thread.
  void Send(std::string frame) override {
    // Posting means Queue does not run inside the caller, which may be on another thread or hold
    // the state's lock. The captured pointer keeps the session alive until then.
    net::post(ws_.get_executor(), [self = this->shared_from_this(), frame = std::move(frame)]() mutable {
      self->Queue(std::move(frame));
    });
  }

 private:
  void OnAccept(beast::error_code ec) {
    // A failed handshake was not registered with the hub, so there is nothing to undo.
    if (ec) return;
    {
      std::lock_guard lock(state_->mutex);
      // The hub gets a weak pointer, so being registered does not keep a finished socket alive.
      state_->hub.Connect(peer_.sessionId, peer_.userId, appearOnline_, this->weak_from_this());
    }
    Read();
  }

  void Read() {
    ws_.async_read(buffer_, beast::bind_front_handler(&WebSocketSession::OnRead, this->shared_from_this()));
  }

  void OnRead(beast::error_code ec, std::size_t) {
    if (ec) {
      // From here on Queue drops new frames, including those already posted and delayed answers
      // still waiting.
      closed_ = true;
      // The front frame may still be in a write, which holds its buffer until it completes.
      if (!outbox_.empty()) outbox_.erase(outbox_.begin() + 1, outbox_.end());
      std::lock_guard lock(state_->mutex);
      state_->hub.Disconnect(peer_.sessionId);
      return;
    }
    const std::string frame = beast::buffers_to_string(buffer_.data());
    // Reads append to the buffer, so without this the next frame would start with the old one's
    // bytes.
    buffer_.consume(buffer_.size());
    // A binary frame gets an error, but the connection stays open and reading goes on.
    if (!ws_.got_text()) {
      Send(boost::json::serialize(
          boost::json::object{{"error", boost::json::object{{"code", 3}, {"message", "Frames must be text."}}}}));
    } else {
      SocketAnswer answer = HandleSocketFrame(*state_, peer_, frame);
      if (answer.drop) {
        // The connection closed unanswered: the next read fails and takes the socket out.
        beast::error_code ignored;
        // Shuts the TCP socket down without a WebSocket close frame.
        beast::get_lowest_layer(ws_).socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).close();
      } else if (answer.frame && answer.delayMs > 0) {
        // Reading goes on during the delay, so a later request's answer can overtake this one.
        SendLater(std::move(*answer.frame), answer.delayMs);
      } else if (answer.frame) {
        // Through the queue, so the answer follows the pushes this request caused.
        Send(std::move(*answer.frame));
      }
    }
    Read();
  }

  void SendLater(std::string frame, int delayMs) {
    // The handler holds the timer as well, because destroying a timer cancels its wait.
    auto timer = std::make_shared<net::steady_timer>(ws_.get_executor(), std::chrono::milliseconds(delayMs));
    timer->async_wait([self = this->shared_from_this(), timer, frame = std::move(frame)](beast::error_code ec) mutable {
      if (!ec) self->Queue(std::move(frame));
    });
  }

  void Queue(std::string frame) {
    if (closed_) return;
    outbox_.push_back(std::move(frame));
    // A size of 1 means no write was under way. With more, the running write's OnWrite starts the
    // next, as Beast allows one write at a time.
    if (outbox_.size() == 1) WriteNext();
  }

  void WriteNext() {
    // The buffer only points at the front string, which must stay in place until OnWrite. Adding
    // at the back of a deque does not move it.
    ws_.async_write(net::buffer(outbox_.front()),
                    beast::bind_front_handler(&WebSocketSession::OnWrite, this->shared_from_this()));
  }

  void OnWrite(beast::error_code ec, std::size_t) {
    // When the read failed during this write, the front frame was kept for it and can be released
    // now.
    if (ec || closed_) {
      closed_ = true;
      outbox_.clear();
      return;
    }
    outbox_.pop_front();
    if (!outbox_.empty()) WriteNext();
  }

  // The TLS context outlives the stream that uses it.
  std::shared_ptr<net::ssl::context> tls_;
  std::shared_ptr<ServerState> state_;
  SocketPeer peer_;
  bool appearOnline_;
  // Declared after tls_, so it is destroyed before it.
  websocket::stream<Stream> ws_;
  UpgradeRequest upgrade_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;  // the front one is being written
  bool closed_ = false;
};

template <class Stream>
void Serve(Stream stream, UpgradeRequest upgrade, SocketPeer peer, bool appearOnline,
           std::shared_ptr<net::ssl::context> tls, std::shared_ptr<ServerState> state) {
  // The local pointer is gone once Run returns; the pending accept then holds the session.
  std::make_shared<WebSocketSession<Stream>>(std::move(stream), std::move(peer), appearOnline, std::move(tls),
                                             std::move(state))
      ->Run(std::move(upgrade));
}

}  // namespace

void ServeRealtimeSocket(beast::tcp_stream stream, UpgradeRequest upgrade, SocketPeer peer, bool appearOnline,
                         std::shared_ptr<net::ssl::context> tls, std::shared_ptr<ServerState> state) {
  Serve(std::move(stream), std::move(upgrade), std::move(peer), appearOnline, std::move(tls), std::move(state));
}

void ServeRealtimeSocket(beast::ssl_stream<beast::tcp_stream> stream, UpgradeRequest upgrade, SocketPeer peer,
                         bool appearOnline, std::shared_ptr<net::ssl::context> tls,
                         std::shared_ptr<ServerState> state) {
  Serve(std::move(stream), std::move(upgrade), std::move(peer), appearOnline, std::move(tls), std::move(state));
}

}  // namespace devserver
