#pragma once
// DragonBodySymbol: the words of a dragon's look code, e.g. "CWDWRDR_CCCCCCC_01": rarity letter,
// element pair and class pair in token 0, the six part letters in token 1 (read by the rig) and
// the variant as token 2. Missing or unknown pieces read as "".
#include <string>
#include <string_view>

struct DragonBodySymbol {
  static DragonBodySymbol Parse(std::string_view bol);

  std::string rarity;       // "Common" ... from character 0 of token 0
  std::string element;      // "Fire" ... from characters 1-2
  std::string dragonClass;  // "Tanker" ... from characters 3-4
  std::string variant;      // token 2, unchanged

  // The downloaded template's name: FireDragonTanker1.
  std::string TemplateName() const { return element + "Dragon" + dragonClass + variant; }
  // The avatar sprite's name: CommonFireDragonTanker.
  std::string AvatarName() const { return rarity + element + "Dragon" + dragonClass; }
};
