/*
 * Turns each socket call into a coroutine that posts work to the I/O thread and awaits a
 * Completion which the link settles there. Join, Write and Leave share Ask, which sends one JSON
 * operation and returns the whole answer object; Join and Write then pull their record out with
 * ReadAnswer. The public methods build the JSON and hand copies of the two shared pointers to
 * these coroutines.
 */
#include "platform/net/WebSocketConnection.h"

#include <boost/json.hpp>

#include "platform/engine/Completion.h"
#include "platform/net/Errors.h"
#include "platform/net/Transport.h"
#include "platform/net/WebSocketLink.h"
#include "platform/net/WireRecords.h"
#include "platform/net/detail/TinyJson.h"

namespace net {
namespace {

namespace json = boost::json;
using detail::JsonText;

// The coroutines hold the transport and the link, never the socket object, so a socket
// destroyed while a call waits leaves nothing dangling.
engine::Task<void> Connect(std::shared_ptr<const Transport> transport, std::shared_ptr<WebSocketLink> link,
                           SessionPtr session, bool appearOnline, int timeoutSeconds, std::string langTag) {
  if (!session) throw NetworkError("no session");
  // A time-out of 0 or less falls back to the request time-out, while 5 becomes 5000 ms. The
  // multiplication is done in 64 bits so that a large number of seconds does not overflow an int.
  SocketConnectSettings settings{session->AuthToken, appearOnline, std::move(langTag),
                                 timeoutSeconds > 0
                                     ? std::chrono::milliseconds(std::int64_t{timeoutSeconds} * 1000)
                                     : transport->requestTimeout};
  engine::Completion<void> done;
  // When the post is refused nothing will settle `done`, so awaiting it would hang; throwing ends
  // the call instead.
  if (!transport->io->Post([link, settings = std::move(settings), done]() mutable {
        link->Connect(std::move(settings), done);
      })) {
    throw NetworkError("client is closed");
  }
  co_await done;
}

engine::Task<void> Close(std::shared_ptr<const Transport> transport, std::shared_ptr<WebSocketLink> link) {
  engine::Completion<void> done;
  if (!transport->io->Post([link, done] { link->Close(done); })) co_return;  // nothing is open any more
  co_await done;
}

engine::Task<json::object> Ask(std::shared_ptr<const Transport> transport,
                               std::shared_ptr<WebSocketLink> link, json::object operation) {
  engine::Completion<json::object> answer;
  if (!transport->io->Post([link, operation = std::move(operation), answer]() mutable {
        link->Request(std::move(operation), answer);
      })) {
    throw SocketError("socket is not connected");
  }
  co_return co_await answer;
}

// Finds the record under `key` and converts it with `read`. For the key "channel" and the answer
// {"cid": "3", "channel": {...}}, `read` gets the inner object. A missing record and a
// MalformedReply both come out as SocketError, the error type callers expect once connected.
template <class T, class Read>
T ReadAnswer(const json::object& answer, std::string_view key, Read read) {
  const json::value* record = answer.if_contains(key);
  if (!record || !record->is_object())
    throw SocketError("the socket answer has no \"" + std::string(key) + "\"");
  try {
    return read(record->get_object());
  } catch (const MalformedReply& e) {
    throw SocketError(std::string("the socket answer does not fit: ") + e.what());
  }
}

engine::Task<Channel> Join(std::shared_ptr<const Transport> transport, std::shared_ptr<WebSocketLink> link,
                           json::object operation) {
  const json::object answer = co_await Ask(std::move(transport), std::move(link), std::move(operation));
  co_return ReadAnswer<Channel>(answer, "channel", ReadChannel);
}

engine::Task<ChannelMessageAck> Write(std::shared_ptr<const Transport> transport,
                                      std::shared_ptr<WebSocketLink> link, json::object operation) {
  const json::object answer = co_await Ask(std::move(transport), std::move(link), std::move(operation));
  co_return ReadAnswer<ChannelMessageAck>(answer, "channel_message_ack", ReadChannelMessageAck);
}

// The content of the answer is not needed, but awaiting it still passes an error answer or a
// time-out on to the caller.
engine::Task<void> Leave(std::shared_ptr<const Transport> transport, std::shared_ptr<WebSocketLink> link,
                         json::object operation) {
  co_await Ask(std::move(transport), std::move(link), std::move(operation));
}

}  // namespace

// The link is made from transport_, not from the parameter, which has been moved from by then.
// This relies on transport_ being declared before link_.
WebSocketConnection::WebSocketConnection(std::shared_ptr<const Transport> transport)
    : transport_(std::move(transport)), link_(WebSocketLink::Make(*transport_, this)) {}

// The link can outlive this object, since waiting coroutines and its own handlers share it. Detach
// therefore clears the link's raw pointer to this socket, and does so on the thread that raises
// the events.
WebSocketConnection::~WebSocketConnection() {
  // After this returns the I/O thread never touches this object again.
  transport_->io->RunAndWait([link = link_] { link->Detach(); });
}

engine::Task<void> WebSocketConnection::ConnectAsync(SessionPtr session, bool appearOnline,
                                                     int connectTimeoutSeconds, std::string langTag) {
  return Connect(transport_, link_, std::move(session), appearOnline, connectTimeoutSeconds,
                 std::move(langTag));
}

engine::Task<void> WebSocketConnection::CloseAsync() {
  return Close(transport_, link_);
}

engine::Task<Channel> WebSocketConnection::JoinChatAsync(std::string target, ChannelType type,
                                                         bool persistence, bool hidden) {
  // The type travels as its enum value, so DirectMessage is sent as 2; renumbering ChannelType
  // would change the protocol.
  json::object join{{"target", JsonText(target)},
                    {"type", static_cast<int>(type)},
                    {"persistence", persistence},
                    {"hidden", hidden}};
  // The outer key names the operation. The answer uses a different one: channel_join is answered
  // under "channel".
  return Join(transport_, link_, json::object{{"channel_join", std::move(join)}});
}

engine::Task<ChannelMessageAck> WebSocketConnection::WriteChatMessageAsync(std::string channelId,
                                                                           std::string content) {
  json::object send{{"channel_id", JsonText(channelId)}, {"content", JsonText(content)}};
  return Write(transport_, link_, json::object{{"channel_message_send", std::move(send)}});
}

engine::Task<void> WebSocketConnection::LeaveChatAsync(std::string channelId) {
  return Leave(transport_, link_,
               json::object{{"channel_leave", json::object{{"channel_id", JsonText(channelId)}}}});
}

bool WebSocketConnection::IsConnected() const {
  return link_->connected();
}

}  // namespace net
