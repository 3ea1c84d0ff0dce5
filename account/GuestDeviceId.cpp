#include "account/GuestDeviceId.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace account {

namespace {

constexpr int kDigits = 16;

std::uint8_t SecureRandomByte() {
  for (;;) {
    std::uint8_t byte = 0;
    const ssize_t got = getrandom(&byte, 1, 0);
    if (got == 1) return byte;
    if (got < 0 && errno != EINTR) throw std::runtime_error("the system's random source cannot be read");
  }
}

}  // namespace

std::string MakeGuestDeviceId() {
  std::string id;
  while (id.size() < static_cast<std::size_t>(kDigits)) {
    // Bytes from 250 up are dropped so that every digit is equally likely.
    const std::uint8_t byte = SecureRandomByte();
    if (byte < 250) id += static_cast<char>('0' + byte % 10);
  }
  return id;
}

}  // namespace account
