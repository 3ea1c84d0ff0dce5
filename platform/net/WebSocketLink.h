#pragma once
// WebSocketLink: the I/O-thread side of a WebSocketConnection: one connection at a time,
// the requests waiting for their answers (by cid), the write queue, and the events it
// raises on its owner. Every member but connected() is used on the I/O thread only.
#include <atomic>
#include <boost/json/object.hpp>
#include <chrono>
#include <memory>
#include <string>

#include "platform/engine/Completion.h"
#include "platform/net/Socket.h"
#include "platform/net/Transport.h"

namespace net {

struct SocketConnectSettings {
  std::string authToken;
  bool appearOnline = false;
  std::string langTag;
  std::chrono::milliseconds timeout{15000};  // resolve to upgrade
};

class WebSocketLink {
 public:
  // `owner` receives the events until Detach.
  static std::shared_ptr<WebSocketLink> Make(const Transport& transport, Socket* owner);
  virtual ~WebSocketLink() = default;

  // Fails with NetworkError (unreachable, time-out), ApiError (upgrade refused) or
  // SocketError (busy, closed meanwhile); done at once when already open.
  virtual void Connect(SocketConnectSettings settings, engine::Completion<void> done) = 0;
  // Sends the operation with a fresh cid; the answer is the whole answer frame.
  virtual void Request(boost::json::object operation, engine::Completion<boost::json::object> answer) = 0;
  virtual void Close(engine::Completion<void> done) = 0;
  // The owner is going: no event is raised from now on; an open connection closes cleanly.
  virtual void Detach() = 0;

  bool connected() const { return connected_.load(); }

 protected:
  std::atomic<bool> connected_{false};
};

}  // namespace net
