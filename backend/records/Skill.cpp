/*
 * Turns a used skill record back into an empty slot.
 */
#include "backend/records/Skill.h"

void Skill::Reset() {
  ID.clear();
  Name.clear();
  description.clear();
  BoSymbol.clear();
  SkillType.clear();
  DragonType.clear();
}
