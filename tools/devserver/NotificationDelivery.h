#pragma once
// Handing a notification to a user: listed when persistent, and pushed to each of the
// user's connected sockets as {"notifications": {"notifications": [...]}}.
#include <string>

#include "tools/devserver/ServerState.h"

namespace devserver {

// The caller holds the state's lock. An empty id or create time is filled in; answers the id.
std::string DeliverNotification(ServerState& state, const std::string& userId, Notification notification);

}  // namespace devserver
