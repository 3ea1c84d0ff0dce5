#pragma once
// KeepAliveServer: a loopback HTTP/1.1 server that keeps connections alive, for tests of the
// client's connection pool. It answers POST /v1/rpc/<id> with the rpc record
// {"id": "<id>", "payload": "<n>"}, n being the number of the connection (from 1, in the
// order accepted), and counts what happens on its side. Some ids behave differently:
//   "hold"       answered only once HoldUntil(n) calls are held at the same time
//   "close"      answered with Connection: close, then the connection is closed
//   "silent"     never answered
//   "slow"       answered 100 ms after it arrived
//   "reset_once" the first one resets the connection unanswered; later ones are answered
//   "drop_once"  the first one closes the connection unanswered; later ones are answered
// It serves on a thread of its own until destroyed.
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

class KeepAliveServer {
 public:
  KeepAliveServer();
  ~KeepAliveServer();
  KeepAliveServer(const KeepAliveServer&) = delete;
  KeepAliveServer& operator=(const KeepAliveServer&) = delete;

  int port() const { return port_; }
  void HoldUntil(int calls);
  // Closes every connection waiting for its next request, and returns once they are closed.
  void CloseIdleConnections();

  int ConnectionsAccepted() const { return accepted_.load(); }
  // Connections the client closed (or reset) while the server waited for a request.
  int ConnectionsEndedByTheClient() const { return endedByClient_.load(); }
  // How many requests arrived for the id, answered or not.
  int RequestsFor(const std::string& id) const;

  class Connection;

 private:
  void Accept();
  void Arrived(const std::string& id);
  friend class Connection;

  boost::asio::io_context context_;
  boost::asio::ip::tcp::acceptor acceptor_;
  int port_ = 0;
  std::atomic<int> accepted_{0};
  std::atomic<int> endedByClient_{0};
  mutable std::mutex mutex_;  // guards requests_
  std::map<std::string, int> requests_;
  // Server thread only.
  int holdUntil_ = 1;
  std::vector<std::shared_ptr<Connection>> held_;
  std::vector<std::weak_ptr<Connection>> connections_;
  std::thread thread_;
};

}  // namespace net_test
