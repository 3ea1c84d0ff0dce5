#pragma once
// Random: the current engine's source of random numbers for game code. Seeded from the
// operating system unless a test (or a replay) seeds it, so a seeded run draws the same
// numbers every time. Not for secrets: the device id and tokens use the OS's secure source.
#include <cstdint>

namespace engine {

class Random {
 public:
  // Starts the sequence again from seed.
  static void InitState(std::uint32_t seed);
  // A number from 0 to 1, both ends included.
  static float value();
};

}  // namespace engine
