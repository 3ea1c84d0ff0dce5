/*
 * Runs a realtime WebSocket over TCP or TLS as a state machine: Idle, Connecting, Open, Closing
 * and back to Idle. Connecting goes through resolving, TCP, TLS where used and the HTTP upgrade,
 * each step starting the next from its handler. Once open, a read loop passes each frame to the
 * request waiting under its cid or to the owner's events. An attempt that never opened ends in
 * FailConnect, an opened connection in End. No lock guards this state, so the operations and
 * handlers must all run on the I/O thread.
 */
#include "platform/net/WebSocketLink.h"

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/json.hpp>
#include <deque>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/net/Authorization.h"
#include "platform/net/Errors.h"
#include "platform/net/PushFrame.h"
#include "platform/net/TlsContext.h"
#include "platform/net/UrlEncoding.h"
#include "platform/net/WireRecords.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace json = boost::json;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

using PlainNext = tcp::socket;
using TlsNext = asio::ssl::stream<tcp::socket>;

// With keep-alive on, Beast sends a ping after half of this time, 30 s of silence, and gives the
// connection up when the full time has passed.
constexpr std::chrono::seconds kIdleTimeout{60};

// Errors are wrapped for a Completion instead of thrown, since an exception leaving a handler
// would escape into the loop that runs the io_context.
template <class E>
std::exception_ptr Failure(std::string text) {
  return std::make_exception_ptr(E(std::move(text)));
}

// One connection: made fresh for each ConnectAsync, so handlers of an earlier connection
// still in flight touch only their own objects.
template <class Next>
struct Wire {
  // Both constructors take the same arguments so that Link can build either kind of wire with one
  // call; the requires clauses leave only the one that fits the stream.
  Wire(asio::io_context& context, asio::ssl::context*) requires std::is_same_v<Next, PlainNext>
      : resolver(context), ws(context), deadline(context) {}
  Wire(asio::io_context& context, asio::ssl::context* tls) requires std::is_same_v<Next, TlsNext>
      : resolver(context), ws(context, *tls), deadline(context) {}

  tcp::resolver resolver;
  websocket::stream<Next> ws;
  asio::steady_timer deadline;  // the connect time-out
  beast::flat_buffer buffer;
  // async_handshake fills this in, and OnUpgraded reads the status and body from it when the
  // server declines.
  websocket::response_type upgrade;
  // Pushing to the back of a deque leaves the other elements in place, so the string being written
  // keeps its address.
  std::deque<std::string> outbox;  // the front one is being written
  bool writing = false;
};

template <class Next>
class Link final : public WebSocketLink, public std::enable_shared_from_this<Link<Next>> {
 public:
  Link(const Transport& transport, Socket* owner)
      : io_(*transport.io),
        endpoint_(transport.endpoint),
        tls_(transport.tls),
        requestTimeout_(transport.requestTimeout),
        owner_(owner) {}

  void Connect(SocketConnectSettings settings, engine::Completion<void> done) override {
    // Connecting an open socket succeeds at once and keeps the present connection, even if the new
    // settings differ.
    if (state_ == State::Open) return done.SetDone();
    if (state_ != State::Idle)
      return done.SetError(Failure<SocketError>("socket is busy connecting or closing"));
    // The owner is null after Detach, so a connect that runs later than that must not open
    // anything.
    if (!owner_) return done.SetError(Failure<SocketError>("socket closed"));
    // A strong pointer in the hook would make the I/O thread's list keep this link alive.
    std::weak_ptr<Link> weak = this->shared_from_this();
    abortId_ = io_.AddAbort([weak] {
      if (auto self = weak.lock()) self->Abort("client is closed");
    });
    if (abortId_ == 0) return done.SetError(Failure<NetworkError>("client is closed"));

    auto wire = std::make_shared<Wire<Next>>(io_.context(), tls_.get());
    wire_ = wire;
    state_ = State::Connecting;
    connectDone_ = done;
    // With appearOnline true and the tag "en" this gives /v1/socket?status=true&lang=en.
    target_ = "/v1/socket?status=" + std::string(settings.appearOnline ? "true" : "false") +
              "&lang=" + PercentEncode(settings.langTag);
    // Handshakes get the longer of the two time-outs. A quiet connection is pinged, and one
    // that stays silent for a minute is taken for lost (a phone that went out of range).
    wire->ws.set_option(
        websocket::stream_base::timeout{std::max(settings.timeout, requestTimeout_), kIdleTimeout, true});
    // Beast calls this while building the upgrade request, so the token travels in a header and
    // not in target_.
    wire->ws.set_option(websocket::stream_base::decorator(
        [authorization = BearerAuthorization(settings.authToken)](websocket::request_type& request) {
          request.set(http::field::authorization, authorization);
          request.set(http::field::user_agent, "quorvane/" QV_VERSION);
        }));
    // One timer covers all steps from resolving to the upgrade. With 5 s here and 15 s for
    // requests, Beast's own handshake limit is 15 s, so this timer ends the attempt first.
    wire->deadline.expires_after(settings.timeout);
    // Cancelling cannot recall a handler that is already queued with success, so the handler also
    // checks that this attempt is still the current one.
    wire->deadline.async_wait([self = this->shared_from_this(), wire](error_code error) {
      if (!error && self->Connecting(wire))
        self->FailConnect(Failure<NetworkError>("socket connect time-out"));
    });
    wire->resolver.async_resolve(
        endpoint_.host, endpoint_.PortText(),
        [self = this->shared_from_this(), wire](error_code error, tcp::resolver::results_type found) {
          self->OnResolved(wire, error, std::move(found));
        });
  }

