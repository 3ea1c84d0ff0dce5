#include "platform/net/HttpClient.h"

#include <boost/json.hpp>
#include <functional>
#include <map>

#include "platform/engine/Completion.h"
#include "platform/net/Authorization.h"
#include "platform/net/Errors.h"
#include "platform/net/RetryBackoff.h"
#include "platform/net/SessionRefresh.h"
#include "platform/net/TlsContext.h"
#include "platform/net/Transport.h"
#include "platform/net/UrlEncoding.h"
#include "platform/net/WebSocketConnection.h"
#include "platform/net/WireRecords.h"
#include "platform/net/detail/TinyJson.h"

namespace net {

// Calls that find the same session due for a refresh wait for the one refresh in flight.
// Main thread only.
struct RefreshGate {
  std::map<const Session*, std::vector<engine::Completion<void>>> waiting;
};

struct HttpCallContext {
  std::shared_ptr<const Transport> transport;
  std::string serverAuthorization;
  std::shared_ptr<RefreshGate> refreshes;
  bool autoRefresh = true;
  RetryConfiguration retry;
};

namespace {

namespace json = boost::json;
using detail::JsonText;
using http_verb = boost::beast::http::verb;

template <class T>
using Reader = std::function<T(const json::object&)>;

json::array TextList(const std::vector<std::string>& texts) {
  json::array list;
  for (const std::string& text : texts) list.push_back(JsonText(text));
  return list;
}

HttpRequest Post(std::string target, std::string authorization, const json::object& body) {
  return HttpRequest{http_verb::post, std::move(target), std::move(authorization), json::serialize(body)};
}

HttpRequest Get(std::string target, std::string authorization) {
  return HttpRequest{http_verb::get, std::move(target), std::move(authorization), std::nullopt};
}

template <class T>
T Interpret(const HttpReply& reply, const Reader<T>& read) {
  if (reply.status >= 200 && reply.status < 300) {
    try {
      // The parsed document lives only while the reader copies out of it: its blocks come
      // from the stack first.
      unsigned char scratch[4096];
      json::monotonic_resource arena(scratch, sizeof scratch);
      return read(ParseObject(reply.body, &arena));
    } catch (const MalformedReply& e) {
      throw NetworkError(std::string("bad answer from the backend: ") + e.what());
    }
  }
  if (reply.status >= 400) throw ReadApiError(reply.status, reply.reason, reply.body);
  throw NetworkError("unexpected answer status " + std::to_string(reply.status));
}

// One call with its retries: only NetworkErrors are tried again; before each retry the
// listener hears of it, then the backoff passes on an I/O-thread timer.
template <class T>
engine::Task<T> Call(std::shared_ptr<const Transport> transport, HttpRequest request,
                     RetryConfiguration retry, Reader<T> read) {
  for (int retryIndex = 0;; ++retryIndex) {
    try {
      // Awaited here, not through SendRequest: one frame fewer per call.
      engine::Completion<HttpOutcome> outcome = StartRequest(*transport, request);
      const HttpReply reply = ReplyOf(co_await outcome);
      co_return Interpret<T>(reply, read);
    } catch (const NetworkError&) {
      if (retryIndex >= retry.maxRetries) throw;
    }
    if (retry.listener) retry.listener(retryIndex + 1);
    co_await WaitOnIoThread(transport, RetryDelay(retry, retryIndex));
  }
}

void IgnoreBody(const json::object&) {}

// The refreshed session keeps its Created flag: that is about the sign-in, not the token.
void AdoptRefreshed(Session& session, const Session& fresh) {
  session.AuthToken = fresh.AuthToken;
  session.RefreshToken = fresh.RefreshToken.empty() ? session.RefreshToken : fresh.RefreshToken;
  if (!fresh.UserId.empty()) session.UserId = fresh.UserId;
  if (!fresh.Username.empty()) session.Username = fresh.Username;
  session.CreateTime = fresh.CreateTime;
  session.ExpireTime = fresh.ExpireTime;
  session.RefreshExpireTime = fresh.RefreshExpireTime;
}

HttpRequest RefreshRequest(const HttpCallContext& context, const Session& session) {
  return Post("/v1/auth/refresh", context.serverAuthorization,
              json::object{{"refresh_token", session.RefreshToken}});
}

// The turn of the call that refreshes: whoever came meanwhile hears how it ended, also
// when this call's frame is dropped halfway.
class RefreshTurn {
 public:
  RefreshTurn(std::shared_ptr<RefreshGate> gate, const Session* session)
      : gate_(std::move(gate)), session_(session) {
    gate_->waiting[session_];
  }
  ~RefreshTurn() { End(std::make_exception_ptr(NetworkError("the session refresh was dropped"))); }
  RefreshTurn(const RefreshTurn&) = delete;
  RefreshTurn& operator=(const RefreshTurn&) = delete;

