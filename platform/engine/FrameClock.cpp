#include "platform/engine/FrameClock.h"

#include <algorithm>

namespace engine {

void FrameClock::Advance(std::int64_t dtNs) {
  const std::int64_t dt = std::max<std::int64_t>(0, dtNs);
  unscaledDeltaNs_ = dt;
  // The sub-nanosecond rest carries over, so scaled time adds up exactly (0.5 x 1 s is 0.5 s).
  const double scaled = static_cast<double>(dt) * static_cast<double>(timeScale_) + scaledCarryNs_;
  deltaNs_ = static_cast<std::int64_t>(scaled);
  scaledCarryNs_ = scaled - static_cast<double>(deltaNs_);
  unscaledTimeNs_ += unscaledDeltaNs_;
  timeNs_ += deltaNs_;
  ++frameCount_;
}

}  // namespace engine
