#include "frame/assets/DragonSkillAssetReference.h"

const DragonSkillInfo* DragonSkillAssetReference::GetSkillByType(std::string_view skillName) const {
  for (const DragonSkillInfo& entry : list) {
    if (entry.SkillName == skillName) return &entry;
  }
  return nullptr;
}
