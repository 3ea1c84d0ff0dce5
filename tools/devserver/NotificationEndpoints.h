#pragma once
// GET /v1/notifications and POST /v1/notifications/delete.
#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

ApiReply ListNotifications(ServerState& state, const ApiRequest& request);
ApiReply DeleteNotifications(ServerState& state, const ApiRequest& request);

}  // namespace devserver
