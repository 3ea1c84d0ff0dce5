#pragma once
// The sorting layer a unit stands on, from its battle position "1" to "9". The positions fall
// in three groups, tried in this order: "1", "7", "4"; "2", "5", "8"; "3", "6", "9". The
// player's dragons stand front to back across the groups and the other side (enemy dragons,
// creeps and bosses) back to front, so that the two sides face each other.
#include <optional>
#include <string>
#include <string_view>

namespace battle {

enum class FieldSide { Player, Opponent };

// 0, 1 or 2 for the group of a position; none outside "1" to "9".
std::optional<int> PositionGroup(std::string_view position);

// The layer of a position among the front, centre and back layers; none outside "1" to "9".
std::optional<std::string> FieldLayerOf(FieldSide side, std::string_view position,
                                        const std::string& frontLayer, const std::string& centerLayer,
                                        const std::string& backLayer);

}  // namespace battle
