/*
 * Defines plain aggregates and gives each of them two mappings over the same fields:
 * Boost.Describe records the members for compile-time reflection, and the nlohmann macros generate
 * the conversion functions. A field added to a struct must be added to both lists, or one side
 * leaves it out and the two no longer do equal work. The macros stand in the namespace of the
 * types because both libraries find their mappings by argument-dependent lookup. Inner records
 * come before those that hold them, since a member needs a complete type.
 */
#pragma once
// Records shaped like the game's replies, mapped for our codecs and for nlohmann::json, and
// the three texts the benchmarks read: a battle reply of 200 turns, 200 dragons, 100 mails.
// Each list sits in a record, as the engine utility cannot read a bare array.
#include <boost/describe.hpp>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/json/FieldOptions.h"

namespace bench_json {

// Filled by position in MakeBattleReply, so the order of the fields is part of their meaning. The
// four strings could be swapped without a compile error.
struct SkillCast {
  std::string skill_id;
  std::string skill_name;
  std::string effect;
  std::string animation;
  int level = 0;
};
// Member names double as JSON keys, so renaming a field changes the text. The nlohmann macro reads
// each key with at(), which throws when the key is missing; the default values above do not stand
// in for it.
BOOST_DESCRIBE_STRUCT(SkillCast, (), (skill_id, skill_name, effect, animation, level))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SkillCast, skill_id, skill_name, effect, animation, level)

struct Victim {
  // Also filled by position: three ints, then two bools. Reordering fields of the same type would
  // silently move the values.
  int target_id = 0;
  int hp_lost = 0;
  int hp_remaining = 0;
  bool is_crit = false;
  bool is_dodge = false;
};
BOOST_DESCRIBE_STRUCT(Victim, (), (target_id, hp_lost, hp_remaining, is_crit, is_dodge))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Victim, target_id, hp_lost, hp_remaining, is_crit, is_dodge)

struct BattleTurn {
  // The scalars have defaults because MakeBattleReply creates a turn first and assigns its fields
  // one at a time.
  int turn = 0;
  int attacker = 0;
  std::vector<Victim> victims;
  bool crit = false;
  bool dodge = false;
  SkillCast skill;
  std::vector<int> speeds;
};
BOOST_DESCRIBE_STRUCT(BattleTurn, (), (turn, attacker, victims, crit, dodge, skill, speeds))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BattleTurn, turn, attacker, victims, crit, dodge, skill, speeds)

struct BattleReply {
  std::string battle_id;
  bool win = false;
  int exp_reward = 0;
  int gold_reward = 0;
  // Spelled unlike its neighbours, and that spelling is the key in the text.
  std::vector<BattleTurn> ListOfBattleTurn;
};
BOOST_DESCRIBE_STRUCT(BattleReply, (), (battle_id, win, exp_reward, gold_reward, ListOfBattleTurn))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BattleReply, battle_id, win, exp_reward, gold_reward, ListOfBattleTurn)

enum class Rarity { Common, Rare, Epic, Legendary };
// The nlohmann table maps each enumerator to its string and falls back to its first pair for a
// string it does not know, so an unknown rarity reads as Common instead of failing. The order of
// the pairs therefore matters.
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare, Epic, Legendary)
NLOHMANN_JSON_SERIALIZE_ENUM(Rarity, {{Rarity::Common, "Common"},
                                      {Rarity::Rare, "Rare"},
                                      {Rarity::Epic, "Epic"},
                                      {Rarity::Legendary, "Legendary"}})

enum class Element { Fire, Water, Earth, Wind, Light, Dark };
// An unknown element reads as Fire through nlohmann, the first pair of its table.
BOOST_DESCRIBE_ENUM(Element, Fire, Water, Earth, Wind, Light, Dark)
NLOHMANN_JSON_SERIALIZE_ENUM(Element, {{Element::Fire, "Fire"},
                                       {Element::Water, "Water"},
                                       {Element::Earth, "Earth"},
                                       {Element::Wind, "Wind"},
                                       {Element::Light, "Light"},
                                       {Element::Dark, "Dark"}})

