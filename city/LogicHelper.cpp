#include "city/LogicHelper.h"

#include <string>

#include "city/GameData.h"
#include "platform/engine/Log.h"

namespace QV::Building {

bool LogicHelper::CheckSkipCondition(std::int32_t currentDuration, std::int32_t divier, float& costVyre) {
  costVyre = 0;
  if (currentDuration <= kFreeSkipSeconds) return true;
  if (divier <= 0) {
    engine::Log::Warning("Skip refused: the fee divider is " + std::to_string(divier));
    return false;
  }
  const std::int64_t secondsPerVyre = static_cast<std::int64_t>(divier) * 3600;
  // Whole Vyre, rounded up in integers so that no float rounding lands on the lower one.
  costVyre = static_cast<float>((currentDuration + secondsPerVyre - 1) / secondsPerVyre);
  const GameData* store = GameData::Instance();
  const float vyre = store != nullptr && store->VyreAmount ? store->VyreAmount->CurrentAmount : 0.0f;
  if (vyre >= costVyre) return true;
  engine::Log::Info("Not Enough Vyre");
  return false;
}

}  // namespace QV::Building
