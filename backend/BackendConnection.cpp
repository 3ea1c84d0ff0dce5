/*
 * Holds the game's connection to its backend: one client for requests and one socket for chat and
 * notifications, both made in Start. Requests are coroutines that pass the current Session, and
 * the text calls turn failures into plain results instead of exceptions. Socket events travel the
 * other way, posted from the socket's thread to the main thread and from there to the chat inbox.
 * Blocks and unblocks made in this run are remembered locally and consulted before the server's
 * list.
 */
#include "backend/BackendConnection.h"

#include <boost/json.hpp>
#include <map>
#include <vector>

#include "backend/ChatInbox.h"
#include "backend/records/ChatPresence.h"
#include "frame/Constant.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThread.h"
#include "platform/json/Serializer.h"
#include "platform/net/Errors.h"
#include "platform/net/HttpClient.h"
#include "platform/text/Utf8.h"

using engine::Log;

namespace {

constexpr const char* kMask = "******";
constexpr const char* kSecretKeys[] = {"password", "old_password", "new_password", "verify_password", "verify_code",
                                       "Payload"};

// Keys are compared exactly, case included, so a new secret field must be added to the list above
// in the spelling it is sent with.
bool IsSecretKey(std::string_view key) {
  for (const char* secret : kSecretKeys) {
    if (key == secret) return true;
  }
  return false;
}

// Masks in place; answers whether anything was masked.
bool MaskIn(boost::json::value& value) {
  bool masked = false;
  if (auto* object = value.if_object()) {
    for (auto& member : *object) {
      if (IsSecretKey(member.key())) {
        member.value() = kMask;
        masked = true;
      } else {
        // The recursive call stands left of the ||. The other way round, one masked member would
        // short-circuit the walk and leave later secrets readable. The array branch below keeps
        // the same order.
        masked = MaskIn(member.value()) || masked;
      }
    }
  } else if (auto* array = value.if_array()) {
    for (auto& element : *array) masked = MaskIn(element) || masked;
  }
  return masked;
}

}  // namespace

// Returns a reference to the one static factory, so assigning to it replaces how clients are made.
// Start calls it once, so a replacement has to be in place before then.
BackendConnection::ClientFactory& BackendConnection::clientFactory() {
  static ClientFactory factory = [](const std::string& scheme, const std::string& host, int port,
                                    const std::string& serverKey) -> std::shared_ptr<net::Client> {
    return std::make_shared<net::HttpClient>(scheme, host, port, serverKey);
  };
  return factory;
}

net::RetryConfiguration BackendConnection::NoRetry() {
  return net::RetryConfiguration{0, 0, [](int) { Log::Info("about to retry."); }};
}

std::string BackendConnection::MaskSecrets(const std::string& payload) {
  boost::json::error_code ec;
  boost::json::value parsed = boost::json::parse(payload, ec);
  if (ec) return payload;
  // Serialized again only when something was masked: {"id":1,"password":"x"} becomes
  // {"id":1,"password":"******"}, while a payload without secret keys comes back character for
  // character.
  return MaskIn(parsed) ? boost::json::serialize(parsed) : payload;
}

