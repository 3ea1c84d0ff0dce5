/*
 * Derives a digest from a password and a fresh random salt, and checks a later password by
 * deriving again with the stored salt.
 */
#include "tools/devserver/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "tools/devserver/SecureRandom.h"

namespace devserver {
namespace {

// Not stored with the hash, so changing the count makes digests derived earlier stop matching.
constexpr int kIterations = 10000;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

std::string Derive(std::string_view password, const std::string& salt) {
  // Sized before the call, because the derivation writes digest.size() bytes straight into the
  // string.
  std::string digest(kDigestBytes, '\0');
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        kIterations, EVP_sha256(), static_cast<int>(digest.size()),
                        reinterpret_cast<unsigned char*>(digest.data())) != 1)
    throw std::runtime_error("devserver: password hashing failed");
  return digest;
}

}  // namespace

PasswordHash HashPassword(std::string_view password) {
  PasswordHash hash;
  hash.salt = RandomBytes(kSaltBytes);
  hash.digest = Derive(password, hash.salt);
  return hash;
}

bool Matches(const PasswordHash& hash, std::string_view password) {
  const std::string digest = Derive(password, hash.salt);
  // Lengths are compared first, since CRYPTO_memcmp reads digest.size() bytes from both sides.
  return digest.size() == hash.digest.size() &&
         CRYPTO_memcmp(digest.data(), hash.digest.data(), digest.size()) == 0;
}

}  // namespace devserver
