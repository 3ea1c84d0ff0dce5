#include "tools/devserver/HttpSession.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <chrono>
#include <optional>
#include <type_traits>

#include "platform/engine/Log.h"
#include "tools/devserver/Authentication.h"
#include "tools/devserver/HttpApi.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/QueryValues.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/RequestTarget.h"
#include "tools/devserver/SecureRandom.h"
#include "tools/devserver/SocketFault.h"
#include "tools/devserver/WebSocketSession.h"

namespace devserver {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

constexpr std::size_t kBodyLimit = 1 << 20;
constexpr auto kIdleTime = std::chrono::seconds(60);
constexpr auto kTlsTime = std::chrono::seconds(10);

using Response = http::response<http::string_body>;

// Only the method, the path and the status: paths and statuses carry no secret.
void LogExchange(const ApiRequest& request, const std::string& outcome) {
  engine::Log::Info("devserver: " + request.method + " " + request.path + " " + outcome);
}

ApiRequest ToApiRequest(const UpgradeRequest& request) {
  ApiRequest api;
  api.method = std::string(request.method_string());
  const std::string_view target(request.target().data(), request.target().size());
  api.path = std::string(target.substr(0, target.find('?')));
  auto split = SplitTarget(target);
  if (!split) throw Refusal::InvalidArgument("Invalid query.");
  api.query = std::move(split->second);
  api.authorization = std::string(request[http::field::authorization]);
  api.body = request.body();
  return api;
}

std::shared_ptr<Response> MakeResponse(const ApiReply& reply, unsigned version, bool keepAlive) {
  auto response = std::make_shared<Response>();
  response->version(version);
  response->result(reply.status);
  response->set(http::field::server, "quorvane-devserver");
  response->set(http::field::content_type, "application/json");
  response->keep_alive(keepAlive);
  response->body() = reply.body;
  response->prepare_payload();
  return response;
}

template <class Stream>
class HttpSession : public std::enable_shared_from_this<HttpSession<Stream>> {
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

 public:
  HttpSession(tcp::socket socket, std::shared_ptr<net::ssl::context> tls, std::shared_ptr<ServerState> state)
      : tls_(std::move(tls)), state_(std::move(state)), stream_(MakeStream(std::move(socket))),
        timer_(stream_.get_executor()) {}

  void Start() {
    if constexpr (kTls) {
      beast::get_lowest_layer(stream_).expires_after(kTlsTime);
      stream_.async_handshake(net::ssl::stream_base::server,
                              beast::bind_front_handler(&HttpSession::OnHandshake, this->shared_from_this()));
    } else {
      Read();
    }
  }

 private:
  Stream MakeStream(tcp::socket socket) {
    if constexpr (kTls)
      return Stream(std::move(socket), *tls_);
    else
      return Stream(std::move(socket));
  }

  void OnHandshake(beast::error_code ec) {
    if (!ec) Read();
  }

