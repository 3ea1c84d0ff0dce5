/*
 * Turns floats into stat texts with fmt.
 */
#include "lobby/dragons/DragonStatText.h"

#include <fmt/format.h>

#include <cmath>

namespace dragon_text {

std::string Truncated(float value) {
  // Adding 0.0f turns -0 into 0, so -0.4 reads "0".
  return fmt::format("{:.0f}", std::trunc(value) + 0.0f);
}

std::string Plain(float value) {
  return fmt::format("{}", value + 0.0f);
}

}  // namespace dragon_text
