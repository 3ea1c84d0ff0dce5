#pragma once
// The word tables of the server's look codes and safe reads of their characters and tokens.
// Codes come from the server: a letter or pair that no row names, and a slice or token the
// code is too short to hold, give the empty word or the empty text, never an out-of-range read.
#include <string>
#include <string_view>
#include <vector>

namespace asset_codes {

// "C" Common, "U" Uncommon, "R" Rare, "E" Epic, "L" Legendary, "M" Mythical; exact, case-sensitive.
std::string RarityWord(std::string_view letter);
// "ET" Earth, "FR" Fire, "TD" Thunder, "WD" Wood, "WT" Water.
std::string ElementWord(std::string_view code);
// "TK" Tanker, "SP" Support, "RG" Ranger, "WR" Warrior, "MG" Mage.
std::string ClassWord(std::string_view code);

// `count` characters from `start`; "" when the text does not hold all of them.
std::string_view Slice(std::string_view text, std::size_t start, std::size_t count);
// The code split at every "_" (empty pieces kept).
std::vector<std::string_view> Tokens(std::string_view code);
// Token `index` of the code; "" when it has fewer tokens.
std::string_view Token(std::string_view code, std::size_t index);

}  // namespace asset_codes
