/*
 * Checks the two credentials and throws Unauthenticated when one fails. RequireSession turns a
 * bearer token into a user id through the sessions, then into a name through the accounts, both
 * under one lock.
 */
#include "tools/devserver/Authentication.h"

#include "tools/devserver/Credentials.h"
#include "tools/devserver/Refusal.h"

namespace devserver {

SessionUser RequireSession(ServerState& state, std::string_view authorization) {
  const auto token = BearerToken(authorization);
  if (!token) throw Refusal::Unauthenticated("Auth token required.");
  std::lock_guard lock(state.mutex);
  // Filled with copies, so the caller can use it after the lock is released.
  SessionUser user;
  switch (state.sessions.CheckToken(*token, ServerState::Now(), &user.userId)) {
    case TokenCheck::Unknown: throw Refusal::Unauthenticated("Auth token invalid.");
    case TokenCheck::Expired: throw Refusal::Unauthenticated("Auth token expired.");
    case TokenCheck::Valid: break;
  }
  const Account* account = state.accounts.Find(user.userId);
  // A valid token whose account cannot be found answers like an unknown one.
  if (account == nullptr) throw Refusal::Unauthenticated("Auth token invalid.");
  user.username = account->username;
  return user;
}

void RequireServerKey(const ServerState& state, std::string_view authorization) {
  if (!CarriesServerKey(authorization, state.serverKey)) throw Refusal::Unauthenticated("Server key invalid");
}

}  // namespace devserver
