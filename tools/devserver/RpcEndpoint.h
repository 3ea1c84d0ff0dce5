#pragma once
// POST /v1/rpc/{id}: a server function, answered by its registered handler, else by its
// fixture file, unless a fault is set for it.
#include <string>

#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

ApiReply CallServerFunction(ServerState& state, const std::string& functionId, const ApiRequest& request);

}  // namespace devserver
