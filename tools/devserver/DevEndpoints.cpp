/*
 * Turns a control's JSON body into a change of, or a look into, the shared server state.
 * HandleDevControl picks the control, and each one reads its fields, takes the state's lock and
 * then acts, so a request that fails its checks changes nothing. Failures leave as a Refusal; a
 * control with nothing to report answers with a default ApiReply.
 */
#include "tools/devserver/DevEndpoints.h"

#include <limits>

#include "tools/devserver/JsonFields.h"
#include "tools/devserver/NotificationDelivery.h"
#include "tools/devserver/Refusal.h"

namespace devserver {
namespace {

// The 64-bit value is checked before it is narrowed: 3000000000 is refused instead of wrapping
// into another number. A missing key gives the fallback, which is not checked.
int IntField(const boost::json::object& body, std::string_view key, int absent) {
  const std::optional<std::int64_t> value = OptionalInt(body, key);
  if (!value) return absent;
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    throw Refusal::InvalidArgument("Invalid value of \"" + std::string(key) + "\".");
  return static_cast<int>(*value);
}

ApiReply SetFault(ServerState& state, const boost::json::object& body) {
  const std::string function = RequiredString(body, "function", "A fault needs a function id.");
  const std::string modeName = RequiredString(body, "mode", "A fault needs a mode.");
  const std::optional<FaultMode> mode = FaultModeFromName(modeName);
  if (!mode) throw Refusal::InvalidArgument("Unknown fault mode \"" + modeName + "\".");
  // Fault's own defaults fill what the body leaves out, so {"function": "echo", "mode": "refuse"}
  // alone refuses with status 500 and code 13.
  Fault fault = Fault::Of(*mode);
  fault.status = IntField(body, "status", fault.status);
  fault.code = IntField(body, "code", fault.code);
  fault.message = OptionalString(body, "message").value_or(fault.message);
  fault.delayMs = IntField(body, "delay_ms", 0);
  fault.field = OptionalString(body, "field").value_or("");
  // An absent count must stay unset, since that means the fault lasts until it is cleared; a
  // fallback number would limit it. IntField reads the key again for its range check.
  if (OptionalInt(body, "count")) fault.count = IntField(body, "count", 0);
  std::lock_guard lock(state.mutex);
  // Set makes the checks on the finished fault (count, status, delay) and throws Refusal, which
  // goes to the caller as the ones above do.
  state.faults.Set(function, std::move(fault));
  return {};
}

ApiReply SetSessionLifetime(ServerState& state, const boost::json::object& body) {
  // The lock comes before the fields are read here, because a missing field falls back to the
  // lifetime now in force. Sending only "seconds" thus leaves the refresh lifetime as it was.
  std::lock_guard lock(state.mutex);
  const int seconds = IntField(body, "seconds", state.sessions.sessionSeconds());
  const int refreshSeconds = IntField(body, "refresh_seconds", state.sessions.refreshSeconds());
  if (seconds < 0 || refreshSeconds < 0) throw Refusal::InvalidArgument("A lifetime must not be negative.");
  state.sessions.SetLifetime(seconds, refreshSeconds);
  return {};
}

ApiReply Notify(ServerState& state, const boost::json::object& body) {
  const std::string userId = RequiredString(body, "user_id", "A notification needs a user_id.");
  Notification notification;
  notification.code = IntField(body, "code", 0);
  notification.subject = OptionalString(body, "subject").value_or("");
  notification.content = OptionalString(body, "content").value_or("{}");
  notification.senderId = OptionalString(body, "sender_id").value_or("");
  notification.persistent = OptionalBool(body, "persistent").value_or(true);
  // One lock covers the account check and the delivery, so the user found is still the one the
  // notification goes to.
  std::lock_guard lock(state.mutex);
  if (state.accounts.Find(userId) == nullptr) throw Refusal::NotFound("User not found.");
  ApiReply reply;
  reply.body = boost::json::serialize(
      boost::json::object{{"id", DeliverNotification(state, userId, std::move(notification))}});
  return reply;
}

ApiReply SetFriendship(ServerState& state, const boost::json::object& body) {
  const std::string userId = RequiredString(body, "user_id", "A friendship needs a user_id.");
  const std::string friendId = RequiredString(body, "friend_id", "A friendship needs a friend_id.");
  const int friendState = IntField(body, "state", kFriendMutual);
  // The range check relies on kFriendMutual being the lowest state and kFriendBlocked the highest.
  if (friendState < kFriendMutual || friendState > kFriendBlocked)
    throw Refusal::InvalidArgument("Invalid friend state.");
  if (userId == friendId) throw Refusal::InvalidArgument("Cannot change a friendship with yourself.");
  std::lock_guard lock(state.mutex);
  if (state.accounts.Find(userId) == nullptr || state.accounts.Find(friendId) == nullptr)
    throw Refusal::NotFound("User not found.");
  state.friends.Set(userId, friendId, friendState, ServerState::Now());
  return {};
}

ApiReply MailCode(ServerState& state, const boost::json::object& body) {
  const std::string email = RequiredString(body, "email", "A mail code needs an email.");
  std::lock_guard lock(state.mutex);
  // Last gives nothing when no code is waiting for the address, which is answered as not found and
  // not as an empty code.
  const std::optional<std::string> code = state.mailCodes.Last(email);
  if (!code) throw Refusal::NotFound("No code was e-mailed to this address.");
  ApiReply reply;
  reply.body = boost::json::serialize(boost::json::object{{"code", *code}});
  return reply;
}

}  // namespace

ApiReply HandleDevControl(ServerState& state, const std::string& control, const ApiRequest& request) {
  // With faults off, or for a method other than POST, the answer is the same as for an unknown
  // control, so a caller cannot tell that the controls exist.
  if (!state.faultsEnabled || request.method != "POST") throw Refusal::NotFound("Requested resource was not found.");
  if (control == "faults") return SetFault(state, ParseObjectBody(request.body));
  // Clearing needs no fields, so the body is not parsed and may be empty or not JSON.
  if (control == "faults/clear") {
    std::lock_guard lock(state.mutex);
    state.faults.Clear();
    return {};
  }
  if (control == "session-lifetime") return SetSessionLifetime(state, ParseObjectBody(request.body));
  if (control == "notify") return Notify(state, ParseObjectBody(request.body));
  if (control == "friends") return SetFriendship(state, ParseObjectBody(request.body));
  if (control == "mail-code") return MailCode(state, ParseObjectBody(request.body));
  throw Refusal::NotFound("Requested resource was not found.");
}

}  // namespace devserver
