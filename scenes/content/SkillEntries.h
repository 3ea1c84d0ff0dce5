#pragma once
// The authored skill entries of the home scene (DragonManager's skill asset): the name,
// description and icon the skill screens show for each skill name the server sends.
#include <vector>

#include "backend/records/DragonSkillInfo.h"

namespace content {

const std::vector<DragonSkillInfo>& SkillEntries();

}  // namespace content
