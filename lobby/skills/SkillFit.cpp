#include "lobby/skills/SkillFit.h"

#include <boost/describe/enum_to_string.hpp>

namespace skill_fit {

std::string ElementName(Element element) {
  return boost::describe::enum_to_string(element, "");
}

bool ElementFits(const Skill& skill, Element element) {
  if (skill.DragonType == kAllElements) return true;
  // A value outside the enumeration has no name, and no skill's empty text matches it.
  const std::string name = ElementName(element);
  return !name.empty() && skill.DragonType == name;
}

bool ClassFits(const Skill& skill, DragonClass dragonClass) {
  return skill.DragonClass == dragonClass;
}

}  // namespace skill_fit
