#pragma once
// How the dragon screens draw a dragon's three skill slots: every slot reset and locked, then
// the slots below the dragon's unlocked count opened, each showing the dragon's skill in it.
#include <vector>

#include "backend/records/DragonInfo.h"
#include "platform/engine/Ref.h"

class UI_SkillItemPreview;

// A dragon may claim more unlocked slots than the screen has or than its skill list holds:
// only the slots both have are opened, and a slot past the skill list shows no skill.
void DrawSkillSlots(const std::vector<engine::Ref<UI_SkillItemPreview>>& slots, const DragonInfo& dragon);
