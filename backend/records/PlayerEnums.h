#pragma once
// The enumerations the player model shares with every screen; the server sends their
// members by name as text. ParseEnum (case ignored) reads them, except the race, whose
// member DarkElf travels as "Dark Elf".
#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

#include "platform/json/EnumWireNames.h"

enum class Rare { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4, Mythical = 5 };
BOOST_DESCRIBE_ENUM(Rare, Common, Uncommon, Rare, Epic, Legendary, Mythical)

enum class Element { Fire = 0, Earth = 1, Thunder = 2, Water = 3, Wood = 4 };
BOOST_DESCRIBE_ENUM(Element, Fire, Earth, Thunder, Water, Wood)

enum class DragonClass { Tanker = 0, SP = 1, Warrior = 2, Ranger = 3, Mage = 4 };
BOOST_DESCRIBE_ENUM(DragonClass, Tanker, SP, Warrior, Ranger, Mage)

// A skill's kind stays text on the records; these are the names it is compared with.
enum class SkillType { AttackDamage = 0, Buff = 1, AttackDebuff = 2 };
BOOST_DESCRIBE_ENUM(SkillType, AttackDamage, Buff, AttackDebuff)

enum class HeroRace { Human = 0, Elf = 1, DarkElf = 2, Orc = 3 };
BOOST_DESCRIBE_ENUM(HeroRace, Human, Elf, DarkElf, Orc)
QV_JSON_ENUM_WIRE_NAMES(HeroRace, {HeroRace::DarkElf, "Dark Elf"})

// "Dark Elf" exactly, or a member name with case ignored; anything else throws
// std::invalid_argument (as ParseEnum does).
HeroRace ParseHeroRace(std::string_view text);
// The server's text of a race ("Dark Elf" for DarkElf).
std::string HeroRaceText(HeroRace race);
