#include "platform/engine/Random.h"

#include <random>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

struct RandomState {
  std::mt19937 generator{std::random_device{}()};
};

RandomState& State() {
  return Engine::Current().Service<RandomState>();
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
  State().generator.seed(seed);
}

float Random::value() {
  // Whole steps over the closed range, so 0 and 1 can both come up.
  constexpr std::uint32_t kSteps = 1u << 24;
  std::uniform_int_distribution<std::uint32_t> step(0, kSteps);
  return static_cast<float>(step(State().generator)) / static_cast<float>(kSteps);
}

}  // namespace engine
