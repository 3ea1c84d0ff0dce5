/*
 * Plays the part of a socket for the code under test: calls are recorded, answers come from a
 * test's script or a default, and events are raised from a short-lived second thread. Failures are
 * thrown inside the callable given to DeliverLater, so they reach the caller through the task and
 * not from the call itself. connected_ gates joins, writes and leaves, which fail before they are
 * recorded while it is false. ConnectAsync and CloseAsync raise their events before they return a
 * task.
 */
#include "tests/support/FakeSocket.h"

#include <thread>

#include "tests/support/DeliverLater.h"

namespace testing_support {
namespace {

std::string ChannelPrefix(net::ChannelType type) {
  switch (type) {
    case net::ChannelType::Room:
      return "2.";
    case net::ChannelType::DirectMessage:
      return "4.";
    case net::ChannelType::Group:
      return "3.";
  }
  // Reached only by a value outside the three enumerators, which is then treated like a room.
  return "2.";
}

}  // namespace

void FakeSocket::FailNextConnect(std::string message) {
  connectFailure_ = std::move(message);
}

void FakeSocket::ReplyToJoin(const std::string& target, net::Channel channel) {
  // The entry is not used up by a join: repeated joins of this target get the same answer until a
  // later script for it replaces the entry.
  joinScript_[target] = JoinAnswer{std::move(channel), ""};
}

void FakeSocket::RefuseJoin(const std::string& target, std::string message) {
  // An empty channel is what marks the answer as a refusal.
  joinScript_[target] = JoinAnswer{std::nullopt, std::move(message)};
}

void FakeSocket::RunOnSocketThread(const std::function<void()>& work) {
  std::thread socketThread(work);
  // Joining here lets work capture the caller's locals by reference. An exception that escapes
  // work ends the process, as with any std::thread.
  socketThread.join();
}

void FakeSocket::PushChannelMessage(net::ChannelMessage message) {
  RunOnSocketThread([&] { ReceivedChannelMessage.Raise(message); });
}

void FakeSocket::PushNotification(net::Notification notification) {
  RunOnSocketThread([&] { ReceivedNotification.Raise(notification); });
}

void FakeSocket::PushError(std::string message) {
  RunOnSocketThread([&] { ReceivedError.Raise(message); });
}

void FakeSocket::DropConnection() {
  RunOnSocketThread([&] {
    // Cleared before Closed is raised, so a handler that asks IsConnected already sees false.
    connected_ = false;
    Closed.Raise();
  });
}

engine::Task<void> FakeSocket::ConnectAsync(net::SessionPtr session, bool appearOnline,
                                            int connectTimeoutSeconds, std::string langTag) {
  // Recorded ahead of the failure checks, so failed attempts are listed too.
  connects_.push_back({session, appearOnline, connectTimeoutSeconds, langTag});
  if (connectFailure_) {
    // The exchange empties the script, so the next attempt proceeds normally.
    std::string failure = *std::exchange(connectFailure_, std::nullopt);
    return DeliverLater<void>([failure] { throw net::NetworkError(failure); });
  }
  if (!session) return DeliverLater<void>([] { throw net::NetworkError("no session"); });
  // Connecting again while connected succeeds without a second Connected event.
  if (!connected_) {
    RunOnSocketThread([&] {
      connected_ = true;
      Connected.Raise();
    });
  }
  return DeliverLater<void>([] {});
}

engine::Task<void> FakeSocket::CloseAsync() {
  ++closes_;
  RunOnSocketThread([&] {
    // exchange returns the old state, so closing an unconnected socket counts in closes_ but
    // raises nothing.
    if (connected_.exchange(false)) Closed.Raise();
  });
  return DeliverLater<void>([] {});
}

engine::Task<net::Channel> FakeSocket::JoinChatAsync(std::string target, net::ChannelType type,
                                                     bool persistence, bool hidden) {
  if (!connected_) {
    return DeliverLater<net::Channel>(
        []() -> net::Channel { throw net::SocketError("socket is not connected"); });
  }
  joins_.push_back({target, type, persistence, hidden});
  if (auto found = joinScript_.find(target); found != joinScript_.end()) {
    // Copied because the callable runs later, when the script may have changed.
    JoinAnswer answer = found->second;
    return DeliverLater<net::Channel>([answer] {
      if (!answer.channel) throw net::SocketError(answer.refusal);
      return *answer.channel;
    });
  }
  net::Channel channel;
  channel.Id = ChannelPrefix(type) + target;
  if (type == net::ChannelType::Room) channel.RoomName = target;
  return DeliverLater<net::Channel>([channel] { return channel; });
}

engine::Task<net::ChannelMessageAck> FakeSocket::WriteChatMessageAsync(std::string channelId,
                                                                       std::string content) {
  if (!connected_) {
    return DeliverLater<net::ChannelMessageAck>(
        []() -> net::ChannelMessageAck { throw net::SocketError("socket is not connected"); });
  }
  writes_.push_back({channelId, content});
  net::ChannelMessageAck ack;
  ack.ChannelId = channelId;
  // The first accepted write gets "message-1"; a write refused while unconnected uses up no
  // number.
  ack.MessageId = "message-" + std::to_string(++messagesSent_);
  return DeliverLater<net::ChannelMessageAck>([ack] { return ack; });
}

engine::Task<void> FakeSocket::LeaveChatAsync(std::string channelId) {
  if (!connected_) return DeliverLater<void>([] { throw net::SocketError("socket is not connected"); });
  leaves_.push_back(channelId);
  return DeliverLater<void>([] {});
}

}  // namespace testing_support