enum class DragonClass { Warrior, Mage, Tank, Support };
// MakeDragons casts a number from 0 to 3 to this enum, so its enumerators must stay consecutive
// from zero.
BOOST_DESCRIBE_ENUM(DragonClass, Warrior, Mage, Tank, Support)
NLOHMANN_JSON_SERIALIZE_ENUM(DragonClass, {{DragonClass::Warrior, "Warrior"},
                                           {DragonClass::Mage, "Mage"},
                                           {DragonClass::Tank, "Tank"},
                                           {DragonClass::Support, "Support"}})

struct BodyPart {
  // Four ints filled by position in MakePart: the second draw, 1 to 30, is the level.
  int part_id = 0;
  int level = 0;
  int attack = 0;
  int defense = 0;
};
BOOST_DESCRIBE_STRUCT(BodyPart, (), (part_id, level, attack, defense))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BodyPart, part_id, level, attack, defense)

struct DragonSkill {
  std::string skill_id;
  std::string skill_name;
  int level = 0;
  int cooldown = 0;
};
BOOST_DESCRIBE_STRUCT(DragonSkill, (), (skill_id, skill_name, level, cooldown))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DragonSkill, skill_id, skill_name, level, cooldown)

struct Dragon {
  std::string user_dragon_id;
  std::string body_symbol;
  Rarity rarity = Rarity::Common;
  Element element = Element::Fire;
  DragonClass dragon_class = DragonClass::Warrior;
  // Six members of one type, each written as a nested object with its own four keys.
  BodyPart head, body, wings, tail, horn, eyes;
  int hp = 0, attack = 0, defense = 0, speed = 0, level = 0, exp = 0;
  DragonSkill skill_1, skill_2, skill_3;
};
// The field options that follow mark the three enums as written by name for our codecs, matching
// the strings of the nlohmann tables; without them the two mappings could disagree on the form of
// these fields.
BOOST_DESCRIBE_STRUCT(Dragon, (),
                      (user_dragon_id, body_symbol, rarity, element, dragon_class, head, body, wings, tail, horn, eyes,
                       hp, attack, defense, speed, level, exp, skill_1, skill_2, skill_3))
QV_JSON_FIELDS(Dragon, QV_JSON_ENUM_BY_NAME(rarity), QV_JSON_ENUM_BY_NAME(element), QV_JSON_ENUM_BY_NAME(dragon_class))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Dragon, user_dragon_id, body_symbol, rarity, element, dragon_class, head, body, wings,
                                   tail, horn, eyes, hp, attack, defense, speed, level, exp, skill_1, skill_2, skill_3)

struct DragonList {
  std::vector<Dragon> Items;
};
BOOST_DESCRIBE_STRUCT(DragonList, (), (Items))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DragonList, Items)

struct Reward {
  std::string item_id;
  std::string item_type;
  int quantity = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (item_id, item_type, quantity))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, item_id, item_type, quantity)

struct Mail {
  std::string id;
  std::string title;
  std::string content;
  // May be empty; nlohmann then writes an empty array, and the key is still present.
  std::vector<Reward> rewards;
  bool is_read = false;
  bool is_claimed = false;
  bool is_system = false;
  // Times are kept as text, so the codecs copy strings here and parse no dates.
  std::string created_at;
  std::string expired_at;
};
BOOST_DESCRIBE_STRUCT(Mail, (), (id, title, content, rewards, is_read, is_claimed, is_system, created_at, expired_at))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mail, id, title, content, rewards, is_read, is_claimed, is_system, created_at,
                                   expired_at)

struct MailList {
  std::vector<Mail> Items;
};
BOOST_DESCRIBE_STRUCT(MailList, (), (Items))
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(MailList, Items)

BattleReply MakeBattleReply();
// Each call builds a new record and returns it by value, so a caller may change its own copy
// freely.
DragonList MakeDragons();
MailList MakeMails();

}  // namespace bench_json