void BackendConnection::Start() {
  // The address is read from Constant here and not again, so endpoint settings must be loaded
  // before Start runs. The socket is made from the client and therefore comes second.
  Client = clientFactory()(Constant::backend_scheme, Constant::backend_host, Constant::backend_port,
                           Constant::backend_serverKey);
  Client->AutoRefreshSession = true;
  Socket = Client->NewSocket();
  Socket->Closed.Add([] { Log::Info("Socket closed."); });
  Socket->Connected.Add([] { Log::Info("Socket connected."); });
  Socket->ReceivedError.Add([](const std::string& message) { Log::Info("Socket error: " + message); });
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void BackendConnection::OnDestroy() {
  // The handlers are taken off the socket before the base class tears down, since others may share
  // the socket and keep it alive longer than this object.
  RemoveChannelMessage();
  Singleton<BackendConnection>::OnDestroy();
}

// ---- helpers ----

// Built only for a log that takes them: a reply's text can be long, and the calls are many.
void BackendConnection::LogCall(const std::string& ID) {
  if (Log::Wants(engine::LogLevel::Info)) Log::Info("API : " + ID);
}

void BackendConnection::LogReply(const std::optional<net::Rpc>& reply) {
  if (Log::Wants(engine::LogLevel::Info)) Log::Info("response : " + (reply ? reply->ToString() : std::string()));
}

// Not a coroutine of its own: the call and its log lines are CallForText's, one frame fewer.
engine::Task<std::optional<std::string>> BackendConnection::FetchDataServer(std::string ID) {
  // The missing payload marks a call without a body, and true asks for the id and the reply to be
  // logged.
  return CallForText(std::move(ID), std::nullopt, true);
}

engine::Task<bool> BackendConnection::SendDataServer(std::string ID, std::string jsonContent) {
  try {
    LogCall(ID);
    std::optional<net::Rpc> reply = co_await client().RpcAsync(Session, ID, jsonContent, NoRetry());
    LogReply(reply);
    // True means that the call ended without an exception. The reply's content is logged but not
    // judged, and even a missing reply counts as sent.
    co_return true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return false;
}

engine::Task<std::optional<std::string>> BackendConnection::SendDataServer2(std::string ID, std::string jsonContent) {
  Log::Info("Session " + (Session ? Session->ToString() : std::string()) + "\n ID " + ID + "\n jsonContent " +
            MaskSecrets(jsonContent));
  // The id and the masked payload are already logged above, so CallForText is told to log neither
  // the id again nor the reply.
  co_return co_await CallForText(std::move(ID), std::move(jsonContent), false);
}

engine::Task<std::optional<std::string>> BackendConnection::CallForText(std::string ID,
                                                                        std::optional<std::string> payload,
                                                                        bool logCall) {
  if (logCall) LogCall(ID);
  try {
    std::optional<net::Rpc> reply = co_await client().RpcAsync(Session, ID, std::move(payload), NoRetry());
    if (logCall) LogReply(reply);
    // No reply and a caught exception both end as an empty string, not as nullopt, so a caller has
    // to test the text for emptiness and cannot tell the two apart.
    if (!reply) co_return std::string();
    co_return std::move(reply->Payload);
  } catch (const net::ApiError& e) {
    Log::Info(std::string("Exception : ") + e.what());
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return std::string();
}

// ---- socket, chat and friends ----

void BackendConnection::ConnectSocket() {
  // The lambda captures nothing and takes socket and session as parameters. Parameters are copied
  // into the coroutine's frame, while captures would die with the lambda when this function
  // returns, before the connect has finished.
  auto connect = [](std::shared_ptr<net::Socket> socket, net::SessionPtr session) -> engine::Task<void> {
    try {
      co_await socket->ConnectAsync(session, true, 30, "en");
    } catch (const std::exception& e) {
      Log::Info(std::string("Socket connect failed: ") + e.what());
    }
  };
  if (Socket) engine::Spawn(connect(Socket, Session), engine::Ref<BackendConnection>(this));
}

engine::Task<std::optional<net::Channel>> BackendConnection::JoinChat(std::string target, net::ChannelType type,
                                                                      bool persistent, bool hidden) {
  try {
    // Thrown to the catch below, so a missing socket takes the same path as a refused join: a
    // warning and nullopt. Exceptions of other types pass on to the awaiting caller.
    if (!Socket) throw net::SocketError("the socket is not made yet");
    net::Channel channel = co_await Socket->JoinChatAsync(target, type, persistent, hidden);
    std::vector<ChatPresence> presences;
    for (const net::UserPresence& presence : channel.Presences)
      presences.push_back(ChatPresence::From(presence));
    Log::Info("Join chat at " + channel.RoomName + " - Hidden " + json::Serialize(presences) + " - " +
              channel.Id + " - " + channel.GroupId);
    // Only the room named as the global zone updates the shared id; direct chats joined through
    // here leave it alone.
    if (channel.RoomName == Constant::GlobalChatZone) Constant::GlobalChatId = channel.Id;
    co_return channel;
  } catch (const net::SocketError& e) {
    Log::Warning(e.what());
  }
  co_return std::nullopt;
}

net::Client& BackendConnection::client() const {
  // An exception instead of a null dereference lets the callers' existing catch blocks treat an
  // early call like a network failure.
  if (!Client) throw net::NetworkError("the backend client is not made yet");
  return *Client;
}

engine::Task<net::ChannelMessageList> BackendConnection::GetMessageHistory(std::string channelId, int limit,
                                                                           bool forward, std::string cursor) {
  // Nothing is caught here, so the awaiting caller must be ready for network and API errors.
  co_return co_await client().ListChannelMessagesAsync(Session, channelId, limit, forward, cursor);
}

void BackendConnection::SendChat(std::string channelId, std::optional<std::string> content) {
  auto send = [](std::shared_ptr<net::Socket> socket, std::string channel, std::string text) -> engine::Task<void> {
    try {
      if (!socket) throw net::SocketError("the socket is not made yet");
      co_await socket->WriteChatMessageAsync(channel, text);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  };
  // The serializer copies text as it is; a server's parser refuses broken UTF-8.
  std::string written = json::Serialize(
      std::map<std::string, std::string>{{"message", text::ReplaceIllFormedUtf8(content.value_or(""))}});
  // The text is built before the coroutine starts and moved into it, so the caller's strings need
  // not outlive this call. Missing content is sent as {"message":""}.
  engine::Spawn(send(Socket, std::move(channelId), std::move(written)), engine::Ref<BackendConnection>(this));
}

void BackendConnection::BlockUser(std::string userId, std::string username) {
  // The local sets change before the request goes out, so IsBlocked answers true from this moment.
  // An id is kept in at most one of the two sets. Both updates must also precede the Spawn below,
  // which moves userId away.
  unblockedIds_.erase(userId);
  blockedIds_.insert(userId);
  auto block = [](std::shared_ptr<net::Client> c, net::SessionPtr session, std::string id,
                  std::string name) -> engine::Task<void> {
    if (!c) throw net::NetworkError("the backend client is not made yet");
    // (GCC 12 cannot take braced lists inside coroutines.)
    co_await c->BlockFriendsAsync(session, std::vector<std::string>(1, std::move(id)),
                                  std::vector<std::string>(1, std::move(name)));
  };
  engine::Spawn(block(Client, Session, std::move(userId), std::move(username)), engine::Ref<BackendConnection>(this));
}

engine::Task<void> BackendConnection::UnblockUser(std::string userId, std::string username) {
  engine::Ref<BackendConnection> self(this);
  // Copied because userId is moved into the request, yet the id is still needed after the await.
  const std::string id = userId;
  co_await client().DeleteFriendsAsync(Session, std::vector<std::string>(1, std::move(userId)),
                                       std::vector<std::string>(1, std::move(username)));
  // The object may have been destroyed while the request ran, so the sets are touched only if it
  // still exists. They change only after the server call succeeds; if it throws, the player stays
  // blocked locally.
  if (!self) co_return;
  blockedIds_.erase(id);
  unblockedIds_.insert(id);
}

engine::Task<bool> BackendConnection::IsBlocked(std::string userId) {
  // This run's own changes outrank the server's list and save the request. Only an id found in
  // neither set is looked up page by page.
  if (blockedIds_.contains(userId)) co_return true;
  if (unblockedIds_.contains(userId)) co_return false;
  // The list is paged; a page limit keeps a server that keeps answering a cursor from holding
  // the request for ever.
  constexpr int kPageSize = 100;
  constexpr int kMaxPages = 50;
  std::string cursor;
  try {
    // At most 50 pages of 100 are read, so 5000 entries; an id not found by then counts as not
    // blocked.
    for (int page = 0; page < kMaxPages; ++page) {
      const net::FriendList list = co_await GetFriendList(cursor, 3, kPageSize);
      for (const net::Friend& entry : list.Friends)
        if (entry.user.Id == userId) co_return true;
      // An empty page ends the search even if it carries a cursor.
      if (list.Cursor.empty() || list.Friends.empty()) co_return false;
      cursor = list.Cursor;
    }
  } catch (const std::exception& e) {
    Log::Info(std::string("Block list unreadable, chat request ignored: ") + e.what());
    // When the list cannot be read the answer is true, so a request from a possibly blocked player
    // is dropped rather than opened.
    co_return true;
  }
  co_return false;
}

engine::Task<net::FriendList> BackendConnection::GetFriendList(std::string cursor, std::optional<int> state,
                                                               int limit) {
  co_return co_await client().ListFriendsAsync(Session, state, limit, cursor);
}

void BackendConnection::LeaveChat(std::string id) {
  if (Socket) engine::Spawn(Socket->LeaveChatAsync(std::move(id)), engine::Ref<BackendConnection>(this));
}

void BackendConnection::DisconnectSocket() {
  if (!Socket) return;
  // The parameter is a shared_ptr copy, which keeps the socket alive until the close has ended
  // even if Socket is replaced meanwhile.
  auto close = [](std::shared_ptr<net::Socket> socket) -> engine::Task<void> {
    try {
      co_await socket->CloseAsync();
    } catch (const std::exception& e) {
      Log::Info(std::string("Socket close failed: ") + e.what());
    }
  };
  engine::Spawn(close(Socket));
}

void BackendConnection::ListenChannelMessage() {
  if (!Socket) return;
  // The socket raises its events on its own thread: the handlers touch nothing of the
  // gateway there, they post the event to the main thread, which does the rest.
  auto queue = engine::Engine::Current().dispatchQueue();
  engine::Ref<BackendConnection> self(this);
  // The stored token shows that a handler is already attached. Without this test a second call
  // would add another one, and each message would be handled twice.
  if (!channelMessageHandler_) {
    channelMessageHandler_ = Socket->ReceivedChannelMessage.Add([queue, self](const net::ChannelMessage& message) {
      queue->Post([self, message] {
        // Tested when the posted work runs, not when it is posted, because the object can be
        // destroyed in between.
        if (self) self->OnChannelMessage(message);
      });
    });
  }
  if (!notificationHandler_) {
    notificationHandler_ = Socket->ReceivedNotification.Add([queue, self](const net::Notification& notification) {
      // Filtered on the socket's thread already, so other codes never take up the main thread.
      if (notification.Code != -1) return;
      queue->Post([self, notification] {
        if (self) self->OnNotification(notification);
      });
    });
  }
}

void BackendConnection::RemoveChannelMessage() {
  if (!Socket) return;
  // std::exchange empties the stored token as it is used, so a repeated call removes nothing twice
  // and ListenChannelMessage can attach again later.
  if (channelMessageHandler_) Socket->ReceivedChannelMessage.Remove(*std::exchange(channelMessageHandler_, {}));
  if (notificationHandler_) Socket->ReceivedNotification.Remove(*std::exchange(notificationHandler_, {}));
}

void BackendConnection::OnChannelMessage(const net::ChannelMessage& message) {
  ChatInbox& inbox = ChatInboxSeam::Get();
  // Both conditions must hold. A message from the global room that arrives while the general chat
  // is not shown takes the second branch, like a direct one.
  if (message.RoomName == Constant::GlobalChatZone && inbox.IsGeneralChatShown()) {
    inbox.OnGeneralChatReceived(message);
  } else {
    inbox.OnDirectChatReceived(message);
  }
}

void BackendConnection::OnNotification(const net::Notification& notification) {
  if (notification.Code != -1) return;
  // A request the player sent itself comes back to it too; it opens nothing.
  if (Session && notification.SenderId == Session->UserId) return;
  auto join = [](BackendConnection* self, std::string sender) -> engine::Task<void> {
    engine::Ref<BackendConnection> alive(self);
    // Asked before joining, so a blocked sender never gets a channel opened.
    if (co_await self->IsBlocked(sender)) {
      Log::Info("Chat request from a blocked player ignored: " + sender);
      co_return;
    }
    // self is a raw pointer, and the block lookup may have taken several requests, so the Ref is
    // checked before self is used again. After JoinChat only the channel is needed.
    if (!alive) co_return;
    std::optional<net::Channel> channel = co_await self->JoinChat(sender, net::ChannelType::DirectMessage, true, false);
    if (channel) ChatInboxSeam::Get().OnRequestChatNotify(*channel);
  };
  engine::Spawn(join(this, notification.SenderId), engine::Ref<BackendConnection>(this));
}