  void End(const std::exception_ptr& error) {
    if (ended_) return;
    ended_ = true;
    auto node = gate_->waiting.extract(session_);
    if (node.empty()) return;
    for (auto& waiter : node.mapped()) error ? waiter.SetError(error) : waiter.SetDone();
  }

 private:
  std::shared_ptr<RefreshGate> gate_;
  const Session* session_;
  bool ended_ = false;
};

bool RefreshDue(const HttpCallContext& context, const Session& session) {
  return context.autoRefresh && IsRefreshDue(session, UnixNow());
}

engine::Task<void> RefreshIfDue(HttpCallContext context, SessionPtr session) {
  if (!RefreshDue(context, *session)) co_return;
  auto& waiting = context.refreshes->waiting;
  if (auto found = waiting.find(session.get()); found != waiting.end()) {
    engine::Completion<void> refreshed;
    found->second.push_back(refreshed);
    co_await refreshed;
    co_return;
  }
  RefreshTurn turn(context.refreshes, session.get());
  std::exception_ptr error;
  try {
    const Session fresh = co_await Call<Session>(context.transport, RefreshRequest(context, *session),
                                                 context.retry, ReadSession);
    AdoptRefreshed(*session, fresh);  // on the main thread, so every holder sees it whole
  } catch (...) {
    error = std::current_exception();
  }
  turn.End(error);
  if (error) std::rethrow_exception(error);
}

engine::Task<SessionPtr> SignIn(HttpCallContext context, std::string target, json::object body) {
  Session session =
      co_await Call<Session>(context.transport, Post(std::move(target), context.serverAuthorization, body),
                             context.retry, ReadSession);
  co_return std::make_shared<Session>(std::move(session));
}

// A call on behalf of a session: none is a NetworkError before any traffic; a session due
// for refresh is refreshed first, and the request is made with the token it has then.
template <class T>
engine::Task<T> SessionCall(HttpCallContext context, SessionPtr session,
                            std::function<HttpRequest(const Session&)> request, Reader<T> read) {
  if (!session) throw NetworkError("no session");
  // Checked here first, so a call that needs no refresh makes no frame for one.
  if (RefreshDue(context, *session)) co_await RefreshIfDue(context, session);
  co_return co_await Call<T>(context.transport, request(*session), context.retry, std::move(read));
}

std::string Bearer(const Session& session) {
  return BearerAuthorization(session.AuthToken);
}

}  // namespace

HttpClient::HttpClient(std::string scheme, std::string host, int port, std::string serverKey,
                       HttpClientOptions options)
    : serverAuthorization_(BasicAuthorization(serverKey)), refreshes_(std::make_shared<RefreshGate>()) {
  auto transport = std::make_shared<Transport>();
  transport->endpoint = Endpoint::Parse(scheme, std::move(host), port);
  if (transport->endpoint.tls) transport->tls = MakeVerifyingTlsContext(options.caFile);
  transport->requestTimeout = options.requestTimeout;
  transport->io = std::make_shared<IoThread>();  // after the settings, so a bad one starts no thread
  transport->connections = std::make_shared<ConnectionPool>(
      *transport->io, PoolLimits{options.idleConnections, options.idleConnectionTime});
  transport_ = std::move(transport);
}

HttpClient::~HttpClient() {
  transport_->mainThreadReads->HandOverAll();  // so the abort pass ends them with the rest
  transport_->io->Stop();
}

HttpCallContext HttpClient::Context(std::optional<RetryConfiguration> retry) const {
  return HttpCallContext{transport_, serverAuthorization_, refreshes_, AutoRefreshSession,
                         retry ? std::move(*retry) : GlobalRetryConfiguration};
}

engine::Task<SessionPtr> HttpClient::AuthenticateDeviceAsync(std::string id, std::string username,
                                                             bool create) {
  return SignIn(Context(), "/v1/auth/device",
                json::object{{"id", JsonText(id)}, {"username", JsonText(username)}, {"create", create}});
}

engine::Task<SessionPtr> HttpClient::AuthenticateEmailAsync(std::string email, std::string password,
                                                            std::string username, bool create) {
  return SignIn(Context(), "/v1/auth/email",
                json::object{{"email", JsonText(email)},
                             {"password", JsonText(password)},
                             {"username", JsonText(username)},
                             {"create", create}});
}

engine::Task<SessionPtr> HttpClient::AuthenticatePlayGamesAsync(std::string playerId, std::string username,
                                                                bool create) {
  return SignIn(
      Context(), "/v1/auth/playgames",
      json::object{{"player_id", JsonText(playerId)}, {"username", JsonText(username)}, {"create", create}});
}

engine::Task<SessionPtr> HttpClient::AuthenticateAppleAsync(std::string identityToken, std::string username,
                                                            bool create) {
  return SignIn(
      Context(), "/v1/auth/apple",
      json::object{{"token", JsonText(identityToken)}, {"username", JsonText(username)}, {"create", create}});
}

engine::Task<SessionPtr> HttpClient::SessionRefreshAsync(SessionPtr session) {
  return [](HttpCallContext context, SessionPtr old) -> engine::Task<SessionPtr> {
    if (!old) throw NetworkError("no session");
    Session fresh =
        co_await Call<Session>(context.transport, RefreshRequest(context, *old), context.retry, ReadSession);
    co_return std::make_shared<Session>(std::move(fresh));
  }(Context(), std::move(session));
}

engine::Task<void> HttpClient::LinkPlayGamesAsync(SessionPtr session, std::string playerId) {
  return SessionCall<void>(
      Context(), std::move(session),
      [playerId](const Session& s) {
        return Post("/v1/link/playgames", Bearer(s), json::object{{"player_id", JsonText(playerId)}});
      },
      IgnoreBody);
}

engine::Task<void> HttpClient::LinkAppleAsync(SessionPtr session, std::string identityToken) {
  return SessionCall<void>(
      Context(), std::move(session),
      [identityToken](const Session& s) {
        return Post("/v1/link/apple", Bearer(s), json::object{{"token", JsonText(identityToken)}});
      },
      IgnoreBody);
}

engine::Task<std::optional<Rpc>> HttpClient::RpcAsync(SessionPtr session, std::string id,
                                                      std::optional<std::string> payload,
                                                      std::optional<RetryConfiguration> retry) {
  json::object body;
  if (payload) body["payload"] = JsonText(*payload);
  return SessionCall<std::optional<Rpc>>(
      Context(std::move(retry)), std::move(session),
      [id, body](const Session& s) { return Post("/v1/rpc/" + PercentEncode(id), Bearer(s), body); },
      ReadRpc);
}

engine::Task<FriendList> HttpClient::ListFriendsAsync(SessionPtr session, std::optional<int> state, int limit,
                                                      std::string cursor) {
  std::string target = "/v1/friends?";
  if (state) target += "state=" + std::to_string(*state) + "&";
  target += "limit=" + std::to_string(limit) + "&cursor=" + PercentEncode(cursor);
  return SessionCall<FriendList>(
      Context(), std::move(session), [target](const Session& s) { return Get(target, Bearer(s)); },
      ReadFriendList);
}

engine::Task<void> HttpClient::BlockFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                                 std::vector<std::string> usernames) {
  json::object body{{"ids", TextList(ids)}, {"usernames", TextList(usernames)}};
  return SessionCall<void>(
      Context(), std::move(session),
      [body](const Session& s) { return Post("/v1/friends/block", Bearer(s), body); }, IgnoreBody);
}

