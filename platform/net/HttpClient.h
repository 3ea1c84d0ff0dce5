#pragma once
// HttpClient: the real Client, speaking docs/protocol.md over HTTP/1.1: plain http, or
// https with the server's certificate verified (system roots, or only the given CA file).
// Network I/O runs on one thread the client owns, except that a request on an idle
// kept-alive http connection is written, and its answer read, on the main thread
// (MainThreadReads); every operation resumes on the main thread. Sockets from NewSocket
// share that thread and the endpoint. Requests reuse kept-alive connections
// (ConnectionPool); requests in flight at once use one each.
//
// Failures: a status of 400 or more is an ApiError with the body's code and message; no
// connection, a time-out or an answer that does not fit the protocol is a NetworkError.
// Only NetworkErrors are retried (RetryConfiguration; calls without one use
// GlobalRetryConfiguration). Before a call with a session, a session due for refresh
// (SessionRefresh.h: its token ends within five minutes) is refreshed in place, once for
// all calls that find it due at the same time.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/Client.h"

namespace net {

struct Transport;
struct RefreshGate;
struct HttpCallContext;

struct HttpClientOptions {
  std::chrono::milliseconds requestTimeout{15000};  // one attempt, connect to last byte
  std::optional<std::string> caFile;                // PEM; when set, the only trusted roots
  // Kept-alive connections: how many may wait idle for the next request, and how long.
  std::size_t idleConnections = 8;
  std::chrono::milliseconds idleConnectionTime{30000};
};

class HttpClient final : public Client {
 public:
  // scheme: "http" or "https". Throws std::invalid_argument for a bad endpoint and
  // std::runtime_error when the CA file cannot be read.
  HttpClient(std::string scheme, std::string host, int port, std::string serverKey,
             HttpClientOptions options = {});
  // Stops the I/O thread; calls still in flight fail with NetworkError("client is closed").
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::string username,
                                                   bool create) override;
  engine::Task<SessionPtr> AuthenticateEmailAsync(std::string email, std::string password,
                                                  std::string username, bool create) override;
  engine::Task<SessionPtr> AuthenticatePlayGamesAsync(std::string playerId, std::string username,
                                                      bool create) override;
  engine::Task<SessionPtr> AuthenticateAppleAsync(std::string identityToken, std::string username,
                                                  bool create) override;
  engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session) override;
  engine::Task<void> LinkPlayGamesAsync(SessionPtr session, std::string playerId) override;
  engine::Task<void> LinkAppleAsync(SessionPtr session, std::string identityToken) override;
  engine::Task<std::optional<Rpc>> RpcAsync(SessionPtr session, std::string id,
                                            std::optional<std::string> payload = std::nullopt,
                                            std::optional<RetryConfiguration> retry = std::nullopt) override;
  engine::Task<FriendList> ListFriendsAsync(SessionPtr session, std::optional<int> state, int limit,
                                            std::string cursor) override;
  engine::Task<void> BlockFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                       std::vector<std::string> usernames) override;
  engine::Task<void> DeleteFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                        std::vector<std::string> usernames) override;
  engine::Task<NotificationList> ListNotificationsAsync(SessionPtr session, int limit,
                                                        std::string cacheableCursor) override;
  engine::Task<void> DeleteNotificationsAsync(SessionPtr session, std::vector<std::string> ids) override;
  engine::Task<ChannelMessageList> ListChannelMessagesAsync(SessionPtr session, std::string channelId,
                                                            int limit, bool forward,
                                                            std::string cursor) override;
  std::shared_ptr<Socket> NewSocket() override;

 private:
  // What one call starts from, copied when the call is made.
  HttpCallContext Context(std::optional<RetryConfiguration> retry = std::nullopt) const;

  std::shared_ptr<Transport> transport_;
  std::string serverAuthorization_;
  std::shared_ptr<RefreshGate> refreshes_;
};

}  // namespace net
