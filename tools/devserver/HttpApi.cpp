#include "tools/devserver/HttpApi.h"

#include "platform/engine/Log.h"
#include "tools/devserver/AuthEndpoints.h"
#include "tools/devserver/DevEndpoints.h"
#include "tools/devserver/FriendEndpoints.h"
#include "tools/devserver/HistoryEndpoint.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/NotificationEndpoints.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/RequestTarget.h"
#include "tools/devserver/RpcEndpoint.h"

namespace devserver {
namespace {

Refusal NotFound() { return Refusal::NotFound("Requested resource was not found."); }

std::optional<Identity> SignInKind(const std::string& name) {
  if (name == "device") return Identity::Device;
  if (name == "email") return Identity::Email;
  if (name == "playgames") return Identity::PlayGames;
  if (name == "apple") return Identity::Apple;
  return std::nullopt;
}

ApiReply Route(ServerState& state, const ApiRequest& request) {
  const auto segments = PathSegments(request.path);
  if (!segments) throw Refusal::InvalidArgument("Invalid path.");
  const std::vector<std::string>& s = *segments;
  const bool post = request.method == "POST";
  const bool get = request.method == "GET";
  if (s.size() >= 2 && s[0] == "dev") {
    std::string control = s[1];
    for (std::size_t i = 2; i < s.size(); ++i) control += "/" + s[i];
    return HandleDevControl(state, control, request);
  }
  if (s.size() < 2 || s[0] != "v1") throw NotFound();
  const std::string& area = s[1];
  if (area == "auth" && s.size() == 3 && post) {
    if (s[2] == "refresh") return RefreshSession(state, request);
    if (auto kind = SignInKind(s[2])) return SignIn(state, *kind, request);
  }
  if (area == "link" && s.size() == 3 && post) {
    if (s[2] == "playgames") return LinkIdentity(state, Identity::PlayGames, request);
    if (s[2] == "apple") return LinkIdentity(state, Identity::Apple, request);
  }
  if (area == "rpc" && s.size() == 3 && post) return CallServerFunction(state, s[2], request);
  if (area == "friends") {
    if (s.size() == 2 && get) return ListFriends(state, request);
    if (s.size() == 3 && post && s[2] == "block") return BlockFriends(state, request);
    if (s.size() == 3 && post && s[2] == "delete") return DeleteFriends(state, request);
  }
  if (area == "notifications") {
    if (s.size() == 2 && get) return ListNotifications(state, request);
    if (s.size() == 3 && post && s[2] == "delete") return DeleteNotifications(state, request);
  }
  if (area == "channels" && s.size() == 4 && s[3] == "messages" && get)
    return ListChannelMessages(state, s[2], request);
  throw NotFound();
}

ApiReply ErrorReply(unsigned status, int code, std::string_view message) {
  ApiReply reply;
  reply.status = status;
  reply.body = ErrorBody(code, message);
  return reply;
}

}  // namespace

ApiReply HandleApiRequest(ServerState& state, const ApiRequest& request) {
  try {
    return Route(state, request);
  } catch (const Refusal& refusal) {
    return ErrorReply(static_cast<unsigned>(refusal.status()), refusal.code(), refusal.what());
  } catch (...) {
    // Only the path: a handler's error text may quote the payload, and payloads may carry secrets.
    engine::Log::Error(std::string("devserver: ") + request.method + " " + request.path + " failed");
    return ErrorReply(500, 13, "Internal error.");
  }
}

}  // namespace devserver
