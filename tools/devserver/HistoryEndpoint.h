#pragma once
// GET /v1/channels/{channel id}/messages: a page of the channel's persistent messages.
// A direct room's history is only for its two users. A fault set for "channel/messages"
// applies to every channel's page (EndpointFault.h).
#include <string>

#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

ApiReply ListChannelMessages(ServerState& state, const std::string& channelId, const ApiRequest& request);

}  // namespace devserver
