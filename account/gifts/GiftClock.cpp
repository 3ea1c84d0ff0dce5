/*
 * Gives the gift code its current time from one replaceable source, falling back to the system
 * clock while none is set.
 */
#include "account/gifts/GiftClock.h"

#include <utility>

namespace QV::OnlineGift {

namespace {
GiftClock::Source& CurrentSource() {
  static GiftClock::Source source;
  return source;
}
}  // namespace

WireClock::time_point GiftClock::Now() {
  const Source& source = CurrentSource();
  return source ? source() : WireClock::now();
}

void GiftClock::SetSource(Source source) {
  CurrentSource() = std::move(source);
}

}  // namespace QV::OnlineGift
