/*
 * Forwards client calls to another client while counting them in a shared ledger. Each call method
 * opens a CallLedger::Call under a name, asks Inner for the target under that same name, and
 * awaits the target's answer. The two names have to agree, or a call would be counted under one
 * and routed by another. Sockets made by NewSocket get the same ledger, so its in-flight count
 * covers client calls and socket requests together.
 */
#include "tests/support/TrackingClient.h"

#include "tests/support/TrackingSocket.h"

#include <utility>

namespace testing_support {

// The map's transparent comparator lets a string_view be looked up without building a string. A
// name that was never started gives 0 and is not added to the map.
int CallLedger::Started(std::string_view name) const {
  const auto it = started_.find(name);
  return it == started_.end() ? 0 : it->second;
}

CallLedger::Call::Call(std::shared_ptr<CallLedger> ledger, std::string_view name)
    : ledger_(std::move(ledger)) {
  // Both counts rise when the entry is constructed, before the forwarded call is made, so a call
  // that fails at once still counts as started.
  ++ledger_->inFlight_;
  auto it = ledger_->started_.find(name);
  // The name is copied into the map the first time it is seen, so the view only has to stay valid
  // during this constructor. A new entry starts at 0 and the increment below makes it 1.
  if (it == ledger_->started_.end()) it = ledger_->started_.emplace(std::string(name), 0).first;
  ++it->second;
}

CallLedger::Call::~Call() {
  // Only the in-flight count drops. After one finished call InFlight is back to 0 while Started
  // stays at 1, so a test can check both that a call was made and that it is over.
  --ledger_->inFlight_;
}

TrackingClient::TrackingClient(std::shared_ptr<net::Client> inner, std::shared_ptr<CallLedger> ledger)
    : inner_(std::move(inner)), ledger_(std::move(ledger)) {}

// One route is kept at a time: a second call replaces the first, and a null client turns routing
// off, since Inner tests the pointer before it compares the name.
void TrackingClient::RouteCallsTo(std::string name, std::shared_ptr<net::Client> client) {
  routedName_ = std::move(name);
  routed_ = std::move(client);
}

net::Client& TrackingClient::Inner(std::string_view name) {
  net::Client& inner = routed_ && name == routedName_ ? *routed_ : *inner_;
  // The settings are copied at every pick, so a change made on this client takes effect with its
  // next call. Whatever the target had set for itself is overwritten, and that goes for the routed
  // client too.
  inner.AutoRefreshSession = AutoRefreshSession;
  inner.GlobalRetryConfiguration = GlobalRetryConfiguration;
  return inner;
}

// Each call is a coroutine of its own, so the ledger's entry lives exactly as long as the
// call: until it answers, fails, or its frame is dropped with its owner.

engine::Task<net::SessionPtr> TrackingClient::AuthenticateDeviceAsync(std::string id, std::string username,
                                                                      bool create) {
  // The entry is a local declared ahead of the await, so it stays in the coroutine's frame while
  // the target works and is destroyed after the answer is in.
  CallLedger::Call call(ledger_, "auth/device");
  co_return co_await Inner("auth/device").AuthenticateDeviceAsync(std::move(id), std::move(username), create);
}

engine::Task<net::SessionPtr> TrackingClient::AuthenticateEmailAsync(std::string email, std::string password,
                                                                     std::string username, bool create) {
  CallLedger::Call call(ledger_, "auth/email");
  co_return co_await Inner("auth/email")
      .AuthenticateEmailAsync(std::move(email), std::move(password), std::move(username), create);
}

engine::Task<net::SessionPtr> TrackingClient::AuthenticatePlayGamesAsync(std::string playerId,
                                                                         std::string username, bool create) {
  CallLedger::Call call(ledger_, "auth/playgames");
  co_return co_await Inner("auth/playgames")
      .AuthenticatePlayGamesAsync(std::move(playerId), std::move(username), create);
}

engine::Task<net::SessionPtr> TrackingClient::AuthenticateAppleAsync(std::string identityToken,
                                                                     std::string username, bool create) {
  CallLedger::Call call(ledger_, "auth/apple");
  co_return co_await Inner("auth/apple")
      .AuthenticateAppleAsync(std::move(identityToken), std::move(username), create);
}

engine::Task<net::SessionPtr> TrackingClient::SessionRefreshAsync(net::SessionPtr session) {
  CallLedger::Call call(ledger_, "session/refresh");
  co_return co_await Inner("session/refresh").SessionRefreshAsync(std::move(session));
}

engine::Task<void> TrackingClient::LinkPlayGamesAsync(net::SessionPtr session, std::string playerId) {
  // There is no value to pass back here. An exception from the target travels through the await to
  // the caller, and the ledger entry is closed on the way out.
  CallLedger::Call call(ledger_, "link/playgames");
  co_await Inner("link/playgames").LinkPlayGamesAsync(std::move(session), std::move(playerId));
}

engine::Task<void> TrackingClient::LinkAppleAsync(net::SessionPtr session, std::string identityToken) {
  CallLedger::Call call(ledger_, "link/apple");
  co_await Inner("link/apple").LinkAppleAsync(std::move(session), std::move(identityToken));
}

engine::Task<std::optional<net::Rpc>> TrackingClient::RpcAsync(net::SessionPtr session, std::string id,
                                                               std::optional<std::string> payload,
                                                               std::optional<net::RetryConfiguration> retry) {
  // A server function is counted under its bare id, with no prefix: "get_user_info" is both the id
  // sent and the name to ask the ledger for.
  CallLedger::Call call(ledger_, id);
  // The id is moved into the forwarded call, so the routing name is a copy of its own that the
  // move cannot empty.
  const std::string name = id;
  co_return co_await Inner(name).RpcAsync(std::move(session), std::move(id), std::move(payload),
                                          std::move(retry));
}

engine::Task<net::FriendList> TrackingClient::ListFriendsAsync(net::SessionPtr session,
                                                               std::optional<int> state, int limit,
                                                               std::string cursor) {
  // The wrapper does no paging of its own. A caller that fetches three pages makes three calls,
  // and this count rises by three.
  CallLedger::Call call(ledger_, "friends/list");
  co_return co_await Inner("friends/list")
      .ListFriendsAsync(std::move(session), state, limit, std::move(cursor));
}

engine::Task<void> TrackingClient::BlockFriendsAsync(net::SessionPtr session, std::vector<std::string> ids,
                                                     std::vector<std::string> usernames) {
  CallLedger::Call call(ledger_, "friends/block");
  co_await Inner("friends/block").BlockFriendsAsync(std::move(session), std::move(ids), std::move(usernames));
}

engine::Task<void> TrackingClient::DeleteFriendsAsync(net::SessionPtr session, std::vector<std::string> ids,
                                                      std::vector<std::string> usernames) {
  CallLedger::Call call(ledger_, "friends/delete");
  co_await Inner("friends/delete")
      .DeleteFriendsAsync(std::move(session), std::move(ids), std::move(usernames));
}

engine::Task<net::NotificationList> TrackingClient::ListNotificationsAsync(net::SessionPtr session, int limit,
                                                                           std::string cacheableCursor) {
  // The cursor is handed on as it came, so where the listing resumes is settled between the caller
  // and the target.
  CallLedger::Call call(ledger_, "notifications/list");
  co_return co_await Inner("notifications/list")
      .ListNotificationsAsync(std::move(session), limit, std::move(cacheableCursor));
}

engine::Task<void> TrackingClient::DeleteNotificationsAsync(net::SessionPtr session,
                                                            std::vector<std::string> ids) {
  CallLedger::Call call(ledger_, "notifications/delete");
  co_await Inner("notifications/delete").DeleteNotificationsAsync(std::move(session), std::move(ids));
}

engine::Task<net::ChannelMessageList> TrackingClient::ListChannelMessagesAsync(net::SessionPtr session,
                                                                               std::string channelId,
                                                                               int limit, bool forward,
                                                                               std::string cursor) {
  // Routing looks at the call's name alone: messages of different channels share this count and go
  // to the same target.
  CallLedger::Call call(ledger_, "channel/messages");
  co_return co_await Inner("channel/messages")
      .ListChannelMessagesAsync(std::move(session), std::move(channelId), limit, forward, std::move(cursor));
}

std::shared_ptr<net::Socket> TrackingClient::NewSocket() {
  // A routed socket request takes the routed client's socket, and with it that client's
  // request time-out; the connection's own time-out is the caller's, so it stays on the other.
  const bool routedRequest = routed_ && routedName_.starts_with("socket/") && routedName_ != "socket/connect";
  // The choice is made once, when the socket is created, and holds for all its requests: with
  // "socket/channel_join" routed, leaving a channel goes through the routed client's socket as
  // well. A later RouteCallsTo does not touch sockets already handed out. With "friends/list" or
  // "socket/connect" routed, the socket comes from inner_.
  return std::make_shared<TrackingSocket>((routedRequest ? routed_ : inner_)->NewSocket(), ledger_);
}

}  // namespace testing_support