  void Request(json::object operation, engine::Completion<json::object> answer) override {
    if (state_ != State::Open) return answer.SetError(Failure<SocketError>("socket is not connected"));
    // The counter is not reset between connections. A time-out handler still queued for an old
    // request therefore cannot hit a new request with the same id.
    const std::string cid = std::to_string(nextCid_++);
    operation["cid"] = cid;
    auto timer = std::make_shared<asio::steady_timer>(io_.context(), requestTimeout_);
    timer->async_wait([self = this->shared_from_this(), cid](error_code error) {
      if (!error) self->TimeOut(cid);
    });
    // The entry keeps the timer alive, as the timer's handler captures only the cid. It is stored
    // before sending so that the answer has something to match.
    pending_.emplace(cid, Pending{answer, timer});
    Send(json::serialize(operation));
  }

  void Close(engine::Completion<void> done) override {
    switch (state_) {
      case State::Idle:
        return done.SetDone();
      // The waiting connect fails with "socket closed", while the close itself succeeds.
      case State::Connecting:
        FailConnect(Failure<SocketError>("socket closed"));
        return done.SetDone();
      // A close is already running, so this caller just waits for the same end.
      case State::Closing:
        closeDone_.push_back(done);
        return;
      case State::Open:
        closeDone_.push_back(done);
        BeginClose();
        return;
    }
  }

  // The owner is cleared first, so the teardown raises no events on it. A failed connect leaves
  // the state Idle, which makes the second test skip. An open connection still gets its closing
  // handshake, whose handler keeps this link alive.
  void Detach() override {
    owner_ = nullptr;
    if (state_ == State::Connecting) FailConnect(Failure<SocketError>("socket closed"));
    if (state_ == State::Open) BeginClose();
  }

 private:
  enum class State { Idle, Connecting, Open, Closing };
  struct Pending {
    engine::Completion<json::object> answer;
    std::shared_ptr<asio::steady_timer> timer;
  };

  // Both tests matter: after a failed attempt and a new connect the state is Connecting again, but
  // wire_ is a different object, so handlers of the first attempt stop here.
  bool Connecting(const std::shared_ptr<Wire<Next>>& wire) const {
    return state_ == State::Connecting && wire_ == wire;
  }

  void OnResolved(const std::shared_ptr<Wire<Next>>& wire, error_code error,
                  tcp::resolver::results_type found) {
    if (!Connecting(wire)) return;
    if (error) return FailConnect(Failure<NetworkError>("cannot resolve the host: " + error.message()));
    // The resolved addresses are tried in turn, so an error arrives only when none of them
    // accepted.
    asio::async_connect(beast::get_lowest_layer(wire->ws), found,
                        [self = this->shared_from_this(), wire](error_code e, const tcp::endpoint&) {
                          self->OnTcpConnected(wire, e);
                        });
  }

