#pragma once
// Faults of the endpoints that are not server functions or sign-ins: the chat's channel
// history and friend list. A fault set under the endpoint's name ("channel/messages",
// "friends/list", as tests/support/TrackingClient names the calls) applies to its calls as a
// server function's does: refused, dropped, answered with an empty, "null" or broken body or
// with "{}" (a reply without its members, the None mode), or the usual answer later or with
// one field of another JSON type. The caller checks the session first, so a caller without
// one learns nothing of the fault.
#include <functional>
#include <string_view>

#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/Fault.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

// The endpoint's answer as the fault set under target makes it; `answer` is the usual one
// and takes the state's lock itself.
ApiReply AnswerWithFault(ServerState& state, std::string_view target,
                         const std::function<ApiReply()>& answer);

// The usual answer under a Delay or WrongType fault: `answer`'s reply later, or with the
// fault's field of another JSON type (a reply without that field is an internal error, as a
// refusal `answer` throws is its error body). The sign-ins use it too.
ApiReply AnswerLaterOrWrongTyped(const Fault& fault, const std::function<ApiReply()>& answer);

}  // namespace devserver
