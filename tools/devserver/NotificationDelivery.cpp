/*
 * Serializes the push frame before the notification is moved into the store, so connected sockets
 * see the same id and create time that a later listing answers.
 */
#include "tools/devserver/NotificationDelivery.h"

#include "tools/devserver/SecureRandom.h"
#include "tools/devserver/WireRecords.h"

namespace devserver {

std::string DeliverNotification(ServerState& state, const std::string& userId, Notification notification) {
  if (notification.id.empty()) notification.id = RandomUuid();
  if (notification.createTime == 0) notification.createTime = ServerState::Now();
  const std::string frame = boost::json::serialize(boost::json::object{
      {"notifications", boost::json::object{{"notifications", boost::json::array{ToJson(notification)}}}}});
  // Copied out first: once notification has been moved from, its id can no longer be relied on.
  const std::string id = notification.id;
  if (notification.persistent) state.notifications.Add(userId, std::move(notification));
  state.hub.SendToUser(userId, frame);
  return id;
}

}  // namespace devserver