engine::Task<void> HttpClient::DeleteFriendsAsync(SessionPtr session, std::vector<std::string> ids,
                                                  std::vector<std::string> usernames) {
  json::object body{{"ids", TextList(ids)}, {"usernames", TextList(usernames)}};
  return SessionCall<void>(
      Context(), std::move(session),
      [body](const Session& s) { return Post("/v1/friends/delete", Bearer(s), body); }, IgnoreBody);
}

engine::Task<NotificationList> HttpClient::ListNotificationsAsync(SessionPtr session, int limit,
                                                                  std::string cacheableCursor) {
  const std::string target =
      "/v1/notifications?limit=" + std::to_string(limit) + "&cursor=" + PercentEncode(cacheableCursor);
  return SessionCall<NotificationList>(
      Context(), std::move(session), [target](const Session& s) { return Get(target, Bearer(s)); },
      ReadNotificationList);
}

engine::Task<void> HttpClient::DeleteNotificationsAsync(SessionPtr session, std::vector<std::string> ids) {
  json::object body{{"ids", TextList(ids)}};
  return SessionCall<void>(
      Context(), std::move(session),
      [body](const Session& s) { return Post("/v1/notifications/delete", Bearer(s), body); }, IgnoreBody);
}

engine::Task<ChannelMessageList> HttpClient::ListChannelMessagesAsync(SessionPtr session,
                                                                      std::string channelId, int limit,
                                                                      bool forward, std::string cursor) {
  const std::string target = "/v1/channels/" + PercentEncode(channelId) +
                             "/messages?limit=" + std::to_string(limit) +
                             "&forward=" + (forward ? "true" : "false") + "&cursor=" + PercentEncode(cursor);
  return SessionCall<ChannelMessageList>(
      Context(), std::move(session), [target](const Session& s) { return Get(target, Bearer(s)); },
      ReadChannelMessageList);
}

std::shared_ptr<Socket> HttpClient::NewSocket() {
  return std::make_shared<WebSocketConnection>(transport_);
}

}  // namespace net
