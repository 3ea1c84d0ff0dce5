#pragma once
// ConnectionPool: the kept-alive connections of one client, per endpoint (scheme, host,
// port and TLS settings), I/O thread only. A request takes an idle connection when there
// is one and opens a new one otherwise, so requests in flight at once each have their own
// (no pipelining). After a clean, reusable answer the request parks its connection again.
//
// An idle connection is dropped after the idle time, when the server closes it (or sends
// anything unasked), when its endpoint already has the most idle connections allowed, and
// when the client stops: the pool registers an abort with the I/O thread for that.
//
// Destroy the pool on the I/O thread or after it stopped.
#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Endpoint.h"
#include "platform/net/HttpConnection.h"
#include "platform/net/IoThread.h"

namespace net {

struct PoolLimits {
  std::size_t idlePerEndpoint = 8;
  std::chrono::milliseconds idleTime{30000};
};

struct PoolKey {
  bool tls = false;
  std::string host;
  std::uint16_t port = 0;
  const void* tlsSettings = nullptr;  // connections made with other TLS settings never mix

  static PoolKey Of(const Endpoint& endpoint, const void* tlsSettings);
  auto operator<=>(const PoolKey&) const = default;
};

class ConnectionPool : public std::enable_shared_from_this<ConnectionPool> {
 public:
  ConnectionPool(IoThread& io, PoolLimits limits);
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  // An idle connection that still looks open, or null.
  template <class Stream>
  std::unique_ptr<HttpConnection<Stream>> Take(const PoolKey& key);
  // Keeps the connection for the next request, or closes it when it cannot be kept.
  template <class Stream>
  void Park(const PoolKey& key, std::unique_ptr<HttpConnection<Stream>> connection);

  std::size_t IdleCount() const;

 private:
  template <class Stream>
  using Idle = std::map<PoolKey, std::vector<std::unique_ptr<HttpConnection<Stream>>>>;

  template <class Stream>
  Idle<Stream>& IdleOf();
  template <class Stream>
  void Drop(const PoolKey& key, std::uint64_t turn);
  bool WatchForStop();
  void CloseAll();

  IoThread& io_;
  PoolLimits limits_;
  Idle<PlainStream> plain_;
  Idle<TlsStream> secured_;
  std::uint64_t nextTurn_ = 0;
  IoThread::AbortId abortId_ = 0;
  bool closed_ = false;
};

}  // namespace net
