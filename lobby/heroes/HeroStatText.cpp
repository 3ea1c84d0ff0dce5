#include "lobby/heroes/HeroStatText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/engine/Culture.h"

std::string OneDecimal(float value) {
  // A float times ten is exact in a double (24 + 4 bits of mantissa), so a tie is a tie and
  // std::round takes it away from zero.
  const double tenths = std::round(static_cast<double>(value) * 10.0);
  // Beyond whole numbers of int64 tenths (no stat is), the nearest digits will do.
  if (!std::isfinite(tenths) || std::fabs(tenths) > 1e15) return fmt::format("{:.1f}", value);
  const auto whole = static_cast<std::int64_t>(std::fabs(tenths));
  return (tenths < 0 ? "-" : "") + std::to_string(whole / 10) + "." + std::to_string(whole % 10);
}

std::string HeroStatText(float value, float base) {
  return engine::Culture::Current().FormatGeneral(value) + "% (" + OneDecimal(value - base) + "%)";
}
