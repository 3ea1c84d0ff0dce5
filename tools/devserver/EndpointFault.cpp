/*
 * Puts a fault in front of an endpoint's usual answer. AnswerWithFault takes the fault set for the
 * target, if there is one, and either replies in the endpoint's place, without calling answer, or
 * passes Delay and WrongType on to AnswerLaterOrWrongTyped, which does call it.
 */
#include "tools/devserver/EndpointFault.h"

#include <optional>
#include <string>

#include "tools/devserver/Fault.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/WrongType.h"

namespace devserver {

ApiReply AnswerWithFault(ServerState& state, std::string_view target,
                         const std::function<ApiReply()>& answer) {
  std::optional<Fault> fault;
  {
    std::lock_guard lock(state.mutex);
    // Taking the fault counts it down, so it happens once per call. The lock ends with this block
    // because answer takes it again itself.
    fault = state.faults.TakeForCall(std::string(target));
  }
  if (!fault) return answer();

  ApiReply reply;
  switch (fault->mode) {
    case FaultMode::Refuse:
      // Leaves as an exception for the caller to turn into a reply; the other modes return one.
      throw Refusal(fault->status, fault->code, fault->message);
    case FaultMode::Drop:
      reply.drop = true;
      return reply;
    case FaultMode::Empty:
      reply.body.clear();
      return reply;
    case FaultMode::Null:
      reply.body = "null";
      return reply;
    case FaultMode::Malformed:
      reply.body = std::string(kMalformedPayload);
      return reply;
    case FaultMode::None:
      reply.body = "{}";
      return reply;
    case FaultMode::Delay:
    case FaultMode::WrongType:
      break;
  }
  return AnswerLaterOrWrongTyped(*fault, answer);
}

ApiReply AnswerLaterOrWrongTyped(const Fault& fault, const std::function<ApiReply()>& answer) {
  ApiReply reply;
  try {
    reply = answer();
    if (fault.mode == FaultMode::WrongType) {
      std::optional<std::string> changed = WithWrongType(reply.body, fault.field);
      if (!changed) throw Refusal::Internal(NoWrongTypeFieldMessage(fault.field));
      reply.body = std::move(*changed);
    }
  } catch (const Refusal& refusal) {
    // Starts from a fresh reply so that nothing of the usual one is left beside the error.
    reply = ApiReply{};
    reply.status = static_cast<unsigned>(refusal.status());
    reply.body = ErrorBody(refusal.code(), refusal.what());
  }
  // Set after the catch, so a refusal is delayed just as a good answer is.
  if (fault.mode == FaultMode::Delay) reply.delayMs = fault.delayMs;
  return reply;
}

}  // namespace devserver
