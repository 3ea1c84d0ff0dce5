#pragma once
// TeamFormation: the hero's three campaign teams. Element i of a team is the id of the
// dragon in grid slot i + 1; "" marks an empty slot, so every team always has nine texts.
#include <string>
#include <vector>

struct TeamFormation {
  static constexpr int kSlots = 9;

  std::vector<std::string> team1 = std::vector<std::string>(kSlots);
  std::vector<std::string> team2 = std::vector<std::string>(kSlots);
  std::vector<std::string> team3 = std::vector<std::string>(kSlots);
};
