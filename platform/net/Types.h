#pragma once
// The records the client answers with.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace net {

// A server function's reply record: its id, and its payload text when it sent one.
struct Rpc {
  std::string Id;
  std::optional<std::string> Payload;
  std::string ToString() const;  // "id: ..., payload: ..." for the log
};

struct User {
  std::string Id;
  std::string Username;
  std::string DisplayName;
  bool Online = false;
};

struct Friend {
  User user;
  int State = 0;  // 0 mutual, 1 invite sent, 2 invite received, 3 blocked
  std::int64_t UpdateTime = 0;
};

struct FriendList {
  std::vector<Friend> Friends;
  std::string Cursor;
};

struct Notification {
  std::string Id;
  std::string Subject;
  std::string Content;  // JSON text
  int Code = 0;         // -1: another player asks for a direct chat
  std::string SenderId;
  std::int64_t CreateTime = 0;
  bool Persistent = false;
};

struct NotificationList {
  std::vector<Notification> Notifications;
  std::string CacheableCursor;
};

struct ChannelMessage {
  std::string ChannelId;
  std::string MessageId;
  int Code = 0;
  std::string SenderId;
  std::string Username;
  std::string Content;  // JSON text: {"message": "..."}
  std::int64_t CreateTime = 0;
  std::int64_t UpdateTime = 0;
  bool Persistent = false;
  std::string RoomName;  // set for named rooms such as "General", empty for direct rooms
  std::string GroupId;
  std::string UserIdOne;  // the two users of a direct room
  std::string UserIdTwo;
};

struct ChannelMessageList {
  std::vector<ChannelMessage> Messages;
  std::string NextCursor;
  std::string PrevCursor;
  std::string CacheableCursor;
};

struct UserPresence {
  std::string UserId;
  std::string SessionId;
  std::string Username;
  bool Persistence = false;
  std::string Status;
};

enum class ChannelType { Room = 1, DirectMessage = 2, Group = 3 };

struct Channel {
  std::string Id;
  std::vector<UserPresence> Presences;
  UserPresence Self;
  std::string RoomName;
  std::string GroupId;
  std::string UserIdOne;
  std::string UserIdTwo;
};

struct ChannelMessageAck {
  std::string ChannelId;
  std::string MessageId;
  int Code = 0;
  std::string Username;
  std::int64_t CreateTime = 0;
  bool Persistent = false;
  std::string RoomName;
};

}  // namespace net
