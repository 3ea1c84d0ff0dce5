#pragma once
// LogicHelper: the skip rule. The last 600 s of an upgrade are skipped for free; before that
// the fee is one Vyre per `divier` hours left (the building type's "time_skip_fee_divier"),
// rounded up to a whole Vyre, and the fee given back is the fee checked against the player's
// Vyre total, so the popup never shows one fee and checks another. The server checks the
// balance again when the skip is sent.
#include <cstdint>

namespace QV::Building {

class LogicHelper {
 public:
  static constexpr std::int32_t kFreeSkipSeconds = 600;

  // Whether the skip may be offered for `currentDuration` whole seconds left; `costVyre`
  // gets the fee (0 when free). A divider of 0 or below has no fee: the skip is refused.
  static bool CheckSkipCondition(std::int32_t currentDuration, std::int32_t divier, float& costVyre);
};

}  // namespace QV::Building
