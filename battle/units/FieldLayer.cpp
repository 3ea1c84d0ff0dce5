/*
 * Maps a position to its group and then, by side, to one of three layer names the caller passes
 * in.
 */
#include "battle/units/FieldLayer.h"

#include <array>

namespace battle {

std::optional<int> PositionGroup(std::string_view position) {
  static constexpr std::array<std::array<std::string_view, 3>, 3> kGroups{{
      {"1", "7", "4"},
      {"2", "5", "8"},
      {"3", "6", "9"},
  }};
  for (int group = 0; group < 3; ++group) {
    for (std::string_view member : kGroups[group]) {
      if (position == member) return group;
    }
  }
  // The whole text must match, so "" and "10" give none.
  return std::nullopt;
}

std::optional<std::string> FieldLayerOf(FieldSide side, std::string_view position,
                                        const std::string& frontLayer, const std::string& centerLayer,
                                        const std::string& backLayer) {
  const std::optional<int> group = PositionGroup(position);
  if (!group) return std::nullopt;
  // The centre is the same for both sides; the outer groups swap, so "7" is front for the player
  // and back for the opponent.
  if (*group == 1) return centerLayer;
  const bool firstGroup = *group == 0;
  if (side == FieldSide::Player) return firstGroup ? frontLayer : backLayer;
  return firstGroup ? backLayer : frontLayer;
}

}  // namespace battle
