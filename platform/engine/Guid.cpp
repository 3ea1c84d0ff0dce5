/*
 * Makes version 4 identities out of random 32-bit words, tells the all-zero value apart, and
 * writes the sixteen bytes as hyphenated lower-case hex.
 */
#include "platform/engine/Guid.h"

#include <algorithm>
#include <random>

namespace engine {

Guid Guid::NewGuid() {
  static thread_local std::random_device source;
  Guid guid;
  for (std::size_t i = 0; i < guid.bytes.size(); i += 4) {
    const std::uint32_t word = source();
    // Lowest byte first: 0x04030201 is stored as 01 02 03 04.
    for (std::size_t b = 0; b < 4; ++b) guid.bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
  }
  guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40);  // version 4
  // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
  guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  return guid;
}

bool Guid::IsEmpty() const {
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

std::string Guid::ToString() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0F]);
  }
  return out;
}

}  // namespace engine
