#include "platform/net/HttpExchange.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <optional>
#include <type_traits>

#include "platform/net/RequestText.h"
#include "platform/net/TlsContext.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// The failures by which a kept-alive connection shows that the server had closed it.
bool PeerWasGone(const error_code& error) {
  return error == asio::error::broken_pipe || error == asio::error::connection_reset ||
         error == asio::error::connection_aborted || error == asio::error::not_connected ||
         error == asio::error::eof || error == http::error::end_of_stream ||
         error == asio::ssl::error::stream_truncated;
}

template <class Stream>
class Exchange final : public std::enable_shared_from_this<Exchange<Stream>>, public MainThreadReads::Read {
  using Connection = HttpConnection<Stream>;

 public:
  Exchange(IoThread& io, std::shared_ptr<ConnectionPool> pool, const Endpoint& endpoint,
           std::shared_ptr<asio::ssl::context> tls, HttpRequest request, std::chrono::milliseconds timeout,
           HttpDone done)
      : io_(io),
        pool_(std::move(pool)),
        endpoint_(endpoint),
        poolKey_(PoolKey::Of(endpoint, tls.get())),
        tls_(std::move(tls)),
        deadlineAt_(asio::steady_timer::clock_type::now() + timeout),
        done_(std::move(done)),
        text_(RequestText(endpoint, request).value_or(std::string())) {}

  // The calling thread, before Start is posted: on an idle plain connection the request
  // goes out at once, as far as the socket takes it without blocking. The connection has
  // nothing pending and belongs to this exchange alone, and the post that hands it over to
  // the I/O thread orders these writes before anything done there. The socket is out of the
  // I/O thread's reactor (parked too) until that thread takes it on, so an answer read on
  // this thread does not wake the I/O thread too.
  void WriteAhead() {
    if constexpr (std::is_same_v<Stream, PlainStream>) {
      if (text_.empty()) return;
      connection_ = pool_->template Take<Stream>(poolKey_);
      if (!connection_) return;
      reused_ = true;
      error_code error;
      connection_->Detach(error);
      while (!error && !SentWhole()) sent_ += connection_->outside.write_some(Unsent(), error);
      if (error != asio::error::would_block) aheadError_ = error;
    }
  }

  // The request went out whole from the calling thread, which may then read the answer too.
  bool WrittenAhead() const { return connection_ && !aheadError_ && SentWhole(); }

  void PrepareRead() {
    buffer_.clear();
    parser_.emplace();
  }

  // The calling thread, after WrittenAhead: reads as much of the answer as has come.
  Step ReadNow() override {
    if constexpr (std::is_same_v<Stream, PlainStream>) {
      error_code error;
      http::read(connection_->outside, buffer_, *parser_, error);
      if (error == asio::error::would_block) return Step::Waiting;
      if (error) {
        aheadError_ = error;  // the I/O thread decides between a retry and a failure
        return Step::HandOver;
      }
      Answered();
      return Step::Ended;
    }
    return Step::HandOver;
  }

  int Socket() const override { return connection_->descriptor(); }

  void HandOver() override {
    if (!io_.Post([self = this->shared_from_this()] { self->Start(); })) {
      Finish({std::nullopt, "client is closed"});
    }
  }

  void Start() {
    if (text_.empty())
      return Finish(
          {std::nullopt, "cannot send the request: a control character in its target or authorization"});
    Reattach();
    std::weak_ptr<Exchange> weak = this->shared_from_this();
    abortId_ = io_.AddAbort([weak] {
      if (auto self = weak.lock()) self->Abort("client is closed");
    });
    if (abortId_ == 0) return Finish({std::nullopt, "client is closed"});
    deadline_.emplace(io_.context(), deadlineAt_);
    deadline_->async_wait([self = this->shared_from_this()](error_code error) {
      if (!error) self->Abort("time-out");
    });
    if (connection_) {  // taken, and written to as far as it went, on the calling thread
      if (parser_) return aheadError_ ? OnRead(aheadError_) : Read();  // and read from there
      if (aheadError_ || SentWhole()) return OnWritten(aheadError_);
      return WriteRest();
    }
    connection_ = pool_->template Take<Stream>(poolKey_);
    if (connection_) {
      Reattach();
      if (!aheadError_) {
        reused_ = true;
        return Write();
      }
      aheadError_ = {};  // it could not be put back: a new connection instead
    }
    Open();
  }

