/*
 * Parses one socket frame, runs its single operation and builds the answer. HandleSocketFrame
 * finds the operation's name, looks for a fault set for it, then lets Perform dispatch to Join,
 * SendMessage or Leave, which read their body fields before taking the state's lock. Bad input is
 * reported by throwing Refusal, and the catch blocks turn that into an error beside the cid, if
 * one was already copied. ResultKeyOf has to run before Perform, because it is the step that
 * rejects unknown names.
 */
#include "tools/devserver/RealtimeRequests.h"

#include <exception>

#include "platform/engine/Log.h"
#include "tools/devserver/ChannelAddress.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/NotificationDelivery.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/SecureRandom.h"
#include "tools/devserver/SocketFault.h"
#include "tools/devserver/WireRecords.h"
#include "tools/devserver/WrongType.h"

namespace devserver {
namespace {

// Compared with std::string::size, so it counts bytes: a name in non-ASCII UTF-8 reaches it with
// fewer characters.
constexpr std::size_t kLongestRoomName = 64;

// Socket errors use the HTTP error codes; only their status is left out.
Refusal BadInput(const std::string& message) { return Refusal::InvalidArgument(message); }

const boost::json::object& OperationBody(const boost::json::value& value) {
  if (!value.is_object()) throw BadInput("An operation's body must be an object.");
  return value.as_object();
}

// Looks into state.accounts, so the caller must already hold the state's lock. Only a direct
// room's target is looked up; a group id is merely required to be non-empty.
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
    // A join without a type arrives as 0 and is refused here.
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
  // Kept in the hub with the presence: SendMessage reads it back to decide whether this member's
  // messages go into the history.
  self.persistence = OptionalBool(body, "persistence").value_or(true);
  self.hidden = OptionalBool(body, "hidden").value_or(false);

  // Held to the end of the join, so the membership test, the join and the chat request see one
  // state; DeliverNotification also relies on it.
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
    // Pushed to the sockets connected now but not listed, so the request does not turn up in a
    // later notification listing.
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
  // Parsed only to check it; the message carries the text as it was sent.
  const boost::json::value parsed = boost::json::parse(content, ec);
  if (ec || !parsed.is_object()) throw BadInput("Message content must be a JSON object.");

  std::lock_guard lock(state.mutex);
  // Points into the hub's map, and stays valid because the lock is held and nothing below changes
  // the membership.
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
  // Appending and sending happen under one lock, so persistent messages are pushed in the order
  // they were appended.
  if (message.persistent) state.history.Append(message);
  // The sender is a member too, so its socket is sent the message as well as the ack.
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
  // Leaving a channel the socket is not in does nothing and still counts as success.
  state.hub.Leave(channelId, peer.sessionId);
}

// The one operation of a request: its name and body.
std::pair<std::string, const boost::json::value*> OperationOf(const boost::json::object& request) {
  const boost::json::value* operation = nullptr;
  std::string name;
  for (const auto& member : request) {
    // The cid is not an operation: {"cid": "7", "channel_join": {}} yields channel_join, while a
    // frame with only a cid, or with two other members, is refused.
    if (member.key() == "cid") continue;
    if (operation != nullptr) throw BadInput("A request carries exactly one operation.");
    operation = &member.value();
    name = member.key();
  }
  if (operation == nullptr) throw BadInput("A request carries exactly one operation.");
  // The pointer leads into request, which must outlive it; HandleSocketFrame keeps the parsed
  // frame until the operation is done.
  return {name, operation};
}

// The member of the answer that carries the operation's result ("" when the answer has none
// besides the cid).
std::string ResultKeyOf(const std::string& name) {
  if (name == "channel_join") return "channel";
  if (name == "channel_message_send") return "channel_message_ack";
  if (name == "channel_leave") return "";
  throw BadInput("Unrecognized operation \"" + name + "\".");
}

boost::json::value Perform(ServerState& state, const SocketPeer& peer, const std::string& name,
                           const boost::json::value& operation) {
  if (name == "channel_join") return Join(state, peer, OperationBody(operation));
  if (name == "channel_message_send") return SendMessage(state, peer, OperationBody(operation));
  // Only channel_leave gets this far, since ResultKeyOf has already refused other names; a new
  // operation needs a branch in both functions.
  Leave(state, peer, OperationBody(operation));
  return nullptr;
}

// The result with the wrong_type fault's field changed; a refusal when it has no such field.
boost::json::value WithWrongTypeResult(const boost::json::value& result, const std::string& field) {
  // The change is made on serialized text, hence the round trip through a string.
  std::optional<std::string> changed = WithWrongType(boost::json::serialize(result), field);
  if (!changed) throw Refusal::Internal(NoWrongTypeFieldMessage(field));
  return boost::json::parse(*changed);
}

}  // namespace

