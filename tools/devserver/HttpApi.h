#pragma once
// The HTTP side of docs/protocol.md: routes a request to its endpoint and turns whatever
// it throws into the protocol's error record. Never throws.
#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

ApiReply HandleApiRequest(ServerState& state, const ApiRequest& request);

}  // namespace devserver
