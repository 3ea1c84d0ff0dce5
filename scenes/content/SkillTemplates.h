#pragma once
// The skill-effect bundle: one effect template per skill, named after the skill name its symbol
// gives (DragonMegaImpact for "dr_FR_Mega_Impact"). Each effect has a back half and a front half
// (and some a second front skeleton); a half carries its cast and hit clips ("Spell_B", "Hit_B",
// "Spell_F", "Hit_F", "Spell_F_02") only where the effect has that stage, so effects cast from
// the back, from the front, or not at all.
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"

namespace engine {
class GameObject;
}

namespace content {

// Clip lengths in seconds; 0 leaves the clip out.
struct SkillClipSet {
  float spellB = 0, hitB = 0;
  float spellF = 0, hitF = 0;
  bool secondFront = false;  // the front half has a second skeleton...
  float spellF02 = 0;        // ...with this clip, or none
};

struct SkillLook {
  std::string symbol;  // a skill symbol of the skill, e.g. "dr_FR_Mega_Impact"
  SkillType kind;
  Element element;
  DragonClass dragonClass;
  SkillClipSet clips;

  std::string TemplateName() const;  // the symbol's skill name
};

// In download order: the first is a buff and the third an attack, the effects the catalogue
// falls back to for a skill it has no effect of.
const std::vector<SkillLook>& SkillLooks();

// Root (SkillManager) with "Back" (SkillAnimManagerPart1) and "Front" (SkillAnimManagerPart2),
// each over its skeleton object and renderer; made as a template.
engine::GameObject* BuildSkillTemplate(const SkillLook& look);

}  // namespace content
