/*
 * Installs the server's dragons in rarity order and hands out campaign teams by reference.
 */
#include "backend/records/HeroInfo.h"

#include <algorithm>

void HeroInfo::InitDragonFromServer(const DragonInfoList& listDragonsServer) {
  // Runs before the copy below, so passing *ListDragons itself would leave nothing to copy.
  ListDragons->clear();
  auto sorted = std::make_shared<DragonInfoList>(listDragonsServer);
  // A missing entry ranks below every rarity rather than being read.
  const auto rank = [](const std::shared_ptr<DragonInfo>& dragon) {
    // -1 lies below Common's 0, so null entries sort last.
    return dragon ? static_cast<int>(dragon->DragonRare) : -1;
  };
  std::stable_sort(sorted->begin(), sorted->end(),
                   [&](const auto& a, const auto& b) { return rank(a) > rank(b); });
  ListDragons = std::move(sorted);
}

std::vector<std::string>& HeroInfo::GetFormation(int index) {
  if (index == 1) return teams.team1;
  if (index == 2) return teams.team2;
  return teams.team3;
}
