#pragma once
// ConnectionPool: the kept-alive connections of one client, per endpoint (scheme, host,
// port and TLS settings). A request takes an idle connection when there is one and opens a
// new one otherwise, so requests in flight at once each have their own (no pipelining).
// After a clean, reusable answer the request parks its connection again.
//
// Take and Park work on any thread (the calling thread writes a request on a kept-alive
// connection and may read the answer itself, without waiting for the I/O thread). An idle
// connection has no operation pending on it, so whoever takes it owns it outright: nothing
// of the I/O thread's has to be cancelled or woken for it.
//
// An idle connection is dropped when it was idle for the idle time, when the server closed
// it (or sent anything unasked: Take checks for that), when its endpoint already has the
// most idle connections allowed, and when the client stops: the pool registers an abort
// with the I/O thread for that. One sweep timer per pool, armed only while something is
// idle, drops what outstayed the idle time and what the server closed meanwhile.
//
// Destroy the pool on the I/O thread or after it stopped.
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

  // An idle connection that still looks open, or null. Any thread.
  template <class Stream>
  std::unique_ptr<HttpConnection<Stream>> Take(const PoolKey& key);
  // Keeps the connection for the next request, or closes it when it cannot be kept. Any
  // thread; only the first connection to go idle has the I/O thread arm the sweep.
  template <class Stream>
  void Park(const PoolKey& key, std::unique_ptr<HttpConnection<Stream>> connection);

  std::size_t IdleCount() const;

 private:
  using Clock = std::chrono::steady_clock;
  template <class Stream>
  struct Parked {
    std::unique_ptr<HttpConnection<Stream>> connection;
    Clock::time_point since;
  };
  template <class Stream>
  using Idle = std::map<PoolKey, std::vector<Parked<Stream>>>;

  template <class Stream>
  Idle<Stream>& IdleOf();
  template <class Stream>
  void SweepOut(Clock::time_point now, std::vector<std::unique_ptr<HttpConnection<Stream>>>& gone);
  void StartSweeping();
  void ArmSweep(Clock::time_point at);
  void Sweep();
  bool WatchForStop();
  void CloseAll();

  IoThread& io_;
  PoolLimits limits_;
  mutable std::mutex mutex_;  // guards the four below
  Idle<PlainStream> plain_;
  Idle<TlsStream> secured_;
  bool closed_ = false;
  bool sweeping_ = false;  // a sweep is armed, or its arming posted
  // I/O thread only.
  boost::asio::steady_timer sweep_;
  IoThread::AbortId abortId_ = 0;
};

}  // namespace net
