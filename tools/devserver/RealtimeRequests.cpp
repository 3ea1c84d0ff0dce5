#include "tools/devserver/RealtimeRequests.h"

#include <exception>

#include "platform/engine/Log.h"
#include "tools/devserver/ChannelAddress.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/NotificationDelivery.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/SecureRandom.h"
#include "tools/devserver/WireRecords.h"

namespace devserver {
namespace {

constexpr std::size_t kLongestRoomName = 64;

// Socket errors use the HTTP error codes; only their status is left out.
Refusal BadInput(const std::string& message) { return Refusal::InvalidArgument(message); }

const boost::json::object& OperationBody(const boost::json::value& value) {
  if (!value.is_object()) throw BadInput("An operation's body must be an object.");
  return value.as_object();
}

ChannelAddress AddressOfJoin(const ServerState& state, const SocketPeer& peer, const std::string& target,
                             std::int64_t type) {
  switch (type) {
    case 1:
      if (target.empty() || target.size() > kLongestRoomName) throw BadInput("Invalid room name.");
      return ChannelAddress::Room(target);
    case 2:
      if (target.empty()) throw BadInput("A direct room needs the other user's id.");
      if (target == peer.userId) throw BadInput("Cannot open a direct room with yourself.");
      if (state.accounts.Find(target) == nullptr) throw Refusal::NotFound("User not found.");
      return ChannelAddress::Direct(peer.userId, target);
    case 3:
      if (target.empty()) throw BadInput("A group room needs a group id.");
      return ChannelAddress::Group(target);
    default: throw BadInput("Invalid channel type.");
  }
}

boost::json::object Join(ServerState& state, const SocketPeer& peer, const boost::json::object& body) {
  const std::string target = OptionalString(body, "target").value_or("");
  const std::int64_t type = OptionalInt(body, "type").value_or(0);
  Presence self;
  self.userId = peer.userId;
  self.sessionId = peer.sessionId;
  self.username = peer.username;
  self.persistence = OptionalBool(body, "persistence").value_or(true);
  self.hidden = OptionalBool(body, "hidden").value_or(false);

  std::lock_guard lock(state.mutex);
  const ChannelAddress address = AddressOfJoin(state, peer, target, type);
  // Only a user not yet in the room is asked to join it, so two users whose clients answer
  // the request by joining do not ask each other forever.
  const bool askOther = address.IsDirect() && !state.hub.HasUser(address.id, target) &&
                        state.hub.IsConnected(target);
  const std::vector<Presence> members = state.hub.Join(address.id, self);
  if (askOther) {
    Notification request;
    request.code = -1;
    request.subject = peer.username + " wants to chat";
    request.content = boost::json::serialize(boost::json::object{{"username", peer.username}});
    request.senderId = peer.userId;
    request.persistent = false;
    DeliverNotification(state, target, std::move(request));
  }
  boost::json::array presences;
  for (const Presence& member : members) presences.push_back(ToJson(member));
  return {
      {"id", address.id},
      {"presences", std::move(presences)},
      {"self", ToJson(self)},
      {"room_name", address.roomName},
      {"group_id", address.groupId},
      {"user_id_one", address.userIdOne},
      {"user_id_two", address.userIdTwo},
  };
}

boost::json::object SendMessage(ServerState& state, const SocketPeer& peer, const boost::json::object& body) {
  const std::string channelId = RequiredString(body, "channel_id", "A message needs a channel_id.");
  const std::string content = OptionalString(body, "content").value_or("");
  boost::system::error_code ec;
  const boost::json::value parsed = boost::json::parse(content, ec);
  if (ec || !parsed.is_object()) throw BadInput("Message content must be a JSON object.");

  std::lock_guard lock(state.mutex);
  const Presence* presence = state.hub.MemberPresence(channelId, peer.sessionId);
  if (presence == nullptr) throw Refusal::PermissionDenied("Join the channel before sending to it.");
  const std::optional<ChannelAddress> address = ParseChannelId(channelId);
  if (!address) throw BadInput("Invalid channel ID.");
  ChannelMessage message;
  message.channelId = channelId;
  message.messageId = RandomUuid();
  message.senderId = peer.userId;
  message.username = peer.username;
  message.content = content;
  message.createTime = ServerState::Now();
  message.updateTime = message.createTime;
  message.persistent = presence->persistence;
  message.roomName = address->roomName;
  message.groupId = address->groupId;
  message.userIdOne = address->userIdOne;
  message.userIdTwo = address->userIdTwo;
  if (message.persistent) state.history.Append(message);
  state.hub.SendToChannel(channelId, boost::json::serialize(boost::json::object{{"channel_message", ToJson(message)}}));
  return {
      {"channel_id", message.channelId},
      {"message_id", message.messageId},
      {"code", message.code},
      {"username", message.username},
      {"create_time", message.createTime},
      {"persistent", message.persistent},
      {"room_name", message.roomName},
  };
}

void Leave(ServerState& state, const SocketPeer& peer, const boost::json::object& body) {
  const std::string channelId = RequiredString(body, "channel_id", "A leave needs a channel_id.");
  std::lock_guard lock(state.mutex);
  state.hub.Leave(channelId, peer.sessionId);
}

// Answers the result member of the reply ("" when the reply has none besides the cid).
std::pair<std::string, boost::json::value> Perform(ServerState& state, const SocketPeer& peer,
                                                   const boost::json::object& request) {
  const boost::json::value* operation = nullptr;
  std::string name;
  for (const auto& member : request) {
    if (member.key() == "cid") continue;
    if (operation != nullptr) throw BadInput("A request carries exactly one operation.");
    operation = &member.value();
    name = member.key();
  }
  if (operation == nullptr) throw BadInput("A request carries exactly one operation.");
  if (name == "channel_join") return {"channel", Join(state, peer, OperationBody(*operation))};
  if (name == "channel_message_send") return {"channel_message_ack", SendMessage(state, peer, OperationBody(*operation))};
  if (name == "channel_leave") {
    Leave(state, peer, OperationBody(*operation));
    return {"", nullptr};
  }
  throw BadInput("Unrecognized operation \"" + name + "\".");
}

}  // namespace

std::optional<std::string> HandleSocketFrame(ServerState& state, const SocketPeer& peer, std::string_view frame) {
  boost::json::object answer;
  try {
    boost::system::error_code ec;
    boost::json::value parsed = boost::json::parse(frame, ec);
    if (ec || !parsed.is_object()) throw BadInput("A frame must be a JSON object.");
    const boost::json::object& request = parsed.as_object();
    if (const boost::json::value* cid = request.if_contains("cid")) {
      if (!cid->is_string()) throw BadInput("A cid must be a string.");
      answer["cid"] = cid->as_string();
    }
    auto [key, result] = Perform(state, peer, request);
    if (!answer.contains("cid")) return std::nullopt;
    if (!key.empty()) answer[key] = std::move(result);
  } catch (const Refusal& refusal) {
    answer["error"] = boost::json::object{{"code", refusal.code()}, {"message", refusal.what()}};
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("devserver: socket request failed: ") + error.what());
    answer["error"] = boost::json::object{{"code", 13}, {"message", "Internal error."}};
  }
  return boost::json::serialize(answer);
}

}  // namespace devserver
