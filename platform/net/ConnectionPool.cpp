#include "platform/net/ConnectionPool.h"

#include <poll.h>

#include <algorithm>
#include <utility>

namespace net {
namespace {

using error_code = boost::system::error_code;

// An idle HTTP/1.1 connection has nothing to say: readable means the server closed it (end
// of stream, reset, a TLS close alert) or sent something no request asked for. Either way
// it is unfit for the next request.
template <class Stream>
bool LooksOpen(HttpConnection<Stream>& connection) {
  if (!connection.is_open()) return false;
  pollfd probe{connection.descriptor(), POLLIN, 0};
  return ::poll(&probe, 1, 0) == 0;
}

}  // namespace

PoolKey PoolKey::Of(const Endpoint& endpoint, const void* tlsSettings) {
  return PoolKey{endpoint.tls, endpoint.host, endpoint.port, endpoint.tls ? tlsSettings : nullptr};
}

ConnectionPool::ConnectionPool(IoThread& io, PoolLimits limits)
    : io_(io), limits_(limits), sweep_(io.context()) {}

template <>
ConnectionPool::Idle<PlainStream>& ConnectionPool::IdleOf<PlainStream>() {
  return plain_;
}

template <>
ConnectionPool::Idle<TlsStream>& ConnectionPool::IdleOf<TlsStream>() {
  return secured_;
}

template <class Stream>
std::unique_ptr<HttpConnection<Stream>> ConnectionPool::Take(const PoolKey& key) {
  std::vector<std::unique_ptr<HttpConnection<Stream>>> closed;  // closed after the lock is let go
  std::lock_guard lock(mutex_);
  auto found = IdleOf<Stream>().find(key);
  if (found == IdleOf<Stream>().end()) return nullptr;
  auto& idle = found->second;
  while (!idle.empty()) {
    // The most recently parked first: the least likely to have been closed meanwhile.
    std::unique_ptr<HttpConnection<Stream>> connection = std::move(idle.back().connection);
    idle.pop_back();
    if (LooksOpen(*connection)) return connection;
    closed.push_back(std::move(connection));
  }
  IdleOf<Stream>().erase(found);
  return nullptr;
}

template <class Stream>
void ConnectionPool::Park(const PoolKey& key, std::unique_ptr<HttpConnection<Stream>> connection) {
  bool startSweeping = false;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    auto& idle = IdleOf<Stream>()[key];
    if (idle.size() >= limits_.idlePerEndpoint) return;
    idle.push_back(Parked<Stream>{std::move(connection), Clock::now()});
    // An armed sweep comes before this connection's idle time ends, and arms the next.
    startSweeping = !std::exchange(sweeping_, true);
  }
  if (!startSweeping) return;
  if (io_.IsCurrent()) return StartSweeping();
  std::weak_ptr<ConnectionPool> weak = weak_from_this();
  if (!io_.Post([weak] {
        if (auto pool = weak.lock()) pool->StartSweeping();
      })) {
    CloseAll();  // the client is stopping
  }
}

void ConnectionPool::StartSweeping() {
  if (!WatchForStop()) return CloseAll();
  ArmSweep(Clock::now() + limits_.idleTime);
}

void ConnectionPool::ArmSweep(Clock::time_point at) {
  sweep_.expires_at(at);
  std::weak_ptr<ConnectionPool> weak = weak_from_this();
  sweep_.async_wait([weak](error_code error) {
    if (error) return;  // the pool closed
    if (auto pool = weak.lock()) pool->Sweep();
  });
}

template <class Stream>
void ConnectionPool::SweepOut(Clock::time_point now, std::vector<std::unique_ptr<HttpConnection<Stream>>>& gone) {
  for (auto entry = IdleOf<Stream>().begin(); entry != IdleOf<Stream>().end();) {
    auto& idle = entry->second;
    for (auto it = idle.begin(); it != idle.end();) {
      if (now - it->since >= limits_.idleTime || !LooksOpen(*it->connection)) {
        gone.push_back(std::move(it->connection));
        it = idle.erase(it);
      } else {
        ++it;
      }
    }
    entry = idle.empty() ? IdleOf<Stream>().erase(entry) : std::next(entry);
  }
}

void ConnectionPool::Sweep() {
  const Clock::time_point now = Clock::now();
  std::vector<std::unique_ptr<HttpConnection<PlainStream>>> plainGone;  // closed after the lock is let go
  std::vector<std::unique_ptr<HttpConnection<TlsStream>>> securedGone;
  std::optional<Clock::time_point> oldest;
  {
    std::lock_guard lock(mutex_);
    SweepOut(now, plainGone);
    SweepOut(now, securedGone);
    auto older = [&](const auto& idle) {
      for (const auto& entry : idle)
        for (const auto& parked : entry.second) oldest = std::min(oldest.value_or(parked.since), parked.since);
    };
    older(plain_);
    older(secured_);
    sweeping_ = oldest.has_value();
  }
  if (oldest) ArmSweep(*oldest + limits_.idleTime);
}

std::size_t ConnectionPool::IdleCount() const {
  std::lock_guard lock(mutex_);
  std::size_t count = 0;
  for (const auto& entry : plain_) count += entry.second.size();
  for (const auto& entry : secured_) count += entry.second.size();
  return count;
}

// I/O thread only, like the abort it registers.
bool ConnectionPool::WatchForStop() {
  if (abortId_ != 0) return true;
  std::weak_ptr<ConnectionPool> weak = weak_from_this();
  abortId_ = io_.AddAbort([weak] {
    if (auto pool = weak.lock()) pool->CloseAll();
  });
  return abortId_ != 0;
}

// Any thread; the sweep timer only on the I/O thread, where the abort pass calls this.
void ConnectionPool::CloseAll() {
  Idle<PlainStream> plain;
  Idle<TlsStream> secured;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    sweeping_ = false;
    plain.swap(plain_);
    secured.swap(secured_);
  }
  if (io_.IsCurrent()) sweep_.cancel();
}

template std::unique_ptr<HttpConnection<PlainStream>> ConnectionPool::Take<PlainStream>(const PoolKey&);
template std::unique_ptr<HttpConnection<TlsStream>> ConnectionPool::Take<TlsStream>(const PoolKey&);
template void ConnectionPool::Park<PlainStream>(const PoolKey&, std::unique_ptr<HttpConnection<PlainStream>>);
template void ConnectionPool::Park<TlsStream>(const PoolKey&, std::unique_ptr<HttpConnection<TlsStream>>);

}  // namespace net
