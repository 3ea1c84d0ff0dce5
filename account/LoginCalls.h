#pragma once
// What the sign-in panel's flows share: the gateway's backend client, and texts made safe to
// log or show when they may echo a credential.
#include <string>
#include <string_view>

namespace net {
class Client;
}

namespace account {

// The gateway's backend client; throws a NetworkError before the gateway has made one, so
// that a sign-in then fails as one against an unreachable server does.
net::Client& BackendClient();

// text with every occurrence of secret replaced by mask (a backend's error text may echo the
// device id or token it was sent).
std::string WithoutSecret(std::string text, const std::string& secret, std::string_view mask);

}  // namespace account
