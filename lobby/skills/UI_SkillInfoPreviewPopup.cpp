/*
 * Copies an entry the caller has already found into the popup's widgets, with no lookup of its
 * own.
 */
#include "lobby/skills/UI_SkillInfoPreviewPopup.h"

#include "frame/ui/PanelAccess.h"

void UI_SkillInfoPreviewPopup::Install(const DragonSkillInfo& info) {
  SetText(skillNameText, info.SkillName);
  SetText(skillDescriptionText, info.Description);
  SetSprite(skillIcon, info.SKillIcon);
}
