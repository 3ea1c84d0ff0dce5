/*
 * Records sockets by session id and channel members by channel id, and turns joins, leaves and
 * sends into frames queued on connections. Sends of every kind end in SendToSession, which drops
 * the frame when the hub is shut down, the session is unknown or its connection has expired. A
 * channel exists only while it has members: Join creates it and Leave erases it with the last one.
 */
#include "tools/devserver/RealtimeHub.h"

#include "tools/devserver/WireRecords.h"

namespace devserver {

void RealtimeHub::Connect(const std::string& sessionId, const std::string& userId, bool appearOnline,
                          std::weak_ptr<RealtimeConnection> connection) {
  // A socket that connects while the hub is shut down is not recorded, and a later Open does not
  // bring it back.
  if (shutDown_) return;
  sockets_[sessionId] = {userId, appearOnline, std::move(connection)};
}

void RealtimeHub::Disconnect(const std::string& sessionId) {
  std::vector<std::string> joined;
  // The ids are gathered first because Leave can erase a channel, which would invalidate this
  // loop's iterator.
  for (const auto& [channelId, members] : channels_)
    if (members.count(sessionId) > 0) joined.push_back(channelId);
  for (const std::string& channelId : joined) Leave(channelId, sessionId);
  sockets_.erase(sessionId);
}

void RealtimeHub::Shutdown() {
  shutDown_ = true;
  sockets_.clear();
  channels_.clear();
}

void RealtimeHub::Open() { shutDown_ = false; }

bool RealtimeHub::IsConnected(const std::string& userId) const {
  // One user may have several sessions, so every socket is looked at; an entry whose connection
  // has expired does not count.
  for (const auto& [sessionId, socket] : sockets_)
    if (socket.userId == userId && !socket.connection.expired()) return true;
  return false;
}

bool RealtimeHub::IsOnline(const std::string& userId) const {
  for (const auto& [sessionId, socket] : sockets_)
    if (socket.userId == userId && socket.appearOnline && !socket.connection.expired()) return true;
  return false;
}

std::vector<Presence> RealtimeHub::Join(const std::string& channelId, const Presence& self) {
  auto& members = channels_[channelId];
  const bool alreadyIn = members.count(self.sessionId) > 0;
  members[self.sessionId] = self;
  // Joining again replaces the presence without a second announcement.
  if (!alreadyIn && !self.hidden) AnnouncePresence(channelId, self, true);
  std::vector<Presence> visible;
  for (const auto& [sessionId, presence] : members)
    if (!presence.hidden || sessionId == self.sessionId) visible.push_back(presence);
  return visible;
}

void RealtimeHub::Leave(const std::string& channelId, const std::string& sessionId) {
  auto channel = channels_.find(channelId);
  if (channel == channels_.end()) return;
  auto member = channel->second.find(sessionId);
  if (member == channel->second.end()) return;
  // Copied because the erase destroys the presence that the announcement still needs.
  const Presence gone = member->second;
  channel->second.erase(member);
  // With nobody left there is no one to tell, so the channel just goes.
  if (channel->second.empty())
    channels_.erase(channel);
  else if (!gone.hidden)
    AnnouncePresence(channelId, gone, false);
}

// The pointer leads into channels_, so use it under the same lock and before anything removes the
// member or its channel.
const Presence* RealtimeHub::MemberPresence(const std::string& channelId, const std::string& sessionId) const {
  auto channel = channels_.find(channelId);
  if (channel == channels_.end()) return nullptr;
  auto member = channel->second.find(sessionId);
  return member == channel->second.end() ? nullptr : &member->second;
}

bool RealtimeHub::HasUser(const std::string& channelId, const std::string& userId) const {
  auto channel = channels_.find(channelId);
  if (channel == channels_.end()) return false;
  for (const auto& [sessionId, presence] : channel->second)
    if (presence.userId == userId) return true;
  return false;
}

void RealtimeHub::SendToChannel(const std::string& channelId, const std::string& frame) const {
  auto channel = channels_.find(channelId);
  if (channel == channels_.end()) return;
  for (const auto& [sessionId, presence] : channel->second) SendToSession(sessionId, frame);
}

void RealtimeHub::SendToUser(const std::string& userId, const std::string& frame) const {
  for (const auto& [sessionId, socket] : sockets_)
    if (socket.userId == userId) SendToSession(sessionId, frame);
}

void RealtimeHub::SendToSession(const std::string& sessionId, const std::string& frame) const {
  if (shutDown_) return;
  auto it = sockets_.find(sessionId);
  if (it == sockets_.end()) return;
  if (auto connection = it->second.connection.lock()) connection->Send(frame);
}

void RealtimeHub::AnnouncePresence(const std::string& channelId, const Presence& presence, bool joined) const {
  boost::json::array changed{ToJson(presence)};
  // Both keys are present in each event; the one that does not apply holds an empty array.
  boost::json::object event{
      {"channel_id", channelId},
      {"joins", joined ? changed : boost::json::array{}},
      {"leaves", joined ? boost::json::array{} : changed},
  };
  const std::string frame = boost::json::serialize(boost::json::object{{"channel_presence_event", event}});
  auto channel = channels_.find(channelId);
  if (channel == channels_.end()) return;
  // The joiner learns the members from its join answer; the leaver has gone.
  for (const auto& [sessionId, member] : channel->second)
    if (sessionId != presence.sessionId) SendToSession(sessionId, frame);
}

}  // namespace devserver
