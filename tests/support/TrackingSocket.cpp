/*
 * Wraps another socket so that calls go inward to it and its events come back out through this
 * one. The constructor subscribes to five events of the inner socket and keeps the handler ids,
 * which the destructor needs to unsubscribe. Requests open an entry in the ledger shared with the
 * client for as long as they run. Each coroutine also holds its own reference to the inner socket,
 * so a running call does not depend on this wrapper staying alive.
 */
#include "tests/support/TrackingSocket.h"

#include <utility>

namespace testing_support {

TrackingSocket::TrackingSocket(std::shared_ptr<net::Socket> inner, std::shared_ptr<CallLedger> ledger)
    : inner_(std::move(inner)), ledger_(std::move(ledger)) {
  // The handlers capture this wrapper by pointer, so they must not outlive it; the ids kept here
  // are what the destructor removes them by.
  connected_ = inner_->Connected.Add([this] { Connected.Raise(); });
  closed_ = inner_->Closed.Add([this] { Closed.Raise(); });
  error_ = inner_->ReceivedError.Add([this](std::string message) { ReceivedError.Raise(std::move(message)); });
  message_ = inner_->ReceivedChannelMessage.Add(
      [this](net::ChannelMessage message) { ReceivedChannelMessage.Raise(std::move(message)); });
  notification_ = inner_->ReceivedNotification.Add(
      [this](net::Notification notification) { ReceivedNotification.Raise(std::move(notification)); });
}

TrackingSocket::~TrackingSocket() {
  // The inner socket is shared and may live on after the wrapper. A handler left behind would then
  // raise an event on a destroyed object.
  inner_->Connected.Remove(connected_);
  inner_->Closed.Remove(closed_);
  inner_->ReceivedError.Remove(error_);
  inner_->ReceivedChannelMessage.Remove(message_);
  inner_->ReceivedNotification.Remove(notification_);
}

// As in TrackingClient, each call is a coroutine of its own holding the other socket, so the
// ledger's entry lives exactly as long as the call.

engine::Task<void> TrackingSocket::ConnectAsync(net::SessionPtr session, bool appearOnline,
                                                int connectTimeoutSeconds, std::string langTag) {
  // The copy lives in the coroutine's frame. Once the call is suspended it uses only its locals,
  // so dropping the wrapper in the meantime does not take the inner socket away from it.
  const std::shared_ptr<net::Socket> inner = inner_;
  CallLedger::Call call(ledger_, "socket/connect");
  co_await inner->ConnectAsync(std::move(session), appearOnline, connectTimeoutSeconds, std::move(langTag));
}

engine::Task<void> TrackingSocket::CloseAsync() {
  // No ledger entry is made, so a test waiting for InFlight() to reach 0 does not wait for a
  // close.
  const std::shared_ptr<net::Socket> inner = inner_;
  co_await inner->CloseAsync();
}

engine::Task<net::Channel> TrackingSocket::JoinChatAsync(std::string target, net::ChannelType type,
                                                         bool persistence, bool hidden) {
  const std::shared_ptr<net::Socket> inner = inner_;
  CallLedger::Call call(ledger_, "socket/channel_join");
  co_return co_await inner->JoinChatAsync(std::move(target), type, persistence, hidden);
}

engine::Task<net::ChannelMessageAck> TrackingSocket::WriteChatMessageAsync(std::string channelId,
                                                                           std::string content) {
  const std::shared_ptr<net::Socket> inner = inner_;
  CallLedger::Call call(ledger_, "socket/channel_message_send");
  co_return co_await inner->WriteChatMessageAsync(std::move(channelId), std::move(content));
}

engine::Task<void> TrackingSocket::LeaveChatAsync(std::string channelId) {
  const std::shared_ptr<net::Socket> inner = inner_;
  CallLedger::Call call(ledger_, "socket/channel_leave");
  co_await inner->LeaveChatAsync(std::move(channelId));
}

bool TrackingSocket::IsConnected() const {
  // The answer is read from the inner socket each time; no flag is kept here that could fall
  // behind the events.
  return inner_->IsConnected();
}

}  // namespace testing_support
