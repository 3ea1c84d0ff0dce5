#pragma once
// The records of docs/protocol.md as JSON objects, written the one way both the HTTP
// answers and the socket's frames use.
#include <boost/json.hpp>

#include "tools/devserver/ChannelHistory.h"
#include "tools/devserver/NotificationStore.h"
#include "tools/devserver/RealtimeHub.h"

namespace devserver {

boost::json::object ToJson(const Notification& notification);
boost::json::object ToJson(const ChannelMessage& message);
boost::json::object ToJson(const Presence& presence);

}  // namespace devserver
