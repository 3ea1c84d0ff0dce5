/*
 * Turns notifications, channel messages and presences into JSON objects with fixed member names.
 * Every listed member is written even when its value is empty, so records of one kind have the
 * same keys.
 */
#include "tools/devserver/WireRecords.h"

namespace devserver {

// Building the object copies the fields, so the result does not depend on the notification staying
// alive.
boost::json::object ToJson(const Notification& notification) {
  return {
      {"id", notification.id},
      {"subject", notification.subject},
      {"content", notification.content},
      {"code", notification.code},
      {"sender_id", notification.senderId},
      {"create_time", notification.createTime},
      {"persistent", notification.persistent},
  };
}

// The room, group and user id members are all written, whatever values they hold.
boost::json::object ToJson(const ChannelMessage& message) {
  return {
      {"channel_id", message.channelId},
      {"message_id", message.messageId},
      {"code", message.code},
      {"sender_id", message.senderId},
      {"username", message.username},
      {"content", message.content},
      {"create_time", message.createTime},
      {"update_time", message.updateTime},
      {"persistent", message.persistent},
      {"room_name", message.roomName},
      {"group_id", message.groupId},
      {"user_id_one", message.userIdOne},
      {"user_id_two", message.userIdTwo},
  };
}

// Carries the session id beside the user id, so two sockets of one user can be told apart.
boost::json::object ToJson(const Presence& presence) {
  return {
      {"user_id", presence.userId},
      {"session_id", presence.sessionId},
      {"username", presence.username},
      {"persistence", presence.persistence},
      {"status", presence.status},
  };
}

}  // namespace devserver
