#pragma once
// Socket: the realtime connection of a client: chat rooms and notifications. Operations
// are Tasks that resume on the main thread. The events are raised on the socket's own
// thread: handlers must only hand work over (MainThread::Post or a thread-safe queue).
#include <string>

#include "platform/engine/Task.h"
#include "platform/net/Session.h"
#include "platform/net/SocketEvent.h"
#include "platform/net/Types.h"

namespace net {

class Socket {
 public:
  virtual ~Socket() = default;

  virtual engine::Task<void> ConnectAsync(SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                          std::string langTag) = 0;
  virtual engine::Task<void> CloseAsync() = 0;
  // target: a room name, or for a direct room the other user's id.
  virtual engine::Task<Channel> JoinChatAsync(std::string target, ChannelType type, bool persistence,
                                              bool hidden) = 0;
  virtual engine::Task<ChannelMessageAck> WriteChatMessageAsync(std::string channelId, std::string content) = 0;
  virtual engine::Task<void> LeaveChatAsync(std::string channelId) = 0;
  virtual bool IsConnected() const = 0;

  SocketEvent<> Connected;
  SocketEvent<> Closed;
  SocketEvent<std::string> ReceivedError;
  SocketEvent<ChannelMessage> ReceivedChannelMessage;
  SocketEvent<Notification> ReceivedNotification;
};

}  // namespace net
