#pragma once
// A skill of the "get_user_skills" reply (a bare list of these), and the entry of the
// "update_skills_for_dragons" request. Codec: general JSON serializer; keys in this order.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

struct SkillServer {  // general JSON serializer
  std::string ID;
  std::string Name;
  std::string SkillType;
  std::string BoSymbol;
  std::string Description;
  std::string DragonClass;
  std::string DragonType;
};
BOOST_DESCRIBE_STRUCT(SkillServer, (), (ID, Name, SkillType, BoSymbol, Description, DragonClass, DragonType))

struct DragonSkillUpdateServer {  // general JSON serializer
  std::string DragonID;
  std::vector<std::string> SkillID;
};
BOOST_DESCRIBE_STRUCT(DragonSkillUpdateServer, (), (DragonID, SkillID))
