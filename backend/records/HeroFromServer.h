#pragma once
// The "get_user_heros" reply. Codec: general JSON serializer; keys in declaration order.
// hero_type is the race as the server writes it ("Dark Elf" for DarkElf; see ParseHeroRace).
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

#include "backend/records/DragonFromServer.h"

struct HeroStatFromServer {  // general JSON serializer
  StatServer att;
  StatServer def;
  StatServer hp;
};
BOOST_DESCRIBE_STRUCT(HeroStatFromServer, (), (att, def, hp))

struct Abiliities {  // general JSON serializer
  std::string description;
};
BOOST_DESCRIBE_STRUCT(Abiliities, (), (description))

struct HeroFromServer {  // general JSON serializer
  std::string hero_name;
  int level = 0;
  std::string create_at;
  std::string status;
  std::string hero_type;
  HeroStatFromServer hero_basic_bonus_stat;
  std::vector<Abiliities> abilities;
  int exp = 0;
  int target_exp = 0;
  int achieved_exp = 0;
  int stamina = 0;
  std::string hero_nft_id;
};
BOOST_DESCRIBE_STRUCT(HeroFromServer, (),
                      (hero_name, level, create_at, status, hero_type, hero_basic_bonus_stat, abilities, exp,
                       target_exp, achieved_exp, stamina, hero_nft_id))
