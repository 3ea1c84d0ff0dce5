#include "backend/functions/GiftStart.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace backend_functions {

std::optional<GiftStart> ReadGiftStart(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<WireClock::time_point> instant = ParseWireDateTime(text);
  if (!instant) {
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
  }
  // The local date-time carries whole seconds; its moment is the instant cut to the second,
  // which also stays right in the hour a summer-time change repeats.
  return GiftStart{engine::LocalDateTime::FromTimePoint(*instant),
                   std::chrono::floor<std::chrono::seconds>(*instant)};
}

}  // namespace backend_functions
