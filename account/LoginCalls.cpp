/*
 * Gives the sign-in flows the gateway's client and masks secrets in text.
 */
#include "account/LoginCalls.h"

#include <cstddef>
#include <memory>

#include "backend/BackendConnection.h"
#include "platform/net/Errors.h"

namespace account {

net::Client& BackendClient() {
  const std::shared_ptr<net::Client>& client = BackendConnection::Instance()->Client;
  if (!client) throw net::NetworkError("the backend client is not ready");
  return *client;
}

std::string WithoutSecret(std::string text, const std::string& secret, std::string_view mask) {
  // An empty secret would match at every position, and the loop would never end.
  if (secret.empty()) return text;
  // Resuming after the inserted mask keeps a mask that contains the secret from being replaced
  // again.
  for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mask.size())) {
    text.replace(at, secret.size(), mask);
  }
  return text;
}

}  // namespace account