  void Read() {
    parser_.emplace();
    parser_->body_limit(kBodyLimit);
    beast::get_lowest_layer(stream_).expires_after(kIdleTime);
    http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&HttpSession::OnRead, this->shared_from_this()));
  }

  void OnRead(beast::error_code ec, std::size_t) {
    if (ec == http::error::end_of_stream) return Close();
    if (ec) return;  // reset, time-out, garbage: the connection just ends
    UpgradeRequest request = parser_->release();
    const unsigned version = request.version();
    const bool keepAlive = request.keep_alive();
    ApiRequest api;
    try {
      api = ToApiRequest(request);
    } catch (const Refusal& refusal) {
      ApiReply reply{static_cast<unsigned>(refusal.status()), ErrorBody(refusal.code(), refusal.what())};
      api.method = std::string(request.method_string());
      LogExchange(api, std::to_string(reply.status));
      return Write(MakeResponse(reply, version, false));
    }
    if (beast::websocket::is_upgrade(request)) return Upgrade(std::move(api), std::move(request));

    const ApiReply reply = HandleApiRequest(*state_, api);
    if (reply.drop) {
      LogExchange(api, "dropped");
      beast::error_code ignored;
      beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
      beast::get_lowest_layer(stream_).close();
      return;
    }
    LogExchange(api, std::to_string(reply.status));
    auto response = MakeResponse(reply, version, keepAlive);
    if (reply.delayMs <= 0) return Write(std::move(response));
    timer_.expires_after(std::chrono::milliseconds(reply.delayMs));
    timer_.async_wait([self = this->shared_from_this(), response](beast::error_code waitError) {
      if (!waitError) self->Write(response);
    });
  }

  void Upgrade(ApiRequest api, UpgradeRequest request) {
    SocketPeer peer;
    bool appearOnline = false;
    try {
      const auto segments = PathSegments(api.path);
      if (!segments || *segments != std::vector<std::string>{"v1", "socket"})
        throw Refusal::NotFound("Requested resource was not found.");
      const SessionUser user = RequireSession(*state_, api.authorization);
      appearOnline = QueryBool(api.query, "status", false);
      peer = {RandomUuid(), user.userId, user.username};
    } catch (const Refusal& refusal) {
      ApiReply reply{static_cast<unsigned>(refusal.status()), ErrorBody(refusal.code(), refusal.what())};
      LogExchange(api, std::to_string(reply.status));
      return Write(MakeResponse(reply, request.version(), false));
    }
    const std::optional<Fault> fault = TakeSocketFault(*state_, kSocketConnectFault);
    if (fault && fault->mode == FaultMode::Refuse) {
      ApiReply reply{static_cast<unsigned>(fault->status), ErrorBody(fault->code, fault->message)};
      LogExchange(api, std::to_string(reply.status));
      return Write(MakeResponse(reply, request.version(), false));
    }
    if (fault && fault->mode == FaultMode::Drop) {
      LogExchange(api, "dropped");
      beast::error_code ignored;
      beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
      beast::get_lowest_layer(stream_).close();
      return;
    }
    LogExchange(api, "101");
    beast::get_lowest_layer(stream_).expires_never();
    if (!fault || fault->delayMs <= 0) return Accept(std::move(request), std::move(peer), appearOnline);
    timer_.expires_after(std::chrono::milliseconds(fault->delayMs));
    timer_.async_wait([self = this->shared_from_this(), request = std::make_shared<UpgradeRequest>(std::move(request)),
                       peer = std::move(peer), appearOnline](beast::error_code waitError) mutable {
      if (!waitError) self->Accept(std::move(*request), std::move(peer), appearOnline);
    });
  }

  void Accept(UpgradeRequest request, SocketPeer peer, bool appearOnline) {
    ServeRealtimeSocket(std::move(stream_), std::move(request), std::move(peer), appearOnline, tls_, state_);
  }

  void Write(std::shared_ptr<Response> response) {
    beast::get_lowest_layer(stream_).expires_after(kIdleTime);
    http::async_write(stream_, *response,
                      [self = this->shared_from_this(), response](beast::error_code ec, std::size_t) {
                        if (ec) return;
                        if (response->need_eof())
                          self->Close();
                        else
                          self->Read();
                      });
  }

  void Close() {
    if constexpr (kTls) {
      beast::get_lowest_layer(stream_).expires_after(kTlsTime);
      stream_.async_shutdown([self = this->shared_from_this()](beast::error_code) {});
    } else {
      beast::error_code ignored;
      stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    }
  }

  // The TLS context outlives the stream that uses it.
  std::shared_ptr<net::ssl::context> tls_;
  std::shared_ptr<ServerState> state_;
  Stream stream_;
  net::steady_timer timer_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
};

}  // namespace

void ServeConnection(tcp::socket socket, std::shared_ptr<net::ssl::context> tls, std::shared_ptr<ServerState> state) {
  if (tls) {
    using TlsStream = beast::ssl_stream<beast::tcp_stream>;
    std::make_shared<HttpSession<TlsStream>>(std::move(socket), std::move(tls), std::move(state))->Start();
  } else {
    std::make_shared<HttpSession<beast::tcp_stream>>(std::move(socket), nullptr, std::move(state))->Start();
  }
}

}  // namespace devserver