 private:
  bool Stopped(const error_code& error, const char* step) {
    if (finished_) return true;
    if (!abortReason_.empty()) {
      Finish({std::nullopt, abortReason_});
      return true;
    }
    if (error) {
      Finish({std::nullopt, std::string(step) + ": " + error.message()});
      return true;
    }
    return false;
  }

  void Open() {
    connection_ = std::make_unique<Connection>(io_.context(), tls_);
    if (!resolver_) resolver_.emplace(io_.context());
    resolver_->async_resolve(
        endpoint_.host, endpoint_.PortText(),
        [self = this->shared_from_this()](error_code error, tcp::resolver::results_type found) {
          self->OnResolved(error, std::move(found));
        });
  }

  void OnResolved(error_code error, tcp::resolver::results_type found) {
    if (Stopped(error, "cannot resolve the host")) return;
    asio::async_connect(connection_->socket(), found,
                        [self = this->shared_from_this()](error_code e, const tcp::endpoint& to) {
                          self->OnConnected(e, to);
                        });
  }

  void OnConnected(error_code error, const tcp::endpoint& to) {
    if (Stopped(error, "cannot connect")) return;
    connection_->protocol = to.protocol();
    error_code ignored;  // small requests go out at once, not after a delayed ACK
    connection_->socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      if (!PrepareTlsPeer(connection_->stream.native_handle(), endpoint_)) {
        return Finish({std::nullopt, "cannot set up TLS for the host"});
      }
      connection_->stream.async_handshake(
          asio::ssl::stream_base::client,
          [self = this->shared_from_this()](error_code e) { self->OnSecured(e); });
    } else {
      Write();
    }
  }

  void OnSecured(error_code error) {
    if (Stopped(error, "TLS handshake failed")) return;
    Write();
  }

  void Write() {
    sent_ = 0;
    WriteRest();
  }

  void WriteRest() {
    asio::async_write(connection_->stream, Unsent(),
                      [self = this->shared_from_this()](error_code e, std::size_t) { self->OnWritten(e); });
  }

  bool SentWhole() const { return sent_ == text_.size(); }
  asio::const_buffer Unsent() const { return asio::buffer(text_.data() + sent_, text_.size() - sent_); }

  void OnWritten(error_code error) {
    // The request did not get out whole, so the server cannot have acted on it.
    if (error && RetriedOnFreshConnection(error)) return;
    if (Stopped(error, "cannot send the request")) return;
    PrepareRead();
    Read();
  }

  void Read() {
    http::async_read(connection_->stream, buffer_, *parser_,
                     [self = this->shared_from_this()](error_code e, std::size_t) { self->OnRead(e); });
  }

  void OnRead(error_code error) {
    // A reset before any byte of the answer: the server closed the connection with the
    // request still unread in its buffer (a close after reading sends an end of stream,
    // not a reset), so it never saw the request. An end of stream is not retried here:
    // the server may have read the request and gone away while acting on it.
    const bool nothingArrived = !parser_->got_some() && buffer_.size() == 0;
    if (error == asio::error::connection_reset && nothingArrived && RetriedOnFreshConnection(error)) return;
    if (Stopped(error, "no answer")) return;
    Answered();
  }

  void Answered() {
    http::response<http::string_body> response = parser_->release();
    const bool reusable = response.keep_alive() && !response.need_eof() && buffer_.size() == 0;
    HttpReply reply;
    reply.status = static_cast<int>(response.result_int());
    reply.reason = std::string(response.reason());
    reply.body = std::move(response.body());
    Finish({std::move(reply), ""}, reusable);
  }

  // A kept-alive connection can be closed by the server at any time while idle; the pool
  // drops those it sees closed, but a close can cross the request on the wire. Such a
  // request goes once more on a new connection, and only when the server cannot have acted
  // on it: the write failed, or the first read was reset (see OnRead). Whatever else goes
  // wrong on a reused connection fails like on a new one, so the pool never makes a server
  // function run twice; retrying further is the caller's RetryConfiguration.
  bool RetriedOnFreshConnection(const error_code& error) {
    if (!reused_ || finished_ || !abortReason_.empty() || !PeerWasGone(error)) return false;
    reused_ = false;
    error_code ignored;
    connection_->socket().close(ignored);
    Open();
    return true;
  }

  void Abort(std::string why) {
    if (finished_ || !abortReason_.empty()) return;
    abortReason_ = std::move(why);
    // Every pending step ends with an error now and reports the reason.
    if (resolver_) resolver_->cancel();
    error_code ignored;
    if (connection_) connection_->socket().close(ignored);
    if (deadline_) deadline_->cancel();
  }

  // I/O thread: puts a socket the main thread used back into this thread's reactor. A
  // failure there closes it and counts as the failure of the step the exchange was at.
  void Reattach() {
    if (!connection_ || !connection_->detached()) return;
    error_code error;
    connection_->Attach(error);
    if (error && !aheadError_) aheadError_ = error;
  }

  // A timed-out, aborted or failed exchange closes its connection; only a whole, reusable
  // answer gives it back to the pool.
  void Finish(HttpOutcome outcome, bool keepConnection = false) {
    if (finished_) return;
    finished_ = true;
    if (deadline_) deadline_->cancel();
    if (resolver_) resolver_->cancel();
    if (abortId_ != 0) io_.RemoveAbort(abortId_);
    if (connection_ && keepConnection && connection_->is_open()) {
      pool_->Park(poolKey_, std::move(connection_));  // detached still when the main thread read it
    } else if (connection_) {
      connection_->outside.Close();
      error_code ignored;
      connection_->socket().close(ignored);
    }
    HttpDone done = std::move(done_);
    done(std::move(outcome));
  }

  IoThread& io_;
  std::shared_ptr<ConnectionPool> pool_;
  Endpoint endpoint_;
  PoolKey poolKey_;
  std::shared_ptr<asio::ssl::context> tls_;
  // Made on the I/O thread when it takes the exchange on: one whose answer the calling
  // thread reads needs neither, and making them would touch the I/O thread's reactor.
  std::optional<tcp::resolver> resolver_;
  std::optional<asio::steady_timer> deadline_;
  asio::steady_timer::time_point deadlineAt_;
  HttpDone done_;
  const std::string text_;  // the whole request (RequestText); empty when it cannot be sent
  std::size_t sent_ = 0;    // how much of it went out on the current connection
  std::unique_ptr<Connection> connection_;
  bool reused_ = false;
  error_code aheadError_;  // how WriteAhead's write failed
  beast::flat_buffer buffer_;
  std::optional<http::response_parser<http::string_body>> parser_;
  IoThread::AbortId abortId_ = 0;
  std::string abortReason_;
  bool finished_ = false;
};