SocketAnswer HandleSocketFrame(ServerState& state, const SocketPeer& peer, std::string_view frame) {
  SocketAnswer out;
  boost::json::object answer;
  try {
    boost::system::error_code ec;
    boost::json::value parsed = boost::json::parse(frame, ec);
    if (ec || !parsed.is_object()) throw BadInput("A frame must be a JSON object.");
    const boost::json::object& request = parsed.as_object();
    if (const boost::json::value* cid = request.if_contains("cid")) {
      if (!cid->is_string()) throw BadInput("A cid must be a string.");
      // Copied before the operation is examined, so a refusal from any later step carries the cid.
      answer["cid"] = cid->as_string();
    }
    const auto [name, operation] = OperationOf(request);
    const std::string key = ResultKeyOf(name);
    // Comes after the name check, so an unknown operation is refused before faults are consulted.
    const std::optional<Fault> fault = TakeSocketFault(state, SocketRequestFaultName(name));
    const auto faulted = [&fault](FaultMode mode) { return fault && fault->mode == mode; };
    // Thrown before Perform, so the operation has no effect; the catch below shapes it like an
    // ordinary refusal.
    if (faulted(FaultMode::Refuse)) throw Refusal(fault->status, fault->code, fault->message);
    if (faulted(FaultMode::Drop)) {
      out.drop = true;
      return out;
    }
    // Sent even when the request had no cid, and without running the operation.
    if (faulted(FaultMode::Malformed)) {
      out.frame = std::string(kMalformedPayload);
      return out;
    }
    // A delayed request runs as usual, a refusal included, and is answered late.
    if (faulted(FaultMode::Delay)) out.delayMs = fault->delayMs;
    // These three modes skip the operation: the result stays null for Null, becomes "" for Empty
    // below, and for None its key is left out.
    const bool inItsPlace = faulted(FaultMode::Empty) || faulted(FaultMode::Null) || faulted(FaultMode::None);
    boost::json::value result = inItsPlace ? boost::json::value() : Perform(state, peer, name, *operation);
    // The operation has already run, so its effects stay even when the field is missing and the
    // answer becomes an error.
    if (faulted(FaultMode::WrongType)) result = WithWrongTypeResult(result, fault->field);
    // Only a success goes unanswered without a cid; an error thrown above still reaches the
    // serialize at the end.
    if (!answer.contains("cid")) return out;
    if (faulted(FaultMode::Empty)) result = "";
    // A leave has no result key, so its answer is the cid alone.
    if (!key.empty() && !faulted(FaultMode::None)) answer[key] = std::move(result);
  } catch (const Refusal& refusal) {
    answer["error"] = boost::json::object{{"code", refusal.code()}, {"message", refusal.what()}};
  } catch (const std::exception& error) {
    // The cause goes to the log only; the client gets a general message with the code that
    // Refusal::Internal uses.
    engine::Log::Error(std::string("devserver: socket request failed: ") + error.what());
    answer["error"] = boost::json::object{{"code", 13}, {"message", "Internal error."}};
  }
  out.frame = boost::json::serialize(answer);
  return out;
}

}  // namespace devserver
