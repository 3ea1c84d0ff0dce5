/*
 * Answers sign-ins, session refreshes and identity links, throwing Refusal for a request that
 * breaks a rule. A sign-in passes the server key check, then takes any fault set for its kind, and
 * then finds or makes the account; a refresh gets its account from the refresh token. Both end in
 * SessionReply, which issues the session while the caller holds the state's lock. Linking instead
 * needs a valid session token and answers an empty object. The lock is taken in short stretches,
 * since RequireSession locks for itself and password work runs unlocked.
 */
#include "tools/devserver/AuthEndpoints.h"

#include "tools/devserver/Authentication.h"
#include "tools/devserver/EndpointFault.h"
#include "tools/devserver/Fault.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/WrongType.h"

namespace devserver {
namespace {

struct IdentityField {
  const char* key;
  const char* missing;
  const char* faultTarget;  // the name a fault of this sign-in is set under
};

IdentityField FieldOf(Identity kind) {
  switch (kind) {
    case Identity::Device: return {"id", "Device ID is required.", "auth/device"};
    case Identity::Email: return {"email", "Email address is required.", "auth/email"};
    case Identity::PlayGames: return {"player_id", "Play Games player ID is required.", "auth/playgames"};
    case Identity::Apple: return {"token", "Apple identity token is required.", "auth/apple"};
  }
  // Reached only by a value outside the four enumerators, since the switch returns for each of
  // them.
  return {"id", "Device ID is required.", "auth/device"};
}

// A device id and an Apple identity token sign an account in by themselves; an e-mail
// address or a Play Games player id does not.
void RecordIdentitySecret(const ServerState& state, Identity kind, const std::string& key) {
  if (kind == Identity::Device) state.issuedSecrets.Record("device_id", key);
  if (kind == Identity::Apple) state.issuedSecrets.Record("apple_token", key);
}

// The caller holds the state's lock.
ApiReply SessionReply(ServerState& state, const Account& account, bool created) {
  // Each call issues a new grant, and both tokens are recorded as secrets before the body carries
  // them.
  const SessionGrant grant = state.sessions.Issue(account.id, ServerState::Now());
  state.issuedSecrets.Record("token", grant.token);
  state.issuedSecrets.Record("refresh_token", grant.refreshToken);
  ApiReply reply;
  reply.body = boost::json::serialize(boost::json::object{
      {"token", grant.token},
      {"refresh_token", grant.refreshToken},
      {"user_id", account.id},
      {"username", account.username},
      {"created", created},
      {"create_time", grant.createTime},
      {"expire_time", grant.expireTime},
      {"refresh_expire_time", grant.refreshExpireTime},
  });
  return reply;
}

// Works in two locked steps: look the identity up, then, after any password work, sign in or
// create.
ApiReply FindOrMakeAccount(ServerState& state, Identity kind, const ApiRequest& request) {
  const boost::json::object body = ParseObjectBody(request.body);
  const IdentityField field = FieldOf(kind);
  const std::string key = RequiredString(body, field.key, field.missing);
  std::optional<std::string> password;
  // Set for e-mail alone, so below a password being present stands for that kind.
  if (kind == Identity::Email) password = RequiredString(body, "password", "Password is required.");
  // Runs before the lookup, so the key of a refused sign-in is recorded too.
  RecordIdentitySecret(state, kind, key);
  if (password) state.issuedSecrets.Record("password", *password);
  const std::string username = OptionalString(body, "username").value_or("");
  const bool create = OptionalBool(body, "create").value_or(true);
  // With create false, an unknown device id still gets an account when signInUnknownDevices is on;
  // with create true the requested name is used and may clash.
  const bool makesUnasked = !create && kind == Identity::Device && state.signInUnknownDevices;

  // Password hashing is slow on purpose, so it runs with the lock released.
  std::string existingId;
  std::optional<PasswordHash> stored;
  {
    std::lock_guard lock(state.mutex);
    if (const Account* account = state.accounts.FindByIdentity(kind, key)) {
      if (!password) return SessionReply(state, *account, false);
      // Id and hash are copied out so that the account pointer is not used once the lock is
      // released.
      existingId = account->id;
      stored = account->password.value_or(PasswordHash{});
    } else if (!create && !makesUnasked) {
      throw Refusal::NotFound("User account not found.");
    }
  }
  if (!existingId.empty()) {
    if (!Matches(*stored, *password)) throw Refusal::Unauthenticated("Invalid credentials.");
    std::lock_guard lock(state.mutex);
    return SessionReply(state, *state.accounts.Find(existingId), false);
  }
  std::optional<PasswordHash> hash;
  if (password) hash = HashPassword(*password);
  // Another request may have made the same identity while the lock was free; Create checks again
  // and then refuses with AlreadyExists.
  std::lock_guard lock(state.mutex);
  // Unasked accounts share one requested name ("Guest"), so each takes a free one.
  const Account& account = state.accounts.Create(kind, key, makesUnasked ? std::string() : username,
                                                 std::move(hash), ServerState::Now());
  return SessionReply(state, account, true);
}

}  // namespace

ApiReply SignIn(ServerState& state, Identity kind, const ApiRequest& request) {
  // Comes first, so a call without the key does not take a fault meant for a real sign-in.
  RequireServerKey(state, request.authorization);
  std::optional<Fault> fault;
  {
    std::lock_guard lock(state.mutex);
    fault = state.faults.TakeForCall(FieldOf(kind).faultTarget);
  }
  if (!fault) return FindOrMakeAccount(state, kind, request);

  // The cases that return or throw here touch no account and issue no session.
  switch (fault->mode) {
    case FaultMode::Refuse: throw Refusal(fault->status, fault->code, fault->message);
    case FaultMode::Drop: {
      ApiReply reply;
      reply.drop = true;
      return reply;
    }
    // A sign-in has no payload: these answer a body that holds no session.
    case FaultMode::Empty:
    case FaultMode::Null:
    case FaultMode::Malformed:
    // A default ApiReply is status 200 with the body "{}".
    case FaultMode::None: return {};
    case FaultMode::Delay:
    case FaultMode::WrongType: break;
  }
  // As for server functions: the usual answer, later or with one field of the session changed.
  return AnswerLaterOrWrongTyped(*fault, [&] { return FindOrMakeAccount(state, kind, request); });
}

ApiReply RefreshSession(ServerState& state, const ApiRequest& request) {
  RequireServerKey(state, request.authorization);
  const boost::json::object body = ParseObjectBody(request.body);
  const std::string refreshToken = RequiredString(body, "refresh_token", "Refresh token is required.");
  std::lock_guard lock(state.mutex);
  std::string userId;
  // The check fills userId, and the lock stays held until the new session is issued.
  switch (state.sessions.CheckRefreshToken(refreshToken, ServerState::Now(), &userId)) {
    case TokenCheck::Unknown:
      throw Refusal::Unauthenticated("Refresh token invalid.");
    case TokenCheck::Expired:
      throw Refusal::Unauthenticated("Refresh token expired.");
    case TokenCheck::Valid:
      break;
  }
  const Account* account = state.accounts.Find(userId);
  if (account == nullptr) throw Refusal::Unauthenticated("Refresh token invalid.");
  return SessionReply(state, *account, false);
}

ApiReply LinkIdentity(ServerState& state, Identity kind, const ApiRequest& request) {
  // Locks the state for itself, so it has to finish before the guard below is taken.
  const SessionUser user = RequireSession(state, request.authorization);
  const boost::json::object body = ParseObjectBody(request.body);
  const IdentityField field = FieldOf(kind);
  const std::string key = RequiredString(body, field.key, field.missing);
  RecordIdentitySecret(state, kind, key);
  std::lock_guard lock(state.mutex);
  state.accounts.Link(user.userId, kind, key);
  return {};
}

}  // namespace devserver
