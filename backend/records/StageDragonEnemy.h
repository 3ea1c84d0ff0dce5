#pragma once
// One enemy dragon of an arena opponent or arena stage. Codec: engine JSON utility, as part
// of those replies. The enumerations stay texts, read with case ignored where used.
#include <boost/describe/class.hpp>

#include <string>

struct StageDragonEnemy {  // engine JSON utility
  std::string DragonID;  // the unit id the battle reply names
  std::string BoSymbol;
  std::string Pos;
  float HP = 0;
  std::string DragonName;
  std::string DragonClass;    // a DragonClass name
  std::string DragonElement;  // an Element name
  std::string DragonRarity;   // a Rare name
};
BOOST_DESCRIBE_STRUCT(StageDragonEnemy, (),
                      (DragonID, BoSymbol, Pos, HP, DragonName, DragonClass, DragonElement, DragonRarity))
