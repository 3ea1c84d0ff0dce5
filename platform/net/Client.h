#pragma once
// Client: the game-backend client the gateway and the sign-in panels call. Every operation
// is a Task that resumes on the main thread; a failure is thrown as ApiError (the backend
// refused), SocketError or NetworkError (see Errors.h). The wire protocol is in
// docs/protocol.md. HttpClient is the real one; tests use a scripted fake.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/net/RetryConfiguration.h"
#include "platform/net/Session.h"
#include "platform/net/Types.h"

namespace net {

class Socket;

class Client {
 public:
  virtual ~Client() = default;

  // Sign-ins. `create` allows making the account when none matches.
  virtual engine::Task<SessionPtr> AuthenticateDeviceAsync(std::string id, std::string username, bool create) = 0;
  virtual engine::Task<SessionPtr> AuthenticateEmailAsync(std::string email, std::string password,
                                                          std::string username, bool create) = 0;
  virtual engine::Task<SessionPtr> AuthenticatePlayGamesAsync(std::string playerId, std::string username,
                                                              bool create) = 0;
  virtual engine::Task<SessionPtr> AuthenticateAppleAsync(std::string identityToken, std::string username,
                                                          bool create) = 0;
  // A new session from the session's refresh token (a new object; see AutoRefreshSession).
  virtual engine::Task<SessionPtr> SessionRefreshAsync(SessionPtr session) = 0;
  virtual engine::Task<void> LinkPlayGamesAsync(SessionPtr session, std::string playerId) = 0;
  virtual engine::Task<void> LinkAppleAsync(SessionPtr session, std::string identityToken) = 0;

  // A server function by id. No payload and the payload "" are different things on the
  // wire. Without a retry setting the client's default applies. No reply record: nullopt.
  virtual engine::Task<std::optional<Rpc>> RpcAsync(SessionPtr session, std::string id,
                                                    std::optional<std::string> payload = std::nullopt,
                                                    std::optional<RetryConfiguration> retry = std::nullopt) = 0;

  virtual engine::Task<FriendList> ListFriendsAsync(SessionPtr session, std::optional<int> state, int limit,
                                                    std::string cursor) = 0;
  virtual engine::Task<void> BlockFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                               std::vector<std::string> usernames) = 0;
  virtual engine::Task<void> DeleteFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                                std::vector<std::string> usernames) = 0;
  virtual engine::Task<NotificationList> ListNotificationsAsync(SessionPtr session, int limit,
                                                                std::string cacheableCursor) = 0;
  virtual engine::Task<void> DeleteNotificationsAsync(SessionPtr session, std::vector<std::string> ids) = 0;
  virtual engine::Task<ChannelMessageList> ListChannelMessagesAsync(SessionPtr session, std::string channelId,
                                                                    int limit, bool forward, std::string cursor) = 0;

  // The realtime socket of this client, unconnected.
  virtual std::shared_ptr<Socket> NewSocket() = 0;

  // When on, a session about to expire is refreshed with its refresh token before a call,
  // in place: the SessionPtr the caller holds gets the new tokens and times.
  bool AutoRefreshSession = true;
  // The default retry setting of calls that pass none.
  RetryConfiguration GlobalRetryConfiguration;
};

}  // namespace net
