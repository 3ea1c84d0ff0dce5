#pragma once
// MonsterInfo: a creep or boss of a campaign battle, made by the battle set-up.
// Client model, never serialised.
#include <memory>
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "backend/records/Skill.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

struct MonsterInfo {
  std::string ID;
  std::string BoSymbol;  // the creep symbol
  std::string Name;
  DragonClass MonsterClass = DragonClass::Tanker;
  Element MonsterElement = Element::Fire;
  int Level = 0;
  int Attack = 0;
  int HP = 0;
  int CurrentHP = 0;
  int DodgeRate = 0;
  int CritRate = 0;
  engine::Ref<engine::GameObject> Skeleton;
  engine::Sprite Avatar;
  engine::Sprite Icon;
  engine::Sprite ElementIcon;
  std::vector<std::shared_ptr<Skill>> Skills;
};
