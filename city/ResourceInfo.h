#pragma once
// ResourceInfo: an amount of one resource: one of the player's four totals in the city store,
// a top-bar counter's record, or the stock shown for a building.
#include "backend/records/CityEnums.h"

namespace QV::Building {

struct ResourceInfo {
  QV::Building::ResourceType ResourceType = QV::Building::ResourceType::Vyre;
  float CurrentAmount = 0.0f;

  void SetValue(float amount) { CurrentAmount = amount; }
  // Adds the other record's amount when it counts the same resource; otherwise nothing.
  void UpdateValue(const ResourceInfo& info) {
    if (info.ResourceType == ResourceType) CurrentAmount += info.CurrentAmount;
  }
  void UpdateValue(float amount) { CurrentAmount += amount; }
};

}  // namespace QV::Building
