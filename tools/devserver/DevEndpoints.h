#pragma once
// The test controls under /dev/ (docs/protocol.md, "Dev server test controls"). They answer
// only when the server runs with faults enabled; otherwise they are not found.
#include <string>

#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

// `control` is the path after /dev/: "faults", "faults/clear", "session-lifetime", "notify", "friends",
// "mail-code".
ApiReply HandleDevControl(ServerState& state, const std::string& control, const ApiRequest& request);

}  // namespace devserver
