#pragma once
// GET /v1/friends, POST /v1/friends/block and /v1/friends/delete. A fault set for "friends/list"
// applies to the list (EndpointFault.h).
#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

ApiReply ListFriends(ServerState& state, const ApiRequest& request);
ApiReply BlockFriends(ServerState& state, const ApiRequest& request);
ApiReply DeleteFriends(ServerState& state, const ApiRequest& request);

}  // namespace devserver
