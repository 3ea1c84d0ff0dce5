#pragma once
// Percent-encoding of path segments and query values (RFC 3986: only the unreserved
// characters stay as they are).
#include <string>
#include <string_view>

namespace net {

std::string PercentEncode(std::string_view text);

}  // namespace net
