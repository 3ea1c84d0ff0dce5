/*
 * Creates the one WorldStore that the lobby and city handlers share, so a change made by either
 * group is seen by both, and supplies the payload readers they use.
 */
#include "tools/devserver/game/WorldFunctions.h"

#include "tools/devserver/CallContext.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/game/WorldHandlers.h"

namespace devserver {

boost::json::object PayloadObject(const CallContext& call) {
  return ParseObjectBody(call.payload.value_or(""));
}

std::string TextMember(const boost::json::object& object, std::string_view key) {
  const auto* member = object.if_contains(key);
  return member && member->is_string() ? std::string(member->get_string()) : std::string();
}

void RegisterWorldFunctions(DevServer& server, const std::shared_ptr<PlayerProgress>& progress) {
  // The registered handlers keep copies of this pointer, so the store outlives this call.
  auto store = std::make_shared<WorldStore>(server.fixtures(), server.clock());
  RegisterLobbyWorldFunctions(server, store, progress);
  RegisterCityWorldFunctions(server, store);
}

}  // namespace devserver