// Writes ahead on the calling thread, which reads the answer too when the request went out
// whole; otherwise the I/O thread goes on from where the calling thread stopped. When the
// client has stopped, the exchange ends here, closing a connection it took.
template <class Stream>
bool Launch(IoThread& io, MainThreadReads* reads, std::shared_ptr<Exchange<Stream>> exchange) {
  exchange->WriteAhead();
  if (reads && exchange->WrittenAhead()) {
    exchange->PrepareRead();
    if (reads->Add(exchange)) return true;
  }
  return io.Post([exchange = std::move(exchange)] { exchange->Start(); });
}

}  // namespace

bool StartHttpExchange(IoThread& io, std::shared_ptr<ConnectionPool> pool, MainThreadReads* reads,
                       const Endpoint& endpoint, std::shared_ptr<asio::ssl::context> tls, HttpRequest request,
                       std::chrono::milliseconds timeout, HttpDone done) {
  if (endpoint.tls) {
    return Launch(io, reads,
                  std::make_shared<Exchange<TlsStream>>(io, std::move(pool), endpoint, std::move(tls),
                                                        std::move(request), timeout, std::move(done)));
  }
  return Launch(io, reads,
                std::make_shared<Exchange<PlainStream>>(io, std::move(pool), endpoint, nullptr,
                                                        std::move(request), timeout, std::move(done)));
}

}  // namespace net
