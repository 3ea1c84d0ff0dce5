#pragma once
// TrackingSocket: a net::Socket that hands every call to another socket and counts it in a
// CallLedger (TrackingClient.h) while it runs, named as the dev server's socket faults name
// them: "socket/connect" for ConnectAsync, "socket/channel_join", "socket/channel_message_send"
// and "socket/channel_leave" for the requests (CloseAsync is not counted). The other socket's
// events are raised again on this one, on the thread that raised them.
//
// Main thread only for the calls, as the ledger is.
#include <memory>
#include <string>

#include "platform/net/Socket.h"
#include "tests/support/TrackingClient.h"

namespace testing_support {

class TrackingSocket final : public net::Socket {
 public:
  TrackingSocket(std::shared_ptr<net::Socket> inner, std::shared_ptr<CallLedger> ledger);
  ~TrackingSocket() override;
  TrackingSocket(const TrackingSocket&) = delete;
  TrackingSocket& operator=(const TrackingSocket&) = delete;

  engine::Task<void> ConnectAsync(net::SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                  std::string langTag) override;
  engine::Task<void> CloseAsync() override;
  engine::Task<net::Channel> JoinChatAsync(std::string target, net::ChannelType type, bool persistence,
                                           bool hidden) override;
  engine::Task<net::ChannelMessageAck> WriteChatMessageAsync(std::string channelId, std::string content) override;
  engine::Task<void> LeaveChatAsync(std::string channelId) override;
  bool IsConnected() const override;

 private:
  std::shared_ptr<net::Socket> inner_;
  std::shared_ptr<CallLedger> ledger_;
  net::HandlerId connected_ = 0, closed_ = 0, error_ = 0, message_ = 0, notification_ = 0;
};

}  // namespace testing_support
