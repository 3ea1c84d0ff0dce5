#pragma once
// DragonInfo: one dragon as the screens and the battle replay see it (the player's, an arena
// opponent's or a campaign enemy's). Client model, never serialised. The player's dragons'
// skill slots are the very Skill records of DragonManager's catalogue.
#include <memory>
#include <string>
#include <vector>

#include "backend/records/DragonFromServer.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/RarityBodyPart.h"
#include "backend/records/Skill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

struct DragonInfo {
  std::string ID;
  std::string BoSymbol;  // the dragon body symbol
  std::string Name;
  Rare DragonRare = Rare::Common;
  Element DragonElement = Element::Fire;
  ::DragonClass DragonClass = ::DragonClass::Tanker;
  RarityBodyPartAttack BodyPartAttack;
  RarityBodyPartDefense BodyPartDefense;
  RarityBodyPartHP BodyPartHP;
  RarityBodyPartSpeed BodyPartSpeed;
  RarityBodyPartDodge BodyPartDodge;
  RarityBodyPartCrit BodyPartCrit;
  AbilityStatServer ability_stat;  // six empty stats from the start
  float HP = 0;
  float attack = 0;
  float defense = 0;
  float speed = 0;
  float crit = 0;
  float dodge = 0;
  int skillSlot = 0;
  int attackBonus = 0;  // already added into attack
  std::vector<std::shared_ptr<Skill>> Skills;
  engine::Sprite ElementIcon;
  engine::Ref<engine::GameObject> Skeleton;
  engine::Sprite Avatar;
  float CurrentHP = 0;
};
