/*
 * Returns a view into last_claim, valid only while that string lives unchanged.
 */
#include "backend/records/ReferralRecords.h"

std::string_view ReferralDetail::LastClaimDate() const {
  constexpr std::size_t kDateLength = 10;  // "yyyy-MM-dd"
  return std::string_view(last_claim).substr(0, kDateLength);
}
