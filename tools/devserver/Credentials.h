#pragma once
// Reading the Authorization header: the server key of sign-ins (Basic, the key as the user
// name and an empty password) and the session's bearer token of every other request.
#include <optional>
#include <string_view>

namespace devserver {

// True when the header is "Basic base64(<serverKey>:)" (any password part is ignored).
bool CarriesServerKey(std::string_view authorization, std::string_view serverKey);
// The token of "Bearer <token>"; nullopt for any other header or an empty token.
std::optional<std::string_view> BearerToken(std::string_view authorization);

}  // namespace devserver
