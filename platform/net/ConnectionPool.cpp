#include "platform/net/ConnectionPool.h"

#include <poll.h>

#include <utility>

namespace net {
namespace {

using error_code = boost::system::error_code;

// An idle HTTP/1.1 connection has nothing to say: readable means the server closed it (end
// of stream, reset, a TLS close alert) or sent something no request asked for. Either way
// it is unfit for the next request. This catches a close that arrived since the pool's own
// watch last ran.
bool LooksOpen(boost::asio::ip::tcp::socket& socket) {
  if (!socket.is_open()) return false;
  pollfd probe{socket.native_handle(), POLLIN, 0};
  return ::poll(&probe, 1, 0) == 0;
}

}  // namespace

PoolKey PoolKey::Of(const Endpoint& endpoint, const void* tlsSettings) {
  return PoolKey{endpoint.tls, endpoint.host, endpoint.port, endpoint.tls ? tlsSettings : nullptr};
}

ConnectionPool::ConnectionPool(IoThread& io, PoolLimits limits) : io_(io), limits_(limits) {}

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
  auto found = IdleOf<Stream>().find(key);
  if (found == IdleOf<Stream>().end()) return nullptr;
  auto& idle = found->second;
  while (!idle.empty()) {
    // The most recently parked first: the least likely to have been closed meanwhile.
    std::unique_ptr<HttpConnection<Stream>> connection = std::move(idle.back());
    idle.pop_back();
    connection->idleTurn = 0;  // the watchers, when they run, find nothing of theirs
    connection->idleTimer.cancel();
    error_code ignored;
    connection->socket().cancel(ignored);
    if (LooksOpen(connection->socket())) return connection;
  }
  IdleOf<Stream>().erase(found);
  return nullptr;
}

template <class Stream>
void ConnectionPool::Park(const PoolKey& key, std::unique_ptr<HttpConnection<Stream>> connection) {
  if (!WatchForStop()) return;
  auto& idle = IdleOf<Stream>()[key];
  if (idle.size() >= limits_.idlePerEndpoint || !LooksOpen(connection->socket())) return;
  const std::uint64_t turn = ++nextTurn_;
  connection->idleTurn = turn;
  std::weak_ptr<ConnectionPool> weak = weak_from_this();
  connection->idleTimer.expires_after(limits_.idleTime);
  connection->idleTimer.async_wait([weak, key, turn](error_code error) {
    if (error) return;  // taken again or closed
    if (auto pool = weak.lock()) pool->Drop<Stream>(key, turn);
  });
  // Completes when the server closes the connection (or when Take cancels the wait).
  connection->socket().async_wait(boost::asio::ip::tcp::socket::wait_read, [weak, key, turn](error_code) {
    if (auto pool = weak.lock()) pool->Drop<Stream>(key, turn);
  });
  idle.push_back(std::move(connection));
}

template <class Stream>
void ConnectionPool::Drop(const PoolKey& key, std::uint64_t turn) {
  auto found = IdleOf<Stream>().find(key);
  if (found == IdleOf<Stream>().end()) return;
  auto& idle = found->second;
  for (auto it = idle.begin(); it != idle.end(); ++it) {
    if ((*it)->idleTurn != turn) continue;
    idle.erase(it);  // closes the connection; its other watcher then finds nothing
    break;
  }
  if (idle.empty()) IdleOf<Stream>().erase(found);
}

std::size_t ConnectionPool::IdleCount() const {
  std::size_t count = 0;
  for (const auto& entry : plain_) count += entry.second.size();
  for (const auto& entry : secured_) count += entry.second.size();
  return count;
}

bool ConnectionPool::WatchForStop() {
  if (closed_) return false;
  if (abortId_ != 0) return true;
  std::weak_ptr<ConnectionPool> weak = weak_from_this();
  abortId_ = io_.AddAbort([weak] {
    if (auto pool = weak.lock()) pool->CloseAll();
  });
  if (abortId_ == 0) closed_ = true;  // the client is stopping: nothing is kept any more
  return !closed_;
}

void ConnectionPool::CloseAll() {
  closed_ = true;
  // Closing cancels the watchers; their handlers run before the I/O thread ends.
  plain_.clear();
  secured_.clear();
}

template std::unique_ptr<HttpConnection<PlainStream>> ConnectionPool::Take<PlainStream>(const PoolKey&);
template std::unique_ptr<HttpConnection<TlsStream>> ConnectionPool::Take<TlsStream>(const PoolKey&);
template void ConnectionPool::Park<PlainStream>(const PoolKey&, std::unique_ptr<HttpConnection<PlainStream>>);
template void ConnectionPool::Park<TlsStream>(const PoolKey&, std::unique_ptr<HttpConnection<TlsStream>>);

}  // namespace net
