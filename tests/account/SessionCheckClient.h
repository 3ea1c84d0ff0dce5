#pragma once
// SessionCheckClient: the scripted fake client with a session refresh that can be scripted
// too (refreshed, refused, unanswered or answered by an error page), for the sign-in panel's
// session check, and a device sign-in that can end in any error or in no session. Every
// other call goes to the plain fake.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Errors.h"
#include "tests/support/DeliverLater.h"
#include "tests/support/FakeClient.h"

namespace login_test {

class SessionCheckClient final : public net::Client {
 public:
  // ErrorPage: an error status without the backend's error record, as a proxy answers.
  enum class Refresh { Refreshed, Refused, Unreachable, ErrorPage };

  testing_support::FakeClient fake;
  Refresh refresh = Refresh::Refreshed;
  std::string refusal = "Refresh token expired.";
  std::int64_t refreshedExpireTime = 0;
  // The sessions the refresh was asked for, in order.
  std::vector<net::SessionPtr> refreshedFrom;
  // When set, what the device sign-in answers (it may throw, or answer no session) in place
  // of the plain fake's script; the plain fake then sees no call.
  std::function<net::SessionPtr()> deviceSignIn;
  // Runs as a device or e-mail sign-in request goes out.
  std::function<void()> onSignInSent;

  engine::Task<net::SessionPtr> SessionRefreshAsync(net::SessionPtr session) override {
    refreshedFrom.push_back(session);
    const Refresh answer = refresh;
    const std::string message = refusal;
    net::Session fresh = *session;
    fresh.AuthToken = "refreshed-auth";
    fresh.RefreshToken = "refreshed-refresh";
    fresh.ExpireTime = refreshedExpireTime;
    return testing_support::DeliverLater<net::SessionPtr>([answer, message, fresh]() -> net::SessionPtr {
      if (answer == Refresh::Refused) throw net::ApiError(401, 16, message);
      if (answer == Refresh::Unreachable) throw net::NetworkError("network unreachable");
      if (answer == Refresh::ErrorPage) throw net::ApiError(502, 0, "Bad Gateway");
      return std::make_shared<net::Session>(fresh);
    });
  }

  engine::Task<net::SessionPtr> AuthenticateDeviceAsync(std::string id, std::string username,
                                                        bool create) override {
    if (onSignInSent) onSignInSent();
    if (deviceSignIn) return testing_support::DeliverLater<net::SessionPtr>(deviceSignIn);
    return fake.AuthenticateDeviceAsync(std::move(id), std::move(username), create);
  }
  engine::Task<net::SessionPtr> AuthenticateEmailAsync(std::string email, std::string password,
                                                       std::string username, bool create) override {
    if (onSignInSent) onSignInSent();
    return fake.AuthenticateEmailAsync(std::move(email), std::move(password), std::move(username), create);
  }
  engine::Task<net::SessionPtr> AuthenticatePlayGamesAsync(std::string playerId, std::string username,
                                                           bool create) override {
    return fake.AuthenticatePlayGamesAsync(std::move(playerId), std::move(username), create);
  }
  engine::Task<net::SessionPtr> AuthenticateAppleAsync(std::string identityToken, std::string username,
                                                       bool create) override {
    return fake.AuthenticateAppleAsync(std::move(identityToken), std::move(username), create);
  }
  engine::Task<void> LinkPlayGamesAsync(net::SessionPtr session, std::string playerId) override {
    return fake.LinkPlayGamesAsync(std::move(session), std::move(playerId));
  }
  engine::Task<void> LinkAppleAsync(net::SessionPtr session, std::string identityToken) override {
    return fake.LinkAppleAsync(std::move(session), std::move(identityToken));
  }
  engine::Task<std::optional<net::Rpc>> RpcAsync(
      net::SessionPtr session, std::string id, std::optional<std::string> payload = std::nullopt,
      std::optional<net::RetryConfiguration> retry = std::nullopt) override {
    return fake.RpcAsync(std::move(session), std::move(id), std::move(payload), std::move(retry));
  }
  engine::Task<net::FriendList> ListFriendsAsync(net::SessionPtr session, std::optional<int> state, int limit,
                                                 std::string cursor) override {
    return fake.ListFriendsAsync(std::move(session), state, limit, std::move(cursor));
  }
  engine::Task<void> BlockFriendsAsync(net::SessionPtr session, std::vector<std::string> ids,
                                       std::vector<std::string> usernames) override {
    return fake.BlockFriendsAsync(std::move(session), std::move(ids), std::move(usernames));
  }
  engine::Task<void> DeleteFriendsAsync(net::SessionPtr session, std::vector<std::string> ids,
                                        std::vector<std::string> usernames) override {
    return fake.DeleteFriendsAsync(std::move(session), std::move(ids), std::move(usernames));
  }
  engine::Task<net::NotificationList> ListNotificationsAsync(net::SessionPtr session, int limit,
                                                             std::string cacheableCursor) override {
    return fake.ListNotificationsAsync(std::move(session), limit, std::move(cacheableCursor));
  }
  engine::Task<void> DeleteNotificationsAsync(net::SessionPtr session,
                                              std::vector<std::string> ids) override {
    return fake.DeleteNotificationsAsync(std::move(session), std::move(ids));
  }
  engine::Task<net::ChannelMessageList> ListChannelMessagesAsync(net::SessionPtr session,
                                                                 std::string channelId, int limit,
                                                                 bool forward, std::string cursor) override {
    return fake.ListChannelMessagesAsync(std::move(session), std::move(channelId), limit, forward,
                                         std::move(cursor));
  }
  std::shared_ptr<net::Socket> NewSocket() override { return fake.NewSocket(); }
};

}  // namespace login_test
