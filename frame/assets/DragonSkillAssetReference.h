#pragma once
// DragonSkillAssetReference: the authored skill asset (scene data, not a component). Skill
// previews and items find a skill's icon and texts in it by the skill's name.
#include <string_view>
#include <vector>

#include "backend/records/DragonSkillInfo.h"

struct DragonSkillAssetReference {
  std::vector<DragonSkillInfo> list;

  // The first entry whose SkillName equals skillName exactly (case-sensitive); nullptr when none.
  const DragonSkillInfo* GetSkillByType(std::string_view skillName) const;
};
