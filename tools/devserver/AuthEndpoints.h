#pragma once
// POST /v1/auth/{device,email,playgames,apple}, /v1/auth/refresh and /v1/link/{playgames,apple}.
#include "tools/devserver/AccountStore.h"
#include "tools/devserver/ApiExchange.h"
#include "tools/devserver/ServerState.h"

namespace devserver {

// Finds the account carrying the identity, or makes it when the body allows (or, with
// signInUnknownDevices, for any new device id). A fault set for "auth/<kind>" ("auth/device",
// "auth/email", "auth/playgames", "auth/apple") applies to that sign-in.
ApiReply SignIn(ServerState& state, Identity kind, const ApiRequest& request);
ApiReply RefreshSession(ServerState& state, const ApiRequest& request);
// Only Play Games and Apple identities are linked.
ApiReply LinkIdentity(ServerState& state, Identity kind, const ApiRequest& request);

}  // namespace devserver
