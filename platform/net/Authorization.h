#pragma once
// The Authorization header values of the protocol: sign-ins and refreshes carry the
// server key (Basic), every other request the session's auth token (Bearer). These texts
// are secrets: they go into a header and nowhere else.
#include <string>
#include <string_view>

namespace net {

std::string BasicAuthorization(std::string_view serverKey);
std::string BearerAuthorization(std::string_view authToken);

}  // namespace net
