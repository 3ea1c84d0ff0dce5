#pragma once
// FakeSocket: a scripted in-process net::Socket. Operations answer through the dispatch
// queue like FakeClient's; the events come from a real second thread, as the real socket
// raises them from its I/O thread, so a handler that does main-thread work unguarded is
// caught (ThreadSanitizer, "Threaded" tests). Each Push... starts that thread and joins it
// before returning, so the test stays in step.
//
//   auto socket = client.socket();
//   socket->ReplyToJoin("General", channel);
//   ... the code under test connects and joins ...
//   socket->PushChannelMessage(message);  // raised on another thread
//   Step();                               // the handler's posted work runs
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/net/Errors.h"
#include "platform/net/Socket.h"

namespace testing_support {

class FakeSocket final : public net::Socket {
 public:
  // ---- scripting
  void FailNextConnect(std::string message);  // NetworkError, once
  void ReplyToJoin(const std::string& target, net::Channel channel);
  void RefuseJoin(const std::string& target, std::string message);  // SocketError
  // Without a script a join answers channel "2.<target>" (room "<target>") for a named
  // room, "4.<target>" for a direct room, "3.<target>" for a group.

  // ---- events, each raised on a second thread that is joined before returning
  void PushChannelMessage(net::ChannelMessage message);
  void PushNotification(net::Notification notification);
  void PushError(std::string message);
  // The connection is lost: not connected any more, Closed raised (connected or not).
  void DropConnection();
  // Anything else, run on a second thread.
  void RunOnSocketThread(const std::function<void()>& work);

  // ---- what was called: every ConnectAsync; the joins, writes and leaves that were sent
  // (one made while not connected fails with SocketError and is not listed)
  struct ConnectCall {
    net::SessionPtr session;
    bool appearOnline = false;
    int timeoutSeconds = 0;
    std::string langTag;
  };
  struct JoinCall {
    std::string target;
    net::ChannelType type = net::ChannelType::Room;
    bool persistence = false;
    bool hidden = false;
  };
  struct WriteCall {
    std::string channelId;
    std::string content;
  };
  const std::vector<ConnectCall>& connects() const { return connects_; }
  const std::vector<JoinCall>& joins() const { return joins_; }
  const std::vector<WriteCall>& writes() const { return writes_; }
  const std::vector<std::string>& leaves() const { return leaves_; }
  int closeCount() const { return closes_; }
  // Set by a successful ConnectAsync, cleared by CloseAsync and DropConnection; a test may set it.
  void SetConnected(bool connected) { connected_ = connected; }

  // ---- net::Socket
  engine::Task<void> ConnectAsync(net::SessionPtr session, bool appearOnline, int connectTimeoutSeconds,
                                  std::string langTag) override;
  engine::Task<void> CloseAsync() override;
  engine::Task<net::Channel> JoinChatAsync(std::string target, net::ChannelType type, bool persistence,
                                           bool hidden) override;
  engine::Task<net::ChannelMessageAck> WriteChatMessageAsync(std::string channelId,
                                                             std::string content) override;
  engine::Task<void> LeaveChatAsync(std::string channelId) override;
  bool IsConnected() const override { return connected_; }

 private:
  struct JoinAnswer {
    std::optional<net::Channel> channel;
    std::string refusal;
  };

  std::atomic<bool> connected_{false};
  std::optional<std::string> connectFailure_;
  std::map<std::string, JoinAnswer> joinScript_;
  std::vector<ConnectCall> connects_;
  std::vector<JoinCall> joins_;
  std::vector<WriteCall> writes_;
  std::vector<std::string> leaves_;
  int closes_ = 0;
  int messagesSent_ = 0;
};

}  // namespace testing_support
