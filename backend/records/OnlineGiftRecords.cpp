/*
 * Turns wire gifts into client gifts and times them against a moment the caller passes in. The
 * countdown and both status tests rest on ElapsedSeconds, so a gift is never claimable and
 * counting down at the same moment, and is neither without a start.
 */
#include "backend/records/OnlineGiftRecords.h"

#include <cmath>
#include <limits>

namespace QV::OnlineGift {

OnlineGiftItemServer OnlineGiftItemServer::From(const OnlineGiftItemResponse& gift) {
  return OnlineGiftItemServer{ParseWireDateTime(gift.start_at), gift.amount, gift.order, gift.time_delay, gift.name,
                              gift.status};
}

double OnlineGiftItemServer::ElapsedSeconds(WireClock::time_point now) const {
  if (!start_at) return 0.0;
  return std::chrono::duration<double>(now - *start_at).count();
}

std::int32_t OnlineGiftItemServer::RemainingSeconds(WireClock::time_point now) const {
  const float elapsed = static_cast<float>(ElapsedSeconds(now));
  // Far-off starts saturate rather than overflow the conversion.
  const double whole = std::trunc(static_cast<double>(elapsed));
  // A start still ahead makes the elapsed time negative: 5 s early on a 60 s delay gives 65.
  const double remaining = static_cast<double>(time_delay) - whole;
  constexpr auto kMost = std::numeric_limits<std::int32_t>::max();
  constexpr auto kLeast = std::numeric_limits<std::int32_t>::min();
  // Both limits are exact in double, so the final cast is reached only with a value in range.
  if (remaining >= static_cast<double>(kMost)) return kMost;
  if (remaining <= static_cast<double>(kLeast)) return kLeast;
  return static_cast<std::int32_t>(remaining);
}

bool OnlineGiftItemServer::IsClaimable(WireClock::time_point now) const {
  // start_at is tested apart because ElapsedSeconds gives 0 without a start, which would satisfy a
  // zero delay.
  return status == OnlineGiftStatus::Progressing && start_at && ElapsedSeconds(now) >= time_delay;
}

bool OnlineGiftItemServer::IsCountingDown(WireClock::time_point now) const {
  return status == OnlineGiftStatus::Progressing && start_at && ElapsedSeconds(now) < time_delay;
}

ResponseOnlineGiftServer ResponseOnlineGiftServer::From(const std::vector<OnlineGiftItemResponse>& reply) {
  ResponseOnlineGiftServer page;
  page.data.reserve(reply.size());
  for (const OnlineGiftItemResponse& gift : reply) page.data.push_back(OnlineGiftItemServer::From(gift));
  return page;
}

}  // namespace QV::OnlineGift
