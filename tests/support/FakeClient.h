#pragma once
// FakeClient: a scripted in-process net::Client for unit tests of code that calls the
// backend. Nothing goes over the network: the test scripts the answers, runs the code,
// then reads the calls it made. Answers arrive through the dispatch queue (DeliverLater.h):
// step two frames, or RunUntil, before expecting them.
//
//   FakeClient client;
//   client.ReplyTo("get_hero", R"({"name":"Ash"})");
//   client.RefuseTo("buy_item", "Not enough gold.");
//   ... the code under test calls client.RpcAsync(...) ...
//   RunUntil([&] { return done; });
//   EXPECT_EQ(client.rpcCalls().at(0).payload, R"({"item":3})");
//
// Scripted answers of one kind are used in order and the last one repeats. The fake keeps
// no session state: it neither refreshes sessions nor retries; it records the retry
// setting it was given. Its one socket (socket()) is what NewSocket returns.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Client.h"
#include "tests/support/FakeSocket.h"

namespace testing_support {

class FakeClient final : public net::Client {
 public:
  FakeClient();

  // ---- scripting RpcAsync, by function id; an id with no script fails with NetworkError
  void ReplyTo(const std::string& id, std::string payload);  // {"id", "payload"}
  void ReplyWithoutPayload(const std::string& id);           // {"id"}
  void ReplyWithNoRecord(const std::string& id);             // {}: RpcAsync answers nullopt
  void RefuseTo(const std::string& id, std::string message, int statusCode = 400, int code = 3);  // ApiError
  void FailTo(const std::string& id, std::string message = "network unreachable");  // NetworkError
  // Holds every answer to id for this many seconds of real time before it is sent on its way
  // (the usual two frames come on top), for answers that must come late.
  void DelayRepliesTo(const std::string& id, double unscaledSeconds) { rpcDelays_[id] = unscaledSeconds; }

  // Drops what is still scripted for `id` (the repeating last answer too), so the next
  // script is the one used.
  void ClearScript(const std::string& id);

  // ---- scripting the four sign-ins (one script for all); without one a session for
  // "fake-user" that made no account
  void SignInAs(net::Session session);
  void RefuseSignIn(std::string message, int statusCode = 404, int code = 5);
  void FailSignIn(std::string message = "network unreachable");

  // ---- scripting the two links (one script for both); without one every link is taken
  void RefuseLinks(std::string message, int statusCode = 409, int code = 6);
  void FailLinks(std::string message = "network unreachable");

  // ---- answers of the list calls, as they are now
  net::FriendList friends;
  net::NotificationList notifications;
  net::ChannelMessageList channelMessages;

  // ---- what was called
  struct RpcCall {
    std::string id;
    std::optional<std::string> payload;
    std::optional<net::RetryConfiguration> retry;
    net::SessionPtr session;
  };
  struct SignIn {
    std::string method;  // "device", "email", "playgames", "apple"
    std::string id;      // the device id, e-mail, player id or identity token
    std::string username;
    bool create = false;
    std::string password;  // e-mail sign-ins only
  };
  struct Link {
    std::string method;  // "playgames", "apple"
    std::string id;      // the player id or identity token
    net::SessionPtr session;
  };
  const std::vector<Link>& links() const { return links_; }
  const std::vector<RpcCall>& rpcCalls() const { return rpcCalls_; }
  const std::vector<SignIn>& signIns() const { return signIns_; }
  // Every call in order: "AuthenticateDevice", "Rpc get_hero", "ListFriends", ...
  const std::vector<std::string>& calls() const { return calls_; }
  const std::shared_ptr<FakeSocket>& socket() const { return socket_; }

  // ---- net::Client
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
  std::shared_ptr<net::Socket> NewSocket() override { return socket_; }

 private:
  // One scripted answer: a value, an ApiError or a NetworkError.
  template <class T>
  struct Answer {
    std::optional<T> value;
    std::optional<net::ApiError> refusal;
    std::string failure;  // a NetworkError when set
  };
  using RpcAnswer = Answer<std::optional<net::Rpc>>;
  using SignInAnswer = Answer<net::Session>;

  engine::Task<net::SessionPtr> Authenticate(SignIn call, std::string name);
  template <class T>
  engine::Task<T> SessionCall(std::string name, const net::SessionPtr& session, T answer);
  engine::Task<void> Acknowledge(std::string name, const net::SessionPtr& session);

  std::map<std::string, std::deque<RpcAnswer>> rpcScript_;
  std::map<std::string, double> rpcDelays_;
  std::deque<SignInAnswer> signInScript_;
  std::vector<RpcCall> rpcCalls_;
  std::vector<SignIn> signIns_;
  engine::Task<void> LinkCall(Link link, std::string name);
  std::optional<net::ApiError> linkRefusal_;
  std::string linkFailure_;
  std::vector<Link> links_;
  std::vector<std::string> calls_;
  int sessionsMade_ = 0;
  std::shared_ptr<FakeSocket> socket_;
};

}  // namespace testing_support
