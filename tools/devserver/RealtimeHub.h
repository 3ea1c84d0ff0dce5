#pragma once
// RealtimeHub: the connected sockets, who is in which channel, and the fan-out of frames to
// them. Connections are held weakly: one that is gone is skipped. Not synchronised; the
// server state's lock guards it, and sending only queues (see RealtimeConnection).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/devserver/RealtimeConnection.h"

namespace devserver {

struct Presence {
  std::string userId;
  std::string sessionId;
  std::string username;
  bool persistence = false;
  std::string status;
  bool hidden = false;  // members that joined hidden are left out of lists and events
};

class RealtimeHub {
 public:
  void Connect(const std::string& sessionId, const std::string& userId, bool appearOnline,
               std::weak_ptr<RealtimeConnection> connection);
  // Leaves every channel of the socket (the others hear it) and forgets it.
  void Disconnect(const std::string& sessionId);
  // Forgets every socket and channel without a word and sends nothing more until Open:
  // the server is stopping and its connections are about to go.
  void Shutdown();
  void Open();

  bool IsConnected(const std::string& userId) const;
  // Connected with its status shown (the socket's status=true).
  bool IsOnline(const std::string& userId) const;

  // Adds the presence to the channel (again: the new one replaces the old); the other
  // members hear the join. Answers the channel's visible presences, the joiner's included.
  std::vector<Presence> Join(const std::string& channelId, const Presence& self);
  // Removes the socket's presence; the remaining members hear the leave.
  void Leave(const std::string& channelId, const std::string& sessionId);
  const Presence* MemberPresence(const std::string& channelId, const std::string& sessionId) const;
  bool HasUser(const std::string& channelId, const std::string& userId) const;

  void SendToChannel(const std::string& channelId, const std::string& frame) const;
  void SendToUser(const std::string& userId, const std::string& frame) const;

 private:
  struct Socket {
    std::string userId;
    bool appearOnline = false;
    std::weak_ptr<RealtimeConnection> connection;
  };
  void SendToSession(const std::string& sessionId, const std::string& frame) const;
  void AnnouncePresence(const std::string& channelId, const Presence& presence, bool joined) const;

  std::map<std::string, Socket> sockets_;                             // by session id
  std::map<std::string, std::map<std::string, Presence>> channels_;  // channel id -> session id -> presence
  bool shutDown_ = false;
};

}  // namespace devserver
