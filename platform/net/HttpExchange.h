#pragma once
// One HTTP/1.1 request and its answer, on a kept-alive connection from the pool when one is
// idle, else on a new one (resolve, connect, TLS handshake for https), all within one
// time-out counted from the call. A status of 400 or more is still a reply; only a transport failure
// is not. The connection goes back to the pool only after a whole, reusable answer.
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/http/verb.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/ConnectionPool.h"
#include "platform/net/Endpoint.h"
#include "platform/net/IoThread.h"
#include "platform/net/MainThreadReads.h"

namespace net {

struct HttpRequest {
  boost::beast::http::verb method = boost::beast::http::verb::post;
  std::string target;               // path and query, already percent-encoded
  std::string authorization;        // the header value; empty for none
  std::optional<std::string> body;  // JSON text
};

struct HttpReply {
  int status = 0;
  std::string reason;
  std::string body;
};

// The reply, or why there is none ("time-out", "cannot connect: ..."). The reason never
// carries request text, so it is safe to log.
struct HttpOutcome {
  std::optional<HttpReply> reply;
  std::string failure;
};

using HttpDone = std::function<void(HttpOutcome)>;

// Call on the thread that makes the request (not the I/O thread). When a plain kept-alive
// connection is idle, the request is written on it right here, so the server has it without
// waiting for the I/O thread to wake, and when it went out whole and `reads` is given, this
// thread reads the answer too (MainThreadReads). The rest goes on the I/O thread. `done`
// runs exactly once, on whichever thread read the answer or failed, unless this answers
// false: the client has stopped and nothing more happens. `tls` is null for http.
bool StartHttpExchange(IoThread& io, std::shared_ptr<ConnectionPool> pool, MainThreadReads* reads,
                       const Endpoint& endpoint, std::shared_ptr<boost::asio::ssl::context> tls,
                       HttpRequest request, std::chrono::milliseconds timeout, HttpDone done);

}  // namespace net
