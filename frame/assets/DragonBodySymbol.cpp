#include "frame/assets/DragonBodySymbol.h"

#include "frame/assets/CodeWords.h"

DragonBodySymbol DragonBodySymbol::Parse(std::string_view bol) {
  using namespace asset_codes;
  const std::string_view head = Token(bol, 0);
  DragonBodySymbol symbol;
  symbol.rarity = RarityWord(Slice(head, 0, 1));
  symbol.element = ElementWord(Slice(head, 1, 2));
  symbol.dragonClass = ClassWord(Slice(head, 3, 2));
  symbol.variant = std::string(Token(bol, 2));
  return symbol;
}
