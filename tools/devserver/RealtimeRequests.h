#pragma once
// The requests a realtime socket sends (docs/protocol.md, "The realtime socket"): channel
// join, message send and leave. Each frame names one operation and a cid; the answer
// carries the same cid with the result or "error": {"code", "message"}. Never throws.
#include <optional>
#include <string>
#include <string_view>

#include "tools/devserver/ServerState.h"

namespace devserver {

struct SocketPeer {
  std::string sessionId;
  std::string userId;
  std::string username;
};

// Takes the state's lock. Answers the frame for this socket, or nullopt when a request
// without cid succeeded (nobody waits for it). Pushes to other sockets go through the hub.
std::optional<std::string> HandleSocketFrame(ServerState& state, const SocketPeer& peer, std::string_view frame);

}  // namespace devserver
