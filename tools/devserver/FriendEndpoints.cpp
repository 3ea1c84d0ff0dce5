#include "tools/devserver/FriendEndpoints.h"

#include "tools/devserver/Authentication.h"
#include "tools/devserver/Cursor.h"
#include "tools/devserver/EndpointFault.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/QueryValues.h"
#include "tools/devserver/Refusal.h"

namespace devserver {
namespace {

constexpr int kDefaultLimit = 100;
constexpr int kMostLimit = 1000;

// The users a block or delete body names by id and by name; an unknown one is refused
// (404 code 5) and nothing is changed.
std::vector<std::string> NamedUsers(const ServerState& state, const boost::json::object& body,
                                    const std::string& selfId) {
  std::vector<std::string> ids;
  for (const std::string& id : StringList(body, "ids")) {
    if (state.accounts.Find(id) == nullptr) throw Refusal::NotFound("User not found.");
    ids.push_back(id);
  }
  for (const std::string& name : StringList(body, "usernames")) {
    const Account* account = state.accounts.FindByUsername(name);
    if (account == nullptr) throw Refusal::NotFound("User not found.");
    ids.push_back(account->id);
  }
  for (const std::string& id : ids)
    if (id == selfId) throw Refusal::InvalidArgument("Cannot change a friendship with yourself.");
  return ids;
}

ApiReply ListFriendsNow(ServerState& state, const ApiRequest& request, const SessionUser& user) {
  const std::optional<int> wanted = QueryInt(request.query, "state");
  if (wanted && (*wanted < kFriendMutual || *wanted > kFriendBlocked))
    throw Refusal::InvalidArgument("Invalid friend state.");
  const int limit = QueryLimit(request.query, kDefaultLimit, kMostLimit);
  const std::string cursor = QueryText(request.query, "cursor");

  std::lock_guard lock(state.mutex);
  const std::vector<FriendEntry> entries = state.friends.List(user.userId, wanted);
  const std::uint64_t start = cursor.empty() ? 0 : ParseCursor(cursor);
  if (start > entries.size()) throw Refusal::InvalidArgument("Invalid cursor.");
  boost::json::array friends;
  std::size_t index = static_cast<std::size_t>(start);
  for (; index < entries.size() && friends.size() < static_cast<std::size_t>(limit); ++index) {
    const FriendEntry& entry = entries[index];
    const Account* other = state.accounts.Find(entry.friendId);
    friends.push_back(boost::json::object{
        {"user",
         boost::json::object{
             {"id", entry.friendId},
             {"username", other != nullptr ? other->username : std::string()},
             {"display_name", other != nullptr ? other->displayName : std::string()},
             {"online", state.hub.IsOnline(entry.friendId)},
         }},
        {"state", entry.state},
        {"update_time", entry.updateTime},
    });
  }
  ApiReply reply;
  reply.body = boost::json::serialize(boost::json::object{
      {"friends", std::move(friends)},
      {"cursor", index < entries.size() ? std::to_string(index) : std::string()},
  });
  return reply;
}

}  // namespace

ApiReply ListFriends(ServerState& state, const ApiRequest& request) {
  const SessionUser user = RequireSession(state, request.authorization);
  return AnswerWithFault(state, "friends/list", [&] { return ListFriendsNow(state, request, user); });
}

ApiReply BlockFriends(ServerState& state, const ApiRequest& request) {
  const SessionUser user = RequireSession(state, request.authorization);
  const boost::json::object body = ParseObjectBody(request.body);
  std::lock_guard lock(state.mutex);
  for (const std::string& id : NamedUsers(state, body, user.userId))
    state.friends.Set(user.userId, id, kFriendBlocked, ServerState::Now());
  return {};
}

ApiReply DeleteFriends(ServerState& state, const ApiRequest& request) {
  const SessionUser user = RequireSession(state, request.authorization);
  const boost::json::object body = ParseObjectBody(request.body);
  std::lock_guard lock(state.mutex);
  for (const std::string& id : NamedUsers(state, body, user.userId)) state.friends.Remove(user.userId, id);
  return {};
}

}  // namespace devserver
