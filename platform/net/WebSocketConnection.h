#pragma once
// WebSocketConnection: the real Socket: the protocol's realtime socket over a Boost.Beast
// WebSocket (ws, or wss with the certificate verified), on its client's I/O thread.
//
// ConnectAsync without a session, or when the server cannot be reached in time, throws
// NetworkError; an upgrade the server refuses throws ApiError (401 without a valid token).
// Once connected, every failure is a SocketError: a request while not connected ("socket is
// not connected"), an error answer (its message), the connection ending while a request
// waits ("socket closed"), no answer within the client's request time-out.
//
// Events are raised on the I/O thread: Connected, then Closed once per connection (also
// after CloseAsync, and when a quiet connection stops answering pings for a minute).
// Destroying the socket raises nothing more; it closes the connection cleanly in the
// background and waits until the I/O thread has let go of the socket.
#include <memory>

#include "platform/net/Socket.h"

namespace net {

struct Transport;
class WebSocketLink;

class WebSocketConnection final : public Socket {
 public:
  explicit WebSocketConnection(std::shared_ptr<const Transport> transport);
  ~WebSocketConnection() override;
  WebSocketConnection(const WebSocketConnection&) = delete;
  WebSocketConnection& operator=(const WebSocketConnection&) = delete;

  // connectTimeoutSeconds of 0 or less means the client's request time-out.
  engine::Task<void> ConnectAsync(SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                  std::string langTag) override;
  engine::Task<void> CloseAsync() override;
  engine::Task<Channel> JoinChatAsync(std::string target, ChannelType type, bool persistence,
                                      bool hidden) override;
  engine::Task<ChannelMessageAck> WriteChatMessageAsync(std::string channelId, std::string content) override;
  engine::Task<void> LeaveChatAsync(std::string channelId) override;
  bool IsConnected() const override;

 private:
  std::shared_ptr<const Transport> transport_;  // declared first: outlives the link
  std::shared_ptr<WebSocketLink> link_;
};

}  // namespace net
