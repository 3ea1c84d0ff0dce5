#pragma once
// The two credentials of docs/protocol.md: the server key on sign-ins and refreshes, the
// session's bearer token on everything else. Both refuse with 401 code 16.
#include <string>
#include <string_view>

#include "tools/devserver/ServerState.h"

namespace devserver {

struct SessionUser {
  std::string userId;
  std::string username;
};

// Takes the state's lock.
SessionUser RequireSession(ServerState& state, std::string_view authorization);
void RequireServerKey(const ServerState& state, std::string_view authorization);

}  // namespace devserver
