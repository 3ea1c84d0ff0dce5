#pragma once
// The "start_battle" reply: the outcome and the turns, in play order, of a battle the
// server computed. Codec: engine JSON utility, so keys match their fields exactly, letter
// case included, and a null list or record reads as an empty one.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

#include "backend/records/Skill.h"

// The kinds of unit AttackerID.Type names; nothing reads them.
enum class Type { Dragon = 0, Demon = 1 };
BOOST_DESCRIBE_ENUM(Type, Dragon, Demon)

struct AttackerID {  // engine JSON utility
  std::string ID;  // a player dragon, a stage monster or an arena enemy dragon
  std::string Type;
};
BOOST_DESCRIBE_STRUCT(AttackerID, (), (ID, Type))

struct Victims {  // engine JSON utility
  std::string ID;
  std::string Type;
  float HPLost = 0;
  float HPRemain = 0;
  float SpeedReduce = 0;
  float DefenseReduce = 0;
  float AttackReduce = 0;
  float DodgeReduce = 0;
  float CritReduce = 0;
  float AmountTurnUnableToMove = 0;
  bool IsSufferCritDamage = false;
  bool IsDodge = false;
};
BOOST_DESCRIBE_STRUCT(Victims, (),
                      (ID, Type, HPLost, HPRemain, SpeedReduce, DefenseReduce, AttackReduce, DodgeReduce, CritReduce,
                       AmountTurnUnableToMove, IsSufferCritDamage, IsDodge))

struct Alliances {  // engine JSON utility
  std::string ID;
  std::string Type;
  float HPBonus = 0;
  float HPRemain = 0;
  float SpeedBonus = 0;
  float DefenseBonus = 0;
  float AttackBonus = 0;
  float DodgeBonus = 0;
  float CritBonus = 0;
};
BOOST_DESCRIBE_STRUCT(Alliances, (),
                      (ID, Type, HPBonus, HPRemain, SpeedBonus, DefenseBonus, AttackBonus, DodgeBonus, CritBonus))

struct BattleSpeed {  // engine JSON utility
  std::string ID;
  std::string BoSymbol;
  float Value = 0;  // place on the turn-order bar; the largest of a turn is its full length
};
BOOST_DESCRIBE_STRUCT(BattleSpeed, (), (ID, BoSymbol, Value))

struct BattleTurn {  // engine JSON utility
  ::AttackerID AttackerID;
  std::vector<::Victims> Victims;  // the first is the primary target
  std::vector<::Alliances> Alliances;
  ::Skill Skill;  // an empty ID is a plain attack
  std::vector<::BattleSpeed> BattleSpeed;
};
BOOST_DESCRIBE_STRUCT(BattleTurn, (), (AttackerID, Victims, Alliances, Skill, BattleSpeed))

struct ResultBattle {  // engine JSON utility
  bool IsWin = false;
  int Stars = 0;
  int DragonDeadAmount = 0;
  std::string EXPReward;
  std::string DrawTokenReward;
  std::string VyreTokenReward;
};
BOOST_DESCRIBE_STRUCT(ResultBattle, (), (IsWin, Stars, DragonDeadAmount, EXPReward, DrawTokenReward, VyreTokenReward))

struct Battle {  // engine JSON utility
  ResultBattle Result;
  std::vector<BattleTurn> ListOfBattleTurn;  // the replay removes each turn once played
};
BOOST_DESCRIBE_STRUCT(Battle, (), (Result, ListOfBattleTurn))
