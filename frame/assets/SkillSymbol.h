#pragma once
// SkillSymbol: the name of a skill's look code, e.g. "de_x_Fire_Ball" -> "DemonFireBall".
// Token 0 "de" (exactly) marks a demon skill; tokens 2 and, when present, 3 make the rest.
// A code with fewer tokens gives just "Demon" or "Dragon" and what tokens it has.
#include <string>
#include <string_view>

namespace skill_symbol {

std::string SkillName(std::string_view bol);

}  // namespace skill_symbol
