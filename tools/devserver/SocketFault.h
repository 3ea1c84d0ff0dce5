#pragma once
// Faults of the realtime socket, set by name as the endpoints' are: "socket/connect" for the
// WebSocket upgrade, and "socket/<operation>" ("socket/channel_join",
// "socket/channel_message_send", "socket/channel_leave") for the requests of that kind.
//
// The connection's fault refuses the upgrade (the fault's status and error body), answers it
// delayMs late, or closes the connection unanswered (Drop). An upgrade that is taken has no
// body to spoil, so a fault of the connection in any other mode is refused when set.
//
// A request's fault answers it with an error frame carrying the fault's code and message
// (Refuse), delayMs late, not at all with the connection closed (Drop), or with the answer
// frame spoiled: its result "" (Empty) or null (Null), a frame that is not JSON (Malformed,
// so its cid cannot be read either), only its cid (None), or the usual result with one field
// of another JSON type (WrongType). A delayed or wrong-type request still runs; the other
// modes answer in its place. The upgrade checks the session first, so a caller without one
// learns nothing of either fault.
#include <optional>
#include <string>
#include <string_view>

#include "tools/devserver/Fault.h"

namespace devserver {

struct ServerState;

inline constexpr std::string_view kSocketConnectFault = "socket/connect";

// The fault's name for the requests of an operation ("channel_join" -> "socket/channel_join").
std::string SocketRequestFaultName(std::string_view operation);
// Whether a fault of the connection can be in this mode.
bool ActsOnTheConnection(FaultMode mode);
// Takes the state's lock; the fault that applies to this call, counted down.
std::optional<Fault> TakeSocketFault(ServerState& state, std::string_view name);

}  // namespace devserver
