#pragma once
// CreepSymbol: the words of a stage monster's look code, e.g. "FRTKCR01": element pair,
// class pair, then "CR" for an ordinary creep (any other pair, or none, marks a boss).
// Missing or unknown pieces read as "".
#include <string>
#include <string_view>

struct CreepSymbol {
  static CreepSymbol Parse(std::string_view bol);

  std::string element;     // from characters 0-1
  std::string creepClass;  // from characters 2-3
  bool isCreep = false;    // characters 4-5 are "CR"

  // FireCreepTanker for a creep, FireTankerBoss for a boss.
  std::string TemplateName() const;
  // FireCreepTanker for a creep, FireBossTanker for a boss: the avatar puts "Boss" between the words.
  std::string AvatarName() const;
};
