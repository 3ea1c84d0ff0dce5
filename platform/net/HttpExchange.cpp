#include "platform/net/HttpExchange.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/beast/http.hpp>
#include <type_traits>

#include "platform/net/TlsContext.h"

namespace net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

using PlainStream = tcp::socket;
using TlsStream = asio::ssl::stream<tcp::socket>;

template <class Stream>
Stream MakeStream(asio::io_context& context, asio::ssl::context* tls) {
  if constexpr (std::is_same_v<Stream, TlsStream>) {
    return Stream(context, *tls);
  } else {
    (void)tls;
    return Stream(context);
  }
}

template <class Stream>
class Exchange : public std::enable_shared_from_this<Exchange<Stream>> {
 public:
  Exchange(IoThread& io, const Endpoint& endpoint, std::shared_ptr<asio::ssl::context> tls,
           HttpRequest request, std::chrono::milliseconds timeout, HttpDone done)
      : io_(io),
        endpoint_(endpoint),
        tls_(std::move(tls)),
        resolver_(io.context()),
        stream_(MakeStream<Stream>(io.context(), tls_.get())),
        deadline_(io.context()),
        timeout_(timeout),
        done_(std::move(done)) {
    request_.method(request.method);
    request_.target(request.target);
    request_.version(11);
    request_.set(http::field::host, endpoint_.HostHeader());
    request_.set(http::field::user_agent, "quorvane/" QV_VERSION);
    request_.set(http::field::accept, "application/json");
    if (!request.authorization.empty()) request_.set(http::field::authorization, request.authorization);
    if (request.body) {
      request_.set(http::field::content_type, "application/json");
      request_.body() = std::move(*request.body);
    }
    request_.keep_alive(false);
    request_.prepare_payload();
  }

  void Start() {
    std::weak_ptr<Exchange> weak = this->shared_from_this();
    abortId_ = io_.AddAbort([weak] {
      if (auto self = weak.lock()) self->Abort("client is closed");
    });
    if (abortId_ == 0) return Finish({std::nullopt, "client is closed"});
    deadline_.expires_after(timeout_);
    deadline_.async_wait([self = this->shared_from_this()](error_code error) {
      if (!error) self->Abort("time-out");
    });
    resolver_.async_resolve(
        endpoint_.host, endpoint_.PortText(),
        [self = this->shared_from_this()](error_code error, tcp::resolver::results_type found) {
          self->OnResolved(error, std::move(found));
        });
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

  void OnResolved(error_code error, tcp::resolver::results_type found) {
    if (Stopped(error, "cannot resolve the host")) return;
    asio::async_connect(
        beast::get_lowest_layer(stream_), found,
        [self = this->shared_from_this()](error_code e, const tcp::endpoint&) { self->OnConnected(e); });
  }

  void OnConnected(error_code error) {
    if (Stopped(error, "cannot connect")) return;
    error_code ignored;  // small requests go out at once, not after a delayed ACK
    beast::get_lowest_layer(stream_).set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      if (!PrepareTlsPeer(stream_.native_handle(), endpoint_)) {
        return Finish({std::nullopt, "cannot set up TLS for the host"});
      }
      stream_.async_handshake(asio::ssl::stream_base::client,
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
    http::async_write(stream_, request_,
                      [self = this->shared_from_this()](error_code e, std::size_t) { self->OnWritten(e); });
  }

  void OnWritten(error_code error) {
    if (Stopped(error, "cannot send the request")) return;
    http::async_read(stream_, buffer_, response_,
                     [self = this->shared_from_this()](error_code e, std::size_t) { self->OnRead(e); });
  }

  void OnRead(error_code error) {
    if (Stopped(error, "no answer")) return;
    HttpReply reply;
    reply.status = static_cast<int>(response_.result_int());
    reply.reason = std::string(response_.reason());
    reply.body = std::move(response_.body());
    Finish({std::move(reply), ""});
  }

  void Abort(std::string why) {
    if (finished_ || !abortReason_.empty()) return;
    abortReason_ = std::move(why);
    // Every pending step ends with an error now and reports the reason.
    resolver_.cancel();
    error_code ignored;
    beast::get_lowest_layer(stream_).close(ignored);
    deadline_.cancel();
  }

  void Finish(HttpOutcome outcome) {
    if (finished_) return;
    finished_ = true;
    deadline_.cancel();
    resolver_.cancel();
    error_code ignored;
    beast::get_lowest_layer(stream_).close(ignored);
    if (abortId_ != 0) io_.RemoveAbort(abortId_);
    HttpDone done = std::move(done_);
    done(std::move(outcome));
  }

  IoThread& io_;
  Endpoint endpoint_;
  std::shared_ptr<asio::ssl::context> tls_;  // outlives the stream that uses it
  tcp::resolver resolver_;
  Stream stream_;
  asio::steady_timer deadline_;
  std::chrono::milliseconds timeout_;
  HttpDone done_;
  http::request<http::string_body> request_;
  beast::flat_buffer buffer_;
  http::response<http::string_body> response_;
  IoThread::AbortId abortId_ = 0;
  std::string abortReason_;
  bool finished_ = false;
};

}  // namespace

void StartHttpExchange(IoThread& io, const Endpoint& endpoint, std::shared_ptr<asio::ssl::context> tls,
                       HttpRequest request, std::chrono::milliseconds timeout, HttpDone done) {
  if (endpoint.tls) {
    std::make_shared<Exchange<TlsStream>>(io, endpoint, std::move(tls), std::move(request), timeout,
                                          std::move(done))
        ->Start();
  } else {
    std::make_shared<Exchange<PlainStream>>(io, endpoint, nullptr, std::move(request), timeout,
                                            std::move(done))
        ->Start();
  }
}

}  // namespace net
