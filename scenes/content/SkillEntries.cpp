/*
 * Builds the three skill entries on the first call and returns the same list afterwards.
 */
#include "scenes/content/SkillEntries.h"

namespace content {

const std::vector<DragonSkillInfo>& SkillEntries() {
  static const std::vector<DragonSkillInfo> entries = [] {
    // Fills a default-made record field by field, so members not set here keep their defaults. The
    // icon argument is a sprite name, and each icon is given the same 100 by 100 size.
    const auto entry = [](SkillType kind, const char* name, const char* icon, const char* description) {
      DragonSkillInfo info;
      info.skillType = kind;
      info.SkillName = name;
      info.SKillIcon = engine::Sprite{icon, {100, 100}};
      info.Description = description;
      return info;
    };
    return std::vector<DragonSkillInfo>{
        entry(SkillType::AttackDamage, "Flame Bite", "skill_flame_bite", "Deals fire damage to one enemy."),
        entry(SkillType::AttackDamage, "Tidal Crash", "skill_tidal_crash", "A wave that hits every enemy."),
        entry(SkillType::Buff, "Stone Skin", "skill_stone_skin", "Raises the defense of every ally."),
    };
  }();
  return entries;
}

}  // namespace content