  void OnTcpConnected(const std::shared_ptr<Wire<Next>>& wire, error_code error) {
    if (!Connecting(wire)) return;
    if (error) return FailConnect(Failure<NetworkError>("cannot connect: " + error.message()));
    error_code ignored;  // chat frames are small: send each at once
    beast::get_lowest_layer(wire->ws).set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Next, TlsNext>) {
      // This must precede the handshake: SNI goes out in the first TLS message, and the name is
      // checked while the certificate is verified.
      if (!PrepareTlsPeer(wire->ws.next_layer().native_handle(), endpoint_)) {
        return FailConnect(Failure<NetworkError>("cannot set up TLS for the host"));
      }
      wire->ws.next_layer().async_handshake(
          asio::ssl::stream_base::client, [self = this->shared_from_this(), wire](error_code e) {
            if (!self->Connecting(wire)) return;
            if (e) {
              return self->FailConnect(Failure<NetworkError>("TLS handshake failed: " + e.message()));
            }
            self->Upgrade(wire);
          });
    } else {
      Upgrade(wire);
    }
  }

  void Upgrade(const std::shared_ptr<Wire<Next>>& wire) {
    wire->ws.async_handshake(
        wire->upgrade, endpoint_.HostHeader(), target_,
        [self = this->shared_from_this(), wire](error_code e) { self->OnUpgraded(wire, e); });
  }

  void OnUpgraded(const std::shared_ptr<Wire<Next>>& wire, error_code error) {
    if (!Connecting(wire)) return;
    if (error) {
      // The status counts only when the server declined the upgrade. A 401 then becomes the error
      // made by ReadApiError, while a 302 falls through to the general failure below.
      const int status = static_cast<int>(wire->upgrade.result_int());
      if (error == websocket::error::upgrade_declined && status >= 400) {
        return FailConnect(
            std::make_exception_ptr(ReadApiError(status, wire->upgrade.reason(), wire->upgrade.body())));
      }
      if (error == beast::error::timeout)
        return FailConnect(Failure<NetworkError>("socket connect time-out"));
      return FailConnect(Failure<NetworkError>("socket upgrade failed: " + error.message()));
    }
    wire->deadline.cancel();
    wire->ws.text(true);
    state_ = State::Open;
    connected_ = true;
    // The state is already Open when Connected is raised, and the connect call completes after the
    // event. Reading starts last, so no push can be raised before Connected.
    Raise([](Socket& socket) { socket.Connected.Raise(); });
    std::exchange(connectDone_, std::nullopt)->SetDone();
    Read(wire);
  }

  // Resets the link before settling the Completion, so that a new connect can start from Idle.
  // Handlers of the dropped wire still run, but Connecting turns them away.
  void FailConnect(std::exception_ptr error) {
    state_ = State::Idle;
    Discard(std::exchange(wire_, nullptr));
    ForgetAbort();
    if (connectDone_) std::exchange(connectDone_, std::nullopt)->SetError(std::move(error));
  }

  void Read(const std::shared_ptr<Wire<Next>>& wire) {
    wire->ws.async_read(wire->buffer, [self = this->shared_from_this(), wire](error_code e, std::size_t) {
      self->OnRead(wire, e);
    });
  }

  void OnRead(const std::shared_ptr<Wire<Next>>& wire, error_code error) {
    if (wire != wire_) return;
    if (error) return End();  // closed by the server, lost, or our own close finishing
    std::string text = beast::buffers_to_string(wire->buffer.data());
    // Beast appends to the buffer, so without this the next message would follow the old text.
    wire->buffer.consume(wire->buffer.size());
    OnFrame(text);
    if (wire == wire_) Read(wire);  // a handler may have ended it meanwhile
  }

  // Beast allows one write at a time. While A is being written, B and C wait in the outbox and go
  // out in that order. Request calls this only in the Open state, where wire_ is set.
  void Send(std::string text) {
    wire_->outbox.push_back(std::move(text));
    if (!wire_->writing) WriteNext(wire_);
  }

  void WriteNext(const std::shared_ptr<Wire<Next>>& wire) {
    wire->writing = true;
    wire->ws.async_write(
        asio::buffer(wire->outbox.front()),
        [self = this->shared_from_this(), wire](error_code e, std::size_t) { self->OnWritten(wire, e); });
  }

  void OnWritten(const std::shared_ptr<Wire<Next>>& wire, error_code error) {
    if (wire != wire_) return;
    wire->writing = false;
    if (error) return End();
    wire->outbox.pop_front();
    // Once the close began, nothing more is written; the close waits for this write.
    if (state_ == State::Open && !wire->outbox.empty()) WriteNext(wire);
  }

  // Marks the socket as not connected before the closing handshake finishes. Requests still
  // waiting are not failed here but in End.
  void BeginClose() {
    state_ = State::Closing;
    connected_ = false;
    // The failing read and this close can both report the end. The first calls End, which resets
    // wire_; the other then sees a different pointer and stops.
    auto wire = wire_;
    // Beast's close waits for a write in flight, then reads to the server's close frame.
    wire->ws.async_close(websocket::close_code::normal, [self = this->shared_from_this(), wire](error_code) {
      if (wire == self->wire_) self->End();
    });
  }

  // The connection is over: everything waiting hears it, and Closed is raised once.
  void End() {
    // A repeated call stops here, because the first one left the state Idle.
    if (state_ != State::Open && state_ != State::Closing) return;
    state_ = State::Idle;
    connected_ = false;
    Discard(std::exchange(wire_, nullptr));
    ForgetAbort();
    Raise([](Socket& socket) { socket.Closed.Raise(); });
    // The map is moved out before the loop, so nothing that follows from settling a Completion can
    // alter the container being walked.
    for (auto& [cid, pending] : std::exchange(pending_, {})) {
      pending.timer->cancel();
      pending.answer.SetError(Failure<SocketError>("socket closed"));
    }
    for (auto& done : std::exchange(closeDone_, {})) done.SetDone();
  }

  // A pending connect fails with the reason given. An open connection is dropped without a closing
  // handshake, and its waiting requests get "socket closed" instead.
  void Abort(const std::string& reason) {
    if (state_ == State::Connecting) return FailConnect(Failure<NetworkError>(reason));
    End();
  }

  // If the answer came first, its entry is gone and there is nothing to fail. In the opposite case
  // OnAnswer ignores the late answer, so a request is settled once.
  void TimeOut(const std::string& cid) {
    auto found = pending_.find(cid);
    if (found == pending_.end()) return;
    auto answer = found->second.answer;
    pending_.erase(found);
    answer.SetError(Failure<SocketError>("socket request timed out"));
  }

  // A frame with a cid is an answer; any other object is read as a push. A malformed frame raises
  // ReceivedError and the read loop goes on. One push can raise several events: the channel
  // message first, then the notifications, then the error.
  void OnFrame(const std::string& text) {
    json::object frame;
    try {
      frame = ParseObject(text);
    } catch (const MalformedReply&) {
      return RaiseError("the server sent a frame that is not a JSON object");
    }
    // `cid` points into `frame`. Moving the object hands over its storage, so the reference stays
    // valid inside OnAnswer.
    if (const json::value* cid = frame.if_contains("cid")) return OnAnswer(*cid, std::move(frame));
    PushFrame push;
    try {
      push = ReadPushFrame(frame);
    } catch (const MalformedReply& e) {
      return RaiseError(std::string("the server sent a push that does not fit: ") + e.what());
    }
    if (push.channelMessage) {
      Raise([&push](Socket& socket) { socket.ReceivedChannelMessage.Raise(*push.channelMessage); });
    }
    for (const Notification& n : push.notifications) {
      Raise([&n](Socket& socket) { socket.ReceivedNotification.Raise(n); });
    }
    if (push.error) RaiseError(*push.error);
  }

  void OnAnswer(const json::value& cidValue, json::object frame) {
    // "7" and 7 both find the request sent as "7". Any other kind of value gives an empty string,
    // which matches no key.
    const std::string cid = cidValue.is_string()  ? std::string(cidValue.get_string())
                            : cidValue.is_int64() ? std::to_string(cidValue.get_int64())
                                                  : std::string();
    auto found = pending_.find(cid);
    if (found == pending_.end()) return;  // answered after its time-out
    Pending pending = std::move(found->second);
    pending_.erase(found);
    pending.timer->cancel();
    // An "error" of null counts as success. An error without a readable message gets the general
    // text.
    if (const json::value* error = frame.if_contains("error"); error && !error->is_null()) {
      std::string message = error->is_object() ? ReadErrorMessage(error->get_object()) : "";
      return pending.answer.SetError(
          Failure<SocketError>(message.empty() ? "the server refused the socket request" : message));
    }
    pending.answer.SetValue(std::move(frame));
  }

  template <class F>
  void Raise(F&& raise) {
    if (owner_) raise(*owner_);
  }
  void RaiseError(const std::string& message) {
    Raise([&message](Socket& socket) { socket.ReceivedError.Raise(message); });
  }

  // Closing the TCP socket makes operations in flight finish with an error. Their handlers share
  // the wire, so it lives until the last of them has run.
  void Discard(const std::shared_ptr<Wire<Next>>& wire) {
    if (!wire) return;
    wire->deadline.cancel();
    wire->resolver.cancel();
    error_code ignored;
    beast::get_lowest_layer(wire->ws).close(ignored);
  }

  // Zero means no hook is registered, so a second call does nothing.
  void ForgetAbort() {
    if (abortId_ != 0) io_.RemoveAbort(std::exchange(abortId_, 0));
  }

  IoThread& io_;
  Endpoint endpoint_;
  std::shared_ptr<asio::ssl::context> tls_;
  std::chrono::milliseconds requestTimeout_;
  // Not owned. Once Detach clears it, Raise does nothing.
  Socket* owner_;

  State state_ = State::Idle;
  std::shared_ptr<Wire<Next>> wire_;
  std::string target_;
  std::optional<engine::Completion<void>> connectDone_;
  std::vector<engine::Completion<void>> closeDone_;
  std::map<std::string, Pending> pending_;
  std::uint64_t nextCid_ = 1;
  IoThread::AbortId abortId_ = 0;
};

}  // namespace

std::shared_ptr<WebSocketLink> WebSocketLink::Make(const Transport& transport, Socket* owner) {
  if (transport.endpoint.tls) return std::make_shared<Link<TlsNext>>(transport, owner);
  return std::make_shared<Link<PlainNext>>(transport, owner);
}

}  // namespace net
