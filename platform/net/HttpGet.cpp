/*
 * Fetches one address over a transport built for that call alone. SplitAddress cuts the URL into
 * scheme, host, port and target, TransportFor builds the endpoint, I/O thread and pool from them,
 * and HttpGet awaits the reply and turns a status outside 200 to 299 into a NetworkError. The
 * thread must end before the transport is released, so StopsIoThread holds it for as long as the
 * coroutine frame lives.
 */
#include "platform/net/HttpGet.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/net/Errors.h"
#include "platform/net/TlsContext.h"
#include "platform/net/Transport.h"

namespace net {
namespace {

struct Address {
  std::string scheme;
  std::string host;
  int port = 0;
  std::string target;
};

// scheme://host[:port][/path][?query]; a fragment is not sent. An IPv6 host is in brackets.
std::optional<Address> SplitAddress(std::string_view url) {
  Address address;
  const auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  address.scheme = std::string(url.substr(0, schemeEnd));
  if (address.scheme != "http" && address.scheme != "https") return std::nullopt;
  std::string_view rest = url.substr(schemeEnd + 3);
  rest = rest.substr(0, rest.find('#'));
  const auto targetStart = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, targetStart);
  address.target = targetStart == std::string_view::npos ? "/" : std::string(rest.substr(targetStart));
  if (address.target.front() == '?') address.target.insert(0, "/");

  std::string_view portText;
  // The colons inside the brackets belong to the host, so the port is looked for only after the
  // closing one: "[::1]:8080" gives "::1" and "8080".
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    address.host = std::string(authority.substr(1, close - 1));
    std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return std::nullopt;
    if (!after.empty()) portText = after.substr(1);
  } else {
    const auto colon = authority.find(':');
    address.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
  }
  if (address.host.empty()) return std::nullopt;
  if (portText.empty()) {
    address.port = address.scheme == "https" ? 443 : 80;
  } else {
    // Five digits at most, and nothing but digits, so std::stoi can neither throw nor overflow.
    if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    address.port = std::stoi(std::string(portText));
  }
  return address;
}

std::shared_ptr<Transport> TransportFor(const Address& address, std::chrono::milliseconds timeout) {
  auto transport = std::make_shared<Transport>();
  transport->endpoint = Endpoint::Parse(address.scheme, address.host, address.port);
  if (transport->endpoint.tls) transport->tls = MakeVerifyingTlsContext(std::nullopt);
  transport->requestTimeout = timeout;
  // Made before the pool, which is built on a reference to it.
  transport->io = std::make_shared<IoThread>();
  // One request: nothing is kept alive after it.
  transport->connections = std::make_shared<ConnectionPool>(*transport->io, PoolLimits{0, {}});
  return transport;
}

// The I/O thread stops before the transport goes, however the request ends (answered, failed,
// or its frame dropped because its owner was destroyed), so the pool is never destroyed while
// the thread still runs.
struct StopsIoThread {
  std::shared_ptr<IoThread> io;
  ~StopsIoThread() { io->Stop(); }
};

}  // namespace

engine::Task<std::string> HttpGet(std::string url, std::chrono::milliseconds timeout) {
  const std::optional<Address> address = SplitAddress(url);
  if (!address) throw NetworkError("not an http or https address");
  std::shared_ptr<Transport> transport;
  // An address can pass SplitAddress and still be refused while the transport is built; the caller
  // gets the same error text for both.
  try {
    transport = TransportFor(*address, timeout);
  } catch (const std::invalid_argument&) {
    throw NetworkError("not an http or https address");
  }
  // Declared after `transport`, so it is destroyed first and joins the thread while the pool still
  // exists. Because it joins, this frame must not be destroyed on the I/O thread.
  const StopsIoThread stops{transport->io};
  HttpRequest request{boost::beast::http::verb::get, address->target, "", std::nullopt};
  HttpReply reply = co_await SendRequest(transport, std::move(request));
  // Redirects are not followed: a 301 ends here as an error too.
  if (reply.status < 200 || reply.status >= 300) {
    throw NetworkError("HTTP " + std::to_string(reply.status) +
                       (reply.reason.empty() ? "" : " " + reply.reason));
  }
  // The explicit move is needed because a member of a local is not moved from on its own.
  co_return std::move(reply.body);
}

}  // namespace net
