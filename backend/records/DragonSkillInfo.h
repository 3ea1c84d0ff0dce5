#pragma once
// DragonSkillInfo: one authored entry of the skill asset reference (icon, texts and effect
// of a skill kind). Scene data, never serialised.
#include <string>
#include <vector>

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

// The authored skill asset: the entries the skill previews and items look skills up in.
struct DragonSkillAssetReference {
  std::vector<DragonSkillInfo> list;
};
