#pragma once
// Identifiers and tokens drawn from the operating system's secure random source (OpenSSL's
// RAND_bytes). Throws std::runtime_error when the source fails; nothing falls back to a
// weaker generator.
#include <cstddef>
#include <string>

namespace devserver {

std::string RandomBytes(std::size_t count);
// `bytes` random bytes as lower-case hex (twice as many characters).
std::string RandomHex(std::size_t bytes);
// A version 4 UUID in its usual text form.
std::string RandomUuid();

}  // namespace devserver
