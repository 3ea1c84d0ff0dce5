#pragma once
// Whether a skill suits a dragon: its class exactly the dragon's, and its element text exactly
// the dragon's element name ("Fire", "Earth", "Thunder", "Water", "Wood") or "All". The texts
// are compared as written: "fire" suits no dragon.
#include <string>
#include <string_view>

#include "backend/records/PlayerEnums.h"
#include "backend/records/Skill.h"

namespace skill_fit {

inline constexpr std::string_view kAllElements = "All";

// The element's member name, the text a skill's DragonType names it by.
std::string ElementName(Element element);

bool ElementFits(const Skill& skill, Element element);
bool ClassFits(const Skill& skill, DragonClass dragonClass);
inline bool Fits(const Skill& skill, DragonClass dragonClass, Element element) {
  return ElementFits(skill, element) && ClassFits(skill, dragonClass);
}

}  // namespace skill_fit
