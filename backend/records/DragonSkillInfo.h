#pragma once
// DragonSkillInfo: one authored entry of the skill asset reference (icon, texts and effect
// of a skill kind; the asset is frame/assets/DragonSkillAssetReference.h). Scene data, never
// serialised.
#include <string>

#include "backend/records/PlayerEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

struct DragonSkillInfo {
  SkillType skillType = SkillType::AttackDamage;
  std::string SkillName;
  engine::Sprite SKillIcon;
  std::string Description;
  engine::Ref<engine::GameObject> SkillFX;  // the effect template
};
