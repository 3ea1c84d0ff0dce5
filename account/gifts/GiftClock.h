#pragma once
// GiftClock: the device's clock that the online gifts count their delays on (a gift's start
// is a moment on it). The system clock unless a test puts another source in place.
#include <functional>

#include "backend/records/WireDateTime.h"

namespace QV::OnlineGift {

class GiftClock {
 public:
  using Source = std::function<WireClock::time_point()>;

  static WireClock::time_point Now();
  // An empty source brings the system clock back.
  static void SetSource(Source source);
};

}  // namespace QV::OnlineGift
