#pragma once
// TrackingClient: a net::Client that hands every call to another client and keeps a ledger
// of them: how many are in flight, and how many of each were started, by name (the server
// function's id, "auth/device" and the like for sign-ins, as the dev server's faults name
// them, and "friends/list", "notifications/list"... for the rest). Integration tests wrap the
// real client in it to tell when a flow has come to rest and whether it reached a call.
//
//   auto ledger = std::make_shared<CallLedger>();
//   BackendConnection::clientFactory() = [ledger](...) {
//     return std::make_shared<TrackingClient>(std::make_shared<net::HttpClient>(...), ledger);
//   };
//   ... RunUntil([&] { return ledger->Started("get_user_info") > 0 && ledger->InFlight() == 0; });
//
// Main thread only, as the calls start and resume there. The two settings of net::Client
// (AutoRefreshSession, GlobalRetryConfiguration) are handed on with each call; the sockets
// are the other client's own, wrapped in a TrackingSocket that counts their connection and
// requests ("socket/connect", "socket/channel_join"...).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/Client.h"

namespace testing_support {

class CallLedger {
 public:
  int InFlight() const { return inFlight_; }
  int Started(std::string_view name) const;

  // Counts the call in flight while it lives.
  class Call {
   public:
    Call(std::shared_ptr<CallLedger> ledger, std::string_view name);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

   private:
    std::shared_ptr<CallLedger> ledger_;
  };

 private:
  int inFlight_ = 0;
  std::map<std::string, int, std::less<>> started_;
};

class TrackingClient final : public net::Client {
 public:
  TrackingClient(std::shared_ptr<net::Client> inner, std::shared_ptr<CallLedger> ledger);

  // The calls of that name (as the ledger names them) go to `client` instead: a test gives
  // the one call it delays a client with a short time-out, and every other call a patient one.
  void RouteCallsTo(std::string name, std::shared_ptr<net::Client> client);

  engine::Task<net::SessionPtr> AuthenticateDeviceAsync(std::string id, std::string username,
                                                        bool create) override;
  engine::Task<net::SessionPtr> AuthenticateEmailAsync(std::string email, std::string password,
                                                       std::string username, bool create) override;
  engine::Task<net::SessionPtr> AuthenticatePlayGamesAsync(std::string playerId, std::string username,
                                                           bool create) override;
  engine::Task<net::SessionPtr> AuthenticateAppleAsync(std::string identityToken, std::string username,
                                                       bool create) override;
  engine::Task<net::SessionPtr> SessionRefreshAsync(net::SessionPtr session) override;
  engine::Task<void> LinkPlayGamesAsync(net::SessionPtr session, std::string playerId) override;
  engine::Task<void> LinkAppleAsync(net::SessionPtr session, std::string identityToken) override;
  engine::Task<std::optional<net::Rpc>> RpcAsync(
      net::SessionPtr session, std::string id, std::optional<std::string> payload = std::nullopt,
      std::optional<net::RetryConfiguration> retry = std::nullopt) override;
  engine::Task<net::FriendList> ListFriendsAsync(net::SessionPtr session, std::optional<int> state, int limit,
                                                 std::string cursor) override;
  engine::Task<void> BlockFriendsAsync(net::SessionPtr session, std::vector<std::string> ids,
                                       std::vector<std::string> usernames) override;
  engine::Task<void> DeleteFriendsAsync(net::SessionPtr session, std::vector<std::string> ids,
                                        std::vector<std::string> usernames) override;
  engine::Task<net::NotificationList> ListNotificationsAsync(net::SessionPtr session, int limit,
                                                             std::string cacheableCursor) override;
  engine::Task<void> DeleteNotificationsAsync(net::SessionPtr session, std::vector<std::string> ids) override;
  engine::Task<net::ChannelMessageList> ListChannelMessagesAsync(net::SessionPtr session,
                                                                 std::string channelId, int limit,
                                                                 bool forward, std::string cursor) override;
  std::shared_ptr<net::Socket> NewSocket() override;

 private:
  // The client for the call of that name, with this one's settings handed on.
  net::Client& Inner(std::string_view name);

  std::shared_ptr<net::Client> inner_;
  std::string routedName_;
  std::shared_ptr<net::Client> routed_;
  std::shared_ptr<CallLedger> ledger_;
};

}  // namespace testing_support
