/*
 * Answers one server function call: the session and the body are checked first, then a fault set
 * for the function is taken, and last the function runs or the fault answers in its place. A call
 * refused by the early checks therefore uses up no fault. The state's lock is held only for the
 * fault and handler lookups, not while the function runs.
 */
#include "tools/devserver/RpcEndpoint.h"

#include "tools/devserver/Authentication.h"
#include "tools/devserver/FixtureFiles.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/WrongType.h"

namespace devserver {
namespace {

// The payload travels as text within the record, so {"a":1} is sent as a JSON string with its
// quotes escaped. No payload leaves the member out, while an empty one is sent as "".
std::string ReplyRecord(const std::string& functionId, const std::optional<std::string>& payload) {
  boost::json::object record{{"id", functionId}};
  if (payload) record["payload"] = *payload;
  return boost::json::serialize(record);
}

ApiReply Answer(const std::string& functionId, const std::optional<std::string>& payload) {
  ApiReply reply;
  reply.body = ReplyRecord(functionId, payload);
  return reply;
}

std::optional<std::string> RunFunction(ServerState& state, const std::string& functionId, const SessionUser& user,
                                       std::optional<std::string> payload) {
  // The handler is copied out and called after the lock is released. The mutex is not recursive,
  // so a handler that locks the state would otherwise deadlock.
  ServerFunction handler;
  {
    std::lock_guard lock(state.mutex);
    if (auto it = state.functions.find(functionId); it != state.functions.end()) handler = it->second;
  }
  if (handler) return handler(CallContext{functionId, user.userId, user.username, std::move(payload)});
  // Reached only when no handler is registered; a handler that returns no payload does not fall
  // back to the fixture.
  auto fixture = ReadFixture(state.fixtures, functionId);
  if (!fixture) throw Refusal::NotFound("Requested resource was not found.");
  return fixture;
}

// An absent payload, one that is not JSON and one without the field all end in the same refusal.
std::string WithWrongTypeField(const std::optional<std::string>& payload, const std::string& field) {
  std::optional<std::string> changed = payload ? WithWrongType(*payload, field) : std::nullopt;
  if (!changed) throw Refusal::Internal(NoWrongTypeFieldMessage(field));
  return *changed;
}

}  // namespace

ApiReply CallServerFunction(ServerState& state, const std::string& functionId, const ApiRequest& request) {
  const SessionUser user = RequireSession(state, request.authorization);
  const boost::json::object body = ParseObjectBody(request.body);
  std::optional<std::string> payload = OptionalString(body, "payload");

  std::optional<Fault> fault;
  {
    std::lock_guard lock(state.mutex);
    fault = state.faults.TakeForCall(functionId);
  }
  if (!fault) return Answer(functionId, RunFunction(state, functionId, user, std::move(payload)));

  switch (fault->mode) {
    case FaultMode::Refuse: throw Refusal(fault->status, fault->code, fault->message);
    case FaultMode::Drop: {
      ApiReply reply;
      reply.drop = true;
      return reply;
    }
    // Empty sends "" as the payload, Null sends the text "null" rather than a JSON null, and None
    // sends the id alone.
    case FaultMode::Empty: return Answer(functionId, std::string());
    case FaultMode::Null: return Answer(functionId, std::string("null"));
    case FaultMode::Malformed: return Answer(functionId, std::string(kMalformedPayload));
    case FaultMode::None: return Answer(functionId, std::nullopt);
    case FaultMode::Delay:
    case FaultMode::WrongType: break;
  }
  // A delayed answer is the usual one, refusal included, only later; a wrong-type answer is
  // the usual one with one field of its payload changed.
  ApiReply reply;
  // A refusal is turned into a reply here, because the delay is set on the reply below and an
  // exception would skip that step. Other exceptions still leave the function.
  try {
    std::optional<std::string> answer = RunFunction(state, functionId, user, std::move(payload));
    if (fault->mode == FaultMode::WrongType) answer = WithWrongTypeField(answer, fault->field);
    reply = Answer(functionId, answer);
  } catch (const Refusal& refusal) {
    reply.status = static_cast<unsigned>(refusal.status());
    reply.body = ErrorBody(refusal.code(), refusal.what());
  }
  if (fault->mode == FaultMode::Delay) reply.delayMs = fault->delayMs;
  return reply;
}

}  // namespace devserver
