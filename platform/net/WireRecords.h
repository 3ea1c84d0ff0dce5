#pragma once
// Reading the records of docs/protocol.md out of JSON. A member that is left out (or null)
// reads as its default; a member of the wrong kind, a time (Unix seconds) beyond what the
// system clock can hold, or a body that is no JSON object, throws MalformedReply, which the
// HTTP calls raise as NetworkError and the socket as SocketError.
#include <boost/json/object.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/net/Errors.h"
#include "platform/net/Session.h"
#include "platform/net/Types.h"

namespace net {

class MalformedReply : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `storage` holds the document's blocks (the default heap when none is given).
boost::json::object ParseObject(std::string_view text, boost::json::storage_ptr storage = {});

// A sign-in or refresh answer; the auth token must be there.
Session ReadSession(const boost::json::object& body);
// {} is no reply record; {"id"} a record without payload; {"id", "payload"} one with.
std::optional<Rpc> ReadRpc(const boost::json::object& body);
FriendList ReadFriendList(const boost::json::object& body);
NotificationList ReadNotificationList(const boost::json::object& body);
ChannelMessageList ReadChannelMessageList(const boost::json::object& body);

Notification ReadNotification(const boost::json::object& record);
ChannelMessage ReadChannelMessage(const boost::json::object& record);
UserPresence ReadPresence(const boost::json::object& record);
Channel ReadChannel(const boost::json::object& record);
ChannelMessageAck ReadChannelMessageAck(const boost::json::object& record);
// The message of {"code", "message"} (an error answer or a socket error); "" when absent.
std::string ReadErrorMessage(const boost::json::object& error);

// A refusal from its status and body; a body that does not fit still gives an ApiError,
// with code 0 and the status line as message.
ApiError ReadApiError(int status, std::string_view reason, std::string_view body);

}  // namespace net
