#include "platform/net/Authorization.h"

#include <openssl/evp.h>

#include <vector>

namespace net {
namespace {

std::string Base64(std::string_view bytes) {
  // EVP_EncodeBlock writes 4 characters per 3 bytes (rounded up) and a terminating NUL.
  std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
  const int written = EVP_EncodeBlock(out.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()));
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written));
}

}  // namespace

std::string BasicAuthorization(std::string_view serverKey) {
  std::string credentials(serverKey);
  credentials += ':';
  return "Basic " + Base64(credentials);
}

std::string BearerAuthorization(std::string_view authToken) {
  return "Bearer " + std::string(authToken);
}

}  // namespace net
