#include "frame/assets/CreepSymbol.h"

#include "frame/assets/CodeWords.h"

CreepSymbol CreepSymbol::Parse(std::string_view bol) {
  using namespace asset_codes;
  CreepSymbol symbol;
  symbol.element = ElementWord(Slice(bol, 0, 2));
  symbol.creepClass = ClassWord(Slice(bol, 2, 2));
  symbol.isCreep = Slice(bol, 4, 2) == "CR";
  return symbol;
}

std::string CreepSymbol::TemplateName() const {
  return isCreep ? element + "Creep" + creepClass : element + creepClass + "Boss";
}

std::string CreepSymbol::AvatarName() const {
  return isCreep ? element + "Creep" + creepClass : element + "Boss" + creepClass;
}
