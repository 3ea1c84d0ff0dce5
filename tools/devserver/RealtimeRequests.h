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

// What a request comes to for its socket: the answer frame (none when a request without cid
// succeeded: nobody waits for it), written delayMs late, or the connection closed unanswered
// (drop), as a fault of the request's kind says (SocketFault.h).
struct SocketAnswer {
  std::optional<std::string> frame;
  int delayMs = 0;
  bool drop = false;
};

// Takes the state's lock. Pushes to other sockets go through the hub.
SocketAnswer HandleSocketFrame(ServerState& state, const SocketPeer& peer, std::string_view frame);

}  // namespace devserver
