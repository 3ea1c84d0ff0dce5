/*
 * Looks the skill up once, by its Name, in the dragon skill asset and fills the box from that
 * entry, leaving skillType and both buttons untouched.
 */
#include "lobby/skills/UI_SkillInfoPreview.h"

#include "backend/state/DragonManager.h"
#include "frame/ui/PanelAccess.h"

void UI_SkillInfoPreview::SetInfo(const Skill& skill) {
  const DragonSkillInfo* entry =
      DragonManager::Instance()->DragonSkillAssetReference().GetSkillByType(skill.Name);
  SetText(skillName, entry ? entry->SkillName : std::string());
  SetText(skillDescription, entry ? entry->Description : std::string());
  SetSprite(avatar, entry ? entry->SKillIcon : engine::Sprite{});
}
