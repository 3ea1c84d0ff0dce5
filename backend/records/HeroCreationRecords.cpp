/*
 * Builds a starter dragon's picture key by looking up its element and class words in two constant
 * tables and joining the codes.
 */
#include "backend/records/HeroCreationRecords.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

using CodeTable = std::array<std::pair<std::string_view, std::string_view>, 5>;

constexpr CodeTable kElementCodes{{{"Earth", "ET"}, {"Fire", "FR"}, {"Thunder", "TD"}, {"Wood", "WD"}, {"Water", "WT"}}};

// Two words share a code: "SP" and "Support" both give "SP".
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kClassCodes{
    {{"Tanker", "TK"}, {"SP", "SP"}, {"Support", "SP"}, {"Ranger", "RG"}, {"Warrior", "WR"}, {"Mage", "MG"}}};

template <class Table>
std::string_view CodeOf(const Table& table, std::string_view word) {
  for (const auto& [name, code] : table) {
    if (name == word) return code;
  }
  // The empty view appends nothing, so "Fire" with an unlisted class gives just "FR".
  return {};
}

}  // namespace

std::string StarterDragonSymbol(const DragonForGuest& dragon) {
  std::string symbol(CodeOf(kElementCodes, dragon.dragon_type));
  symbol += CodeOf(kClassCodes, dragon.dragon_class);
  return symbol;
}
