/*
 * Serves the notification list and delete calls for the session's own user: the session, query and
 * body are read first, so a bad limit or body is refused before the lock is taken around the
 * store.
 */
#include "tools/devserver/NotificationEndpoints.h"

#include "tools/devserver/Authentication.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/QueryValues.h"
#include "tools/devserver/WireRecords.h"

namespace devserver {
namespace {

constexpr int kDefaultLimit = 100;
constexpr int kMostLimit = 100;

}  // namespace

ApiReply ListNotifications(ServerState& state, const ApiRequest& request) {
  const SessionUser user = RequireSession(state, request.authorization);
  const int limit = QueryLimit(request.query, kDefaultLimit, kMostLimit);
  const std::string cursor = QueryText(request.query, "cursor");
  std::lock_guard lock(state.mutex);
  // A refused cursor throws from here, and the lock_guard releases the mutex on the way out.
  const NotificationPage page = state.notifications.List(user.userId, limit, cursor);
  boost::json::array notifications;
  for (const Notification& notification : page.notifications) notifications.push_back(ToJson(notification));
  ApiReply reply;
  reply.body = boost::json::serialize(boost::json::object{
      {"notifications", std::move(notifications)},
      {"cacheable_cursor", page.cacheableCursor},
  });
  return reply;
}

ApiReply DeleteNotifications(ServerState& state, const ApiRequest& request) {
  const SessionUser user = RequireSession(state, request.authorization);
  const boost::json::object body = ParseObjectBody(request.body);
  const std::vector<std::string> ids = StringList(body, "ids");
  std::lock_guard lock(state.mutex);
  // Ids the user does not have are passed over, so repeating a delete gets the same reply.
  state.notifications.Delete(user.userId, ids);
  return {};
}

}  // namespace devserver
