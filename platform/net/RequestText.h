#pragma once
// RequestText: an HTTP/1.1 request as the bytes that go on the wire, made once per exchange,
// so a request is one buffer written with one call, on a new connection as on a kept-alive
// one, with no header list to build and walk per call.
#include <optional>
#include <string>

#include "platform/net/Endpoint.h"
#include "platform/net/HttpExchange.h"

namespace net {

// The request with its Host, User-Agent, Accept, Authorization (when given), and for a body
// its Content-Type and Content-Length. None when the target or the authorization holds a
// control character, which would end the line early and let the rest pass for headers.
std::optional<std::string> RequestText(const Endpoint& endpoint, const HttpRequest& request);

}  // namespace net
