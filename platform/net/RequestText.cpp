/*
 * Builds the whole request in one string: request line, headers, blank line, body. The target and
 * authorization are checked before anything is appended, so a refused request leaves no partial
 * text.
 */
#include "platform/net/RequestText.h"

#include <algorithm>
#include <boost/beast/http/verb.hpp>
#include <string_view>

namespace net {
namespace {

bool OneLine(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as a control
    // character without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
  });
}

}  // namespace

std::optional<std::string> RequestText(const Endpoint& endpoint, const HttpRequest& request) {
  if (request.target.empty() || !OneLine(request.target) || !OneLine(request.authorization))
    return std::nullopt;
  const std::string host = endpoint.HostHeader();
  const std::string_view method = boost::beast::http::to_string(request.method);
  std::string text;
  text.reserve(160 + request.target.size() + host.size() + request.authorization.size() +
               (request.body ? request.body->size() : 0));
  text.append(method).append(" ").append(request.target).append(" HTTP/1.1\r\n");
  text.append("Host: ").append(host).append("\r\n");
  text.append("User-Agent: quorvane/" QV_VERSION "\r\n");
  text.append("Accept: application/json\r\n");
  if (!request.authorization.empty())
    text.append("Authorization: ").append(request.authorization).append("\r\n");
  // A body that is present but empty still sends "Content-Length: 0"; an absent one sends neither
  // header. The length counts bytes: {"a":1} gives 7.
  if (request.body) {
    text.append("Content-Type: application/json\r\n");
    text.append("Content-Length: ").append(std::to_string(request.body->size())).append("\r\n");
  }
  text.append("\r\n");
  if (request.body) text.append(*request.body);
  return text;
}

}  // namespace net
