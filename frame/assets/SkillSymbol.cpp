/*
 * Builds a skill name from the tokens of its look code; token 1 is never read, and "de_x_Fire"
 * gives "DemonFire".
 */
#include "frame/assets/SkillSymbol.h"

#include "frame/assets/CodeWords.h"

namespace skill_symbol {

std::string SkillName(std::string_view bol) {
  const auto tokens = asset_codes::Tokens(bol);
  std::string name = tokens[0] == "de" ? "Demon" : "Dragon";
  if (tokens.size() >= 3) name += tokens[2];
  if (tokens.size() >= 4) name += tokens[3];
  return name;
}

}  // namespace skill_symbol
