/*
 * Runs a loopback HTTP server whose sockets, timers and posted work are all handled by one thread,
 * so connection state and the held list need no lock. Each accepted socket becomes a connection
 * that goes from reading a request to choosing its behaviour by id to answering, then reads again
 * until an error or a close ends the loop. A pending handler owns its connection and so keeps it
 * alive; the server itself keeps weak pointers, plus strong ones for answers it holds back. Counts
 * that tests read from their own thread are atomic or under a mutex.
 */
#include "tests/platform/net/KeepAliveServer.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <cstdint>
#include <future>
#include <optional>

namespace net_test {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

class KeepAliveServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(KeepAliveServer& server, tcp::socket socket, int number)
      : server_(server), socket_(std::move(socket)), number_(number) {}

  void Read() {
    // True until the read completes, so a connection with half a request received still counts as
    // idle.
    idle_ = true;
    // A Beast parser reads one message, hence a fresh one per request. The buffer is kept, since
    // it may already hold bytes of the next request.
    request_.emplace();
    request_->body_limit(kBodyLimit);
    http::async_read(socket_, buffer_, *request_, [self = shared_from_this()](error_code error, std::size_t) {
      self->idle_ = false;
      if (error) {
        // Closing the socket on this side also ends a pending read with an error, so the flag
        // keeps those out of the client's count.
        if (!self->closedByServer_) self->server_.endedByClient_.fetch_add(1);
        return;
      }
      self->OnRequest();
    });
  }

  void Answer(bool closeAfter) {
    // The handler shares ownership of the response, which must outlive the asynchronous write.
    auto response = std::make_shared<http::response<http::string_body>>(http::status::ok, 11);
    response->set(http::field::content_type, "application/json");
    response->body() = R"({"id":")" + id_ + R"(","payload":")" + std::to_string(number_) + R"("})";
    response->keep_alive(!closeAfter);
    response->prepare_payload();
    http::async_write(socket_, *response,
                      [self = shared_from_this(), response, closeAfter](error_code error, std::size_t) {
                        if (error) return;
                        if (closeAfter) return self->Close();
                        self->Read();
                      });
  }

  void CloseIfIdle() {
    if (idle_) Close();
  }

 private:
  void OnRequest() {
    const std::string target(request_->get().target());
    const std::string prefix = "/v1/rpc/";
    // A match at position 0 turns "/v1/rpc/echo" into "echo"; any other target is taken whole as
    // the id.
    id_ = target.rfind(prefix, 0) == 0 ? target.substr(prefix.size()) : target;
    // Read before this request is counted, so the first one for an id sees 0.
    const int seen = server_.RequestsFor(id_);
    server_.Arrived(id_);
    if (id_ == "silent") return Read();  // the next read ends when the client gives up
    if (id_ == "close") return Answer(true);
    if (id_ == "reset_once" && seen == 0) return Reset();
    if (id_ == "drop_once" && seen == 0) return Close();
    if (id_ == "slow") return AnswerLater();
    if (id_ == "hold") {
      server_.held_.push_back(shared_from_this());
      // With a limit of 3, two calls return unanswered and the third answers all three. The
      // exchange empties the list first, so the next batch starts from zero.
      if (static_cast<int>(server_.held_.size()) < server_.holdUntil_) return;
      for (auto& held : std::exchange(server_.held_, {})) held->Answer(false);
      return;
    }
    Answer(false);
  }

  void AnswerLater() {
    // The handler holds the timer too, because destroying a timer cancels its wait.
    auto timer = std::make_shared<asio::steady_timer>(socket_.get_executor(), std::chrono::milliseconds(100));
    timer->async_wait([self = shared_from_this(), timer](error_code) { self->Answer(false); });
  }

  void Close() {
    closedByServer_ = true;
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

  void Reset() {
    closedByServer_ = true;
    error_code ignored;
    // Lingering for zero seconds makes the close send a reset instead of an orderly end.
    socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    socket_.close(ignored);
  }

  KeepAliveServer& server_;
  tcp::socket socket_;
  int number_;
  boost::beast::flat_buffer buffer_;
  // Long enough for a request the client's socket cannot take at once (its send buffer grows to
  // 4 MB at most on Linux).
  static constexpr std::uint64_t kBodyLimit = 16 * 1024 * 1024;
  std::optional<http::request_parser<http::string_body>> request_;
  std::string id_;
  bool idle_ = false;
  bool closedByServer_ = false;
};

KeepAliveServer::KeepAliveServer()
    : acceptor_(context_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
  port_ = acceptor_.local_endpoint().port();
  // An accept must be pending before the thread starts, because run() returns at once when there
  // is no work.
  Accept();
  thread_ = std::thread([this] { context_.run(); });
}

KeepAliveServer::~KeepAliveServer() {
  // Teardown is posted so that it touches the connections on their own thread; stop() then lets
  // run() return and the join finish.
  asio::post(context_, [this] {
    error_code ignored;
    acceptor_.close(ignored);
    held_.clear();
    for (auto& weak : connections_) {
      if (auto connection = weak.lock()) connection->CloseIfIdle();
    }
    context_.stop();
  });
  thread_.join();
}

void KeepAliveServer::HoldUntil(int calls) {
  asio::post(context_, [this, calls] { holdUntil_ = calls; });
}

void KeepAliveServer::CloseIdleConnections() {
  std::promise<void> closed;
  // Capturing the promise by reference works because the caller waits below until it is set.
  // Calling this on the server thread would wait forever.
  asio::post(context_, [this, &closed] {
    for (auto& weak : connections_) {
      if (auto connection = weak.lock()) connection->CloseIfIdle();
    }
    closed.set_value();
  });
  closed.get_future().wait();
}

int KeepAliveServer::RequestsFor(const std::string& id) const {
  std::lock_guard lock(mutex_);
  auto found = requests_.find(id);
  return found == requests_.end() ? 0 : found->second;
}

void KeepAliveServer::Arrived(const std::string& id) {
  std::lock_guard lock(mutex_);
  ++requests_[id];
}

void KeepAliveServer::Accept() {
  acceptor_.async_accept([this](error_code error, tcp::socket socket) {
    if (error) return;
    auto connection = std::make_shared<Connection>(*this, std::move(socket), accepted_.fetch_add(1) + 1);
    connections_.push_back(connection);
    connection->Read();
    Accept();
  });
}

}  // namespace net_test
