#pragma once
// Guid: a random 128-bit identity (version 4), for things that need a name of their own
// that no other can share, such as a running task. The all-zero Guid names nothing.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

struct Guid {
  std::array<std::uint8_t, 16> bytes{};

  // A new random identity drawn from the OS's random source.
  static Guid NewGuid();
  bool IsEmpty() const;
  // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower-case hex.
  std::string ToString() const;

  friend bool operator==(const Guid&, const Guid&) = default;
};

}  // namespace engine
