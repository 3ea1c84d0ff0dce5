#pragma once
// Passwords are kept only as a salted PBKDF2-HMAC-SHA-256 digest.
#include <string>
#include <string_view>

namespace devserver {

struct PasswordHash {
  std::string salt;    // raw bytes
  std::string digest;  // raw bytes
};

PasswordHash HashPassword(std::string_view password);
// Compared in constant time.
bool Matches(const PasswordHash& hash, std::string_view password);

}  // namespace devserver
