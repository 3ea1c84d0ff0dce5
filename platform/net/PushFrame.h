#pragma once
// A frame the server pushes on the socket unasked (one without "cid"), read into what the
// socket raises for it: a channel message, the notifications of a push, or an error text.
// Presence events and anything newer read as nothing.
#include <boost/json/object.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/Types.h"

namespace net {

struct PushFrame {
  std::optional<ChannelMessage> channelMessage;
  std::vector<Notification> notifications;
  std::optional<std::string> error;  // the text ReceivedError carries
};

// Throws MalformedReply for a channel message or a notification list that does not fit, so
// that nothing of such a frame is raised.
PushFrame ReadPushFrame(const boost::json::object& frame);

}  // namespace net
