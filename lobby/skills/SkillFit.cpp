#include "lobby/skills/SkillFit.h"

#include <boost/describe/enum_to_string.hpp>

namespace skill_fit {

std::string ElementName(Element element) {
  return boost::describe::enum_to_string(element, "");
}

bool ElementFits(const Skill& skill, Element element) {
  return skill.DragonType == kAllElements || skill.DragonType == ElementName(element);
}

bool ClassFits(const Skill& skill, DragonClass dragonClass) {
  return skill.DragonClass == dragonClass;
}

}  // namespace skill_fit
