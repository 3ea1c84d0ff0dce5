#include "frame/assets/CodeWords.h"

#include <array>
#include <utility>

#include "frame/DragonDefine.h"

namespace asset_codes {

namespace {
using Row = std::pair<const std::string*, const std::string*>;

std::string Lookup(std::string_view code, const auto& rows) {
  for (const auto& [key, word] : rows) {
    if (*key == code) return *word;
  }
  return {};
}
}  // namespace

std::string RarityWord(std::string_view letter) {
  using D = DragonDefine;
  static const std::array<Row, 6> rows{{{&D::C, &D::C_COMMON},
                                        {&D::U, &D::U_UNCOMMON},
                                        {&D::R, &D::R_RARE},
                                        {&D::E, &D::E_EPIC},
                                        {&D::L, &D::L_LEGENDARY},
                                        {&D::M, &D::M_MYTHICAL}}};
  return Lookup(letter, rows);
}

std::string ElementWord(std::string_view code) {
  using D = DragonDefine;
  static const std::array<Row, 5> rows{{{&D::ET, &D::ET_EARTH},
                                        {&D::FR, &D::FR_FIRE},
                                        {&D::TD, &D::TD_THUNDER},
                                        {&D::WD, &D::WD_WOOD},
                                        {&D::WT, &D::WT_WATER}}};
  return Lookup(code, rows);
}

std::string ClassWord(std::string_view code) {
  using D = DragonDefine;
  static const std::array<Row, 5> rows{{{&D::TK, &D::TK_TANKER},
                                        {&D::SP, &D::SP_SUPPORT},
                                        {&D::RG, &D::RG_Ranger},
                                        {&D::WR, &D::WR_Warrior},
                                        {&D::MG, &D::MG_Mage}}};
  return Lookup(code, rows);
}

std::string_view Slice(std::string_view text, std::size_t start, std::size_t count) {
  if (start > text.size() || text.size() - start < count) return {};
  return text.substr(start, count);
}

std::vector<std::string_view> Tokens(std::string_view code) {
  std::vector<std::string_view> tokens;
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = code.find('_', from);
    if (bar == std::string_view::npos) {
      tokens.push_back(code.substr(from));
      return tokens;
    }
    tokens.push_back(code.substr(from, bar - from));
    from = bar + 1;
  }
}

std::string_view Token(std::string_view code, std::size_t index) {
  const auto tokens = Tokens(code);
  return index < tokens.size() ? tokens[index] : std::string_view{};
}

}  // namespace asset_codes
