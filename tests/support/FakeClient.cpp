/*
 * Answers backend calls from scripts held in memory and records what was asked. A call is recorded
 * and its answer picked at once, while the result or error reaches the caller later through
 * DeliverLater. RPCs have one script per function id, the sign-ins share a single queue, and the
 * links share one standing refusal or failure. List calls return the public fields as they stood
 * when the call was made. A call that needs a session but gets a null one fails with NetworkError,
 * whatever is scripted.
 */
#include "tests/support/FakeClient.h"

#include "tests/support/DeliverLater.h"

namespace testing_support {
namespace {

// The next scripted answer: used in order, the last one repeats.
template <class A>
std::optional<A> Next(std::deque<A>& script) {
  if (script.empty()) return std::nullopt;
  A answer = script.front();
  // The last answer is never removed. With A and B scripted, three calls get A, B, B, and an
  // answer added later is reached only after B has been served once more.
  if (script.size() > 1) script.pop_front();
  return answer;
}

// Turns a scripted answer into a return value or an exception. It runs inside the function given
// to DeliverLater, so what it throws reaches the caller through the awaited task and not at the
// call itself.
template <class T, class A>
T Resolve(const A& answer) {
  if (answer.refusal) throw *answer.refusal;
  if (!answer.value) throw net::NetworkError(answer.failure);
  return *answer.value;
}

// The delivery started only after the given real time.
template <class Deliver>
engine::Task<std::optional<net::Rpc>> Held(double unscaledSeconds, Deliver deliver) {
  // Unscaled, so a paused or slowed game clock does not stretch the wait. The ordinary delivery
  // begins only afterwards and adds its own frames.
  co_await engine::Delay(unscaledSeconds, /*unscaled=*/true);
  co_return co_await deliver();
}

}  // namespace

FakeClient::FakeClient() : socket_(std::make_shared<FakeSocket>()) {}

void FakeClient::ReplyTo(const std::string& id, std::string payload) {
  rpcScript_[id].push_back({std::optional<net::Rpc>(net::Rpc{id, std::move(payload)}), std::nullopt, ""});
}

void FakeClient::ClearScript(const std::string& id) {
  rpcScript_.erase(id);
}

void FakeClient::ReplyWithoutPayload(const std::string& id) {
  // The record exists but its payload is nullopt, which a caller can tell apart from an empty
  // string payload.
  rpcScript_[id].push_back({std::optional<net::Rpc>(net::Rpc{id, std::nullopt}), std::nullopt, ""});
}

void FakeClient::ReplyWithNoRecord(const std::string& id) {
  // The inner optional is empty but the outer one is set. A bare nullopt here would leave the
  // outer one empty too, and Resolve would throw a NetworkError instead of returning "no record".
  rpcScript_[id].push_back({std::optional<net::Rpc>(std::nullopt), std::nullopt, ""});
}

void FakeClient::RefuseTo(const std::string& id, std::string message, int statusCode, int code) {
  rpcScript_[id].push_back({std::nullopt, net::ApiError(statusCode, code, message), ""});
}

void FakeClient::FailTo(const std::string& id, std::string message) {
  rpcScript_[id].push_back({std::nullopt, std::nullopt, std::move(message)});
}

void FakeClient::SignInAs(net::Session session) {
  signInScript_.push_back({std::move(session), std::nullopt, ""});
}

void FakeClient::RefuseSignIn(std::string message, int statusCode, int code) {
  signInScript_.push_back({std::nullopt, net::ApiError(statusCode, code, message), ""});
}

void FakeClient::FailSignIn(std::string message) {
  signInScript_.push_back({std::nullopt, std::nullopt, std::move(message)});
}

// Shared path of the four sign-ins. The attempt is recorded before an answer is chosen, so refused
// and failed sign-ins also show up in calls() and signIns().
engine::Task<net::SessionPtr> FakeClient::Authenticate(SignIn call, std::string name) {
  calls_.push_back(std::move(name));
  signIns_.push_back(call);
  SignInAnswer answer;
  if (auto scripted = Next(signInScript_)) {
    answer = *scripted;
  } else {
    net::Session session;
    // Counts only these default sessions, so the first has "fake-token-1" and the next
    // "fake-token-2", while the user id stays the same whichever device or account signs in.
    ++sessionsMade_;
    session.AuthToken = "fake-token-" + std::to_string(sessionsMade_);
    session.RefreshToken = "fake-refresh-token-" + std::to_string(sessionsMade_);
    session.UserId = "fake-user";
    session.Username = call.username.empty() ? "fake-user" : call.username;
    session.CreateTime = net::UnixNow();
    session.ExpireTime = session.CreateTime + 3600;
    session.RefreshExpireTime = session.CreateTime + 86400;
    answer.value = session;
  }
  // The answer is captured by value and a new Session is made on delivery, so a repeated script
  // never hands two callers the same object.
  return DeliverLater<net::SessionPtr>(
      [answer] { return std::make_shared<net::Session>(Resolve<net::Session>(answer)); });
}

engine::Task<net::SessionPtr> FakeClient::AuthenticateDeviceAsync(std::string id, std::string username,
                                                                  bool create) {
  return Authenticate({"device", std::move(id), std::move(username), create, ""}, "AuthenticateDevice");
}

engine::Task<net::SessionPtr> FakeClient::AuthenticateEmailAsync(std::string email, std::string password,
                                                                 std::string username, bool create) {
  return Authenticate({"email", std::move(email), std::move(username), create, std::move(password)},
                      "AuthenticateEmail");
}

engine::Task<net::SessionPtr> FakeClient::AuthenticatePlayGamesAsync(std::string playerId,
                                                                     std::string username, bool create) {
  return Authenticate({"playgames", std::move(playerId), std::move(username), create, ""},
                      "AuthenticatePlayGames");
}

engine::Task<net::SessionPtr> FakeClient::AuthenticateAppleAsync(std::string identityToken,
                                                                 std::string username, bool create) {
  return Authenticate({"apple", std::move(identityToken), std::move(username), create, ""},
                      "AuthenticateApple");
}

// The answer is a copy taken at the call, so changing the public list afterwards affects later
// calls but not one still under way.
template <class T>
engine::Task<T> FakeClient::SessionCall(std::string name, const net::SessionPtr& session, T answer) {
  calls_.push_back(std::move(name));
  if (!session) return DeliverLater<T>([]() -> T { throw net::NetworkError("no session"); });
  return DeliverLater<T>([answer] { return answer; });
}

engine::Task<void> FakeClient::Acknowledge(std::string name, const net::SessionPtr& session) {
  calls_.push_back(std::move(name));
  if (!session) return DeliverLater<void>([] { throw net::NetworkError("no session"); });
  return DeliverLater<void>([] {});
}

engine::Task<net::SessionPtr> FakeClient::SessionRefreshAsync(net::SessionPtr session) {
  calls_.push_back("SessionRefresh");
  if (!session)
    return DeliverLater<net::SessionPtr>([]() -> net::SessionPtr { throw net::NetworkError("no session"); });
  // Works on a copy, so the session passed in keeps its old token and expiry. Refreshing twice in
  // a row gives "fake-token-1-refreshed-refreshed"; the refresh token and its expiry carry over
  // unchanged.
  net::Session fresh = *session;
  fresh.AuthToken += "-refreshed";
  fresh.ExpireTime = net::UnixNow() + 3600;
  return DeliverLater<net::SessionPtr>([fresh] { return std::make_shared<net::Session>(fresh); });
}

void FakeClient::RefuseLinks(std::string message, int statusCode, int code) {
  linkRefusal_ = net::ApiError(statusCode, code, std::move(message));
  // Refusal and failure replace each other, so the latest of RefuseLinks and FailLinks decides.
  // Unlike the queued scripts, the setting holds for every later link.
  linkFailure_.clear();
}

void FakeClient::FailLinks(std::string message) {
  linkRefusal_.reset();
  linkFailure_ = std::move(message);
}

engine::Task<void> FakeClient::LinkCall(Link link, std::string name) {
  // Taken before link is moved into the record on the next line, after which link.session could no
  // longer be relied on.
  const net::SessionPtr session = link.session;
  links_.push_back(std::move(link));
  // Acknowledge adds the name to calls_ itself, which is why the push below is left to the
  // refusing and failing paths; doing it earlier would list an accepted link twice.
  if (!session || (!linkRefusal_ && linkFailure_.empty())) return Acknowledge(std::move(name), session);
  calls_.push_back(std::move(name));
  if (linkRefusal_) return DeliverLater<void>([refusal = *linkRefusal_] { throw refusal; });
  return DeliverLater<void>([failure = linkFailure_] { throw net::NetworkError(failure); });
}

engine::Task<void> FakeClient::LinkPlayGamesAsync(net::SessionPtr session, std::string playerId) {
  return LinkCall({"playgames", std::move(playerId), std::move(session)}, "LinkPlayGames");
}

engine::Task<void> FakeClient::LinkAppleAsync(net::SessionPtr session, std::string identityToken) {
  return LinkCall({"apple", std::move(identityToken), std::move(session)}, "LinkApple");
}

engine::Task<std::optional<net::Rpc>> FakeClient::RpcAsync(net::SessionPtr session, std::string id,
                                                           std::optional<std::string> payload,
                                                           std::optional<net::RetryConfiguration> retry) {
  calls_.push_back("Rpc " + id);
  rpcCalls_.push_back({id, payload, retry, session});
  using Reply = std::optional<net::Rpc>;
  // Returned before the script is read, so a call without a session uses up no scripted answer and
  // is not held by DelayRepliesTo.
  if (!session) return DeliverLater<Reply>([]() -> Reply { throw net::NetworkError("no session"); });
  // An unknown id gets an empty queue here, which Next treats like no script at all. The answer is
  // fixed now, so scripting more while this call waits does not change it.
  std::optional<RpcAnswer> answer = Next(rpcScript_[id]);
  if (!answer) {
    return DeliverLater<Reply>(
        [id]() -> Reply { throw net::NetworkError("FakeClient: no reply scripted for " + id); });
  }
  // Wrapped in a function so that delivery can start right away or be handed to Held, which starts
  // it once the delay is over.
  auto deliver = [answer = *answer] {
    return DeliverLater<Reply>([answer] { return Resolve<Reply>(answer); });
  };
  if (auto delay = rpcDelays_.find(id); delay != rpcDelays_.end())
    return Held(delay->second, std::move(deliver));
  return deliver();
}

// State, limit and cursor are ignored: every call returns the whole friends field, so paging has
// to be set up in the field itself.
engine::Task<net::FriendList> FakeClient::ListFriendsAsync(net::SessionPtr session, std::optional<int>, int,
                                                           std::string) {
  return SessionCall("ListFriends", session, friends);
}

// The ids and usernames are not recorded; a test can see only that the call was made, and the
// friends field is left as it was.
engine::Task<void> FakeClient::BlockFriendsAsync(net::SessionPtr session, std::vector<std::string>,
                                                 std::vector<std::string>) {
  return Acknowledge("BlockFriends", session);
}

engine::Task<void> FakeClient::DeleteFriendsAsync(net::SessionPtr session, std::vector<std::string>,
                                                  std::vector<std::string>) {
  return Acknowledge("DeleteFriends", session);
}

engine::Task<net::NotificationList> FakeClient::ListNotificationsAsync(net::SessionPtr session, int,
                                                                       std::string) {
  return SessionCall("ListNotifications", session, notifications);
}

engine::Task<void> FakeClient::DeleteNotificationsAsync(net::SessionPtr session, std::vector<std::string>) {
  return Acknowledge("DeleteNotifications", session);
}

engine::Task<net::ChannelMessageList> FakeClient::ListChannelMessagesAsync(net::SessionPtr session,
                                                                           std::string, int, bool,
                                                                           std::string) {
  return SessionCall("ListChannelMessages", session, channelMessages);
}

}  // namespace testing_support
