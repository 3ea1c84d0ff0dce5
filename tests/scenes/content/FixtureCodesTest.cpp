// Every look code the dev server's fixtures send resolves, through the catalogue, to the shipped
// template of its own name (never to a fallback), and the record it sits in describes the unit the
// code shows. The fixtures are read when the test runs, so a code added to them is covered at once.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "platform/json/EnumExtension.h"
#include "frame/assets/CodeWords.h"
#include "frame/assets/CreepSymbol.h"
#include "frame/assets/DragonBodySymbol.h"
#include "frame/assets/LoadCreep.h"
#include "frame/assets/LoadDragon.h"
#include "frame/assets/LoadSkill.h"
#include "frame/assets/NameMatching.h"
#include "frame/assets/SkillSymbol.h"
#include "frame/assets/TemplateLookup.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/GameObject.h"
#include "tests/scenes/content/ShippedContent.h"

namespace {
using content_testing::ShippedContent;

// What the record beside a dragon or monster code says of the unit; absent fields stay empty.
struct DeclaredLook {
  std::string code, where;
  std::string element, unitClass, rarity;
  std::optional<bool> isBoss;
};

// The look codes of the fixtures, by the record they sit in, each with where it was found.
struct FixtureCodes {
  std::map<std::string, std::string> dragons, creeps, skills;
  std::vector<DeclaredLook> declared;
};

bool IsLookCodeKey(std::string_view key) {
  const std::string lower = asset_names::ToLower(key);
  return lower == "bosymbol" || lower == "bo_symbol" || lower == "dragon_bo_symbol";
}

// A dragon body symbol: three tokens, rarity, element and class in the first.
bool LooksLikeDragonCode(const std::string& code) {
  return asset_codes::Tokens(code).size() == 3 && asset_codes::Token(code, 0).size() >= 5;
}

// The first text among the keys the replies name that field by.
std::string TextOf(const boost::json::object& object, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (const auto* member = object.if_contains(key); member && member->is_string()) {
      return std::string(member->get_string());
    }
  }
  return {};
}

void CollectDeclared(const boost::json::object& object, const std::string& code, const std::string& where,
                     FixtureCodes& codes) {
  DeclaredLook look{code,
                    where,
                    TextOf(object, {"dragon_type", "DragonElement", "type"}),
                    TextOf(object, {"dragon_class", "DragonClass", "class"}),
                    TextOf(object, {"rarity", "DragonRarity"}),
                    std::nullopt};
  if (const auto* boss = object.if_contains("isBoss"); boss && boss->is_bool())
    look.isBoss = boss->get_bool();
  if (!look.element.empty() || !look.unitClass.empty() || !look.rarity.empty() || look.isBoss) {
    codes.declared.push_back(std::move(look));
  }
}

void Collect(const boost::json::value& value, const std::string& where, FixtureCodes& codes) {
  if (const auto* object = value.if_object()) {
    for (const auto& [key, member] : *object) {
      const std::string path = where + "." + std::string(key);
      if (member.is_string() && IsLookCodeKey(key)) {
        const std::string code(member.get_string());
        if (code.empty()) continue;  // a turn without a skill
        const bool inSkill = asset_names::ContainsIgnoringCase(path, "skill");
        auto& kind = LooksLikeDragonCode(code) ? codes.dragons : (inSkill ? codes.skills : codes.creeps);
        kind.emplace(code, path);
        if (&kind != &codes.skills) CollectDeclared(*object, code, path, codes);
      } else if (member.is_string()) {
        // Some replies carry JSON inside a text.
        const boost::json::string& text = member.get_string();
        if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
          boost::system::error_code error;
          const boost::json::value inner = boost::json::parse(text, error);
          if (!error) Collect(inner, path, codes);
        }
      } else {
        Collect(member, path, codes);
      }
    }
  } else if (const auto* array = value.if_array()) {
    for (const auto& element : *array) Collect(element, where + "[]", codes);
  }
}

FixtureCodes ReadFixtureCodes() {
  FixtureCodes codes;
  for (const auto& entry : std::filesystem::directory_iterator(QV_DEVSERVER_FIXTURES)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(text, error);
    // The dev server could not answer from a fixture that is not JSON either.
    if (error) {
      ADD_FAILURE() << entry.path().filename() << " is not JSON: " << error.message();
      continue;
    }
    Collect(parsed, entry.path().filename().string(), codes);
  }
  return codes;
}

// A class as the records name it, a DragonClass member ("SP") or a class word ("Support"), is
// the class word of a code.
bool SameClass(const std::string& declared, const std::string& word) {
  return declared == word || asset_codes::ClassWord(declared) == word;
}

template <class Enum>
bool ParsesAs(const std::string& text) {
  try {
    static_cast<void>(EnumExtension::ParseEnum<Enum>(text));
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

std::string Listed(const std::map<std::string, std::string>& codes) {
  std::ostringstream out;
  for (const auto& [code, where] : codes) out << " " << code << " (" << where << ")";
  return out.str();
}

TEST(FixtureCodes, TheFixturesNameDragonsCreepsAndSkills) {
  const FixtureCodes codes = ReadFixtureCodes();
  EXPECT_FALSE(codes.dragons.empty());
  EXPECT_FALSE(codes.creeps.empty());
  EXPECT_FALSE(codes.skills.empty());
  EXPECT_FALSE(codes.declared.empty());
}

// The records read these texts as their enumerations, and a screen showing the record next to the
// rig of its code would contradict itself if they named another unit.
TEST(FixtureCodes, EveryRecordDescribesTheUnitItsCodeShows) {
  const FixtureCodes codes = ReadFixtureCodes();
  for (const DeclaredLook& look : codes.declared) {
    SCOPED_TRACE(look.code + " in " + look.where);
    EXPECT_TRUE(look.element.empty() || ParsesAs<Element>(look.element)) << look.element;
    EXPECT_TRUE(look.unitClass.empty() || ParsesAs<DragonClass>(look.unitClass)) << look.unitClass;
    EXPECT_TRUE(look.rarity.empty() || ParsesAs<Rare>(look.rarity)) << look.rarity;
    std::string element, unitClass, rarity;
    if (codes.dragons.contains(look.code)) {
      const DragonBodySymbol symbol = DragonBodySymbol::Parse(look.code);
      element = symbol.element;
      unitClass = symbol.dragonClass;
      rarity = symbol.rarity;
    } else {
      const CreepSymbol symbol = CreepSymbol::Parse(look.code);
      element = symbol.element;
      unitClass = symbol.creepClass;
      EXPECT_EQ(look.isBoss.value_or(!symbol.isCreep), !symbol.isCreep)
          << "characters 4-5 mark a creep with CR";
    }
    EXPECT_TRUE(look.element.empty() || look.element == element) << look.element << " beside " << element;
    EXPECT_TRUE(look.unitClass.empty() || SameClass(look.unitClass, unitClass))
        << look.unitClass << " beside " << unitClass;
    EXPECT_TRUE(look.rarity.empty() || look.rarity == rarity) << look.rarity << " beside " << rarity;
  }
}

TEST_F(ShippedContent, EveryFixtureDragonResolvesToTheTemplateOfItsExactName) {
  const FixtureCodes codes = ReadFixtureCodes();
  LoadedTemplates();
  for (const auto& [code, where] : codes.dragons) {
    SCOPED_TRACE(code + " in " + where);
    const DragonBodySymbol symbol = DragonBodySymbol::Parse(code);
    EXPECT_FALSE(symbol.rarity.empty() || symbol.element.empty() || symbol.dragonClass.empty())
        << "the code's letters are outside the word tables";
    const std::string player = NextId();
    LoadDragon::Instance()->GenDragonBasedOnBolSymbol(code, 0, player);
    engine::GameObject* rig = LoadDragon::Instance()->GetDragonBasedOnID(player);
    ASSERT_NE(rig, nullptr) << "no template named " << symbol.TemplateName();
    EXPECT_EQ(rig->name(), symbol.TemplateName());

    const std::string enemy = NextId();
    LoadDragon::Instance()->GenDragonEnemyBasedOnBolSymbol(code, 0, enemy);
    EXPECT_NE(LoadDragon::Instance()->GetDragonBasedOnID(enemy), nullptr);
    EXPECT_NE(template_lookup::LastContaining(LoadManager::Instance()->ListDragon, symbol.TemplateName()),
              nullptr);
  }
}

// The catalogue gives a creep or skill code outside the formats a rig or an effect all the same (it
// falls back by position or by kind), so only the template's name shows that the code was read.
TEST_F(ShippedContent, EveryFixtureCreepResolvesToACreepTemplate) {
  const FixtureCodes codes = ReadFixtureCodes();
  LoadedTemplates();
  std::map<std::string, std::string> outsideTheFormat;
  for (const auto& [code, where] : codes.creeps) {
    SCOPED_TRACE(code + " in " + where);
    const CreepSymbol symbol = CreepSymbol::Parse(code);
    const std::string id = NextId();
    LoadCreep::Instance()->GenCreepBasedOnBolSymbol(code, 0, id);
    ASSERT_NE(LoadCreep::Instance()->GetCreepBasedOnBoSymbol(id), nullptr);
    if (symbol.element.empty() || symbol.creepClass.empty()) {
      outsideTheFormat.emplace(code, where);
      continue;
    }
    engine::GameObject* named =
        template_lookup::FirstContaining(LoadManager::Instance()->ListCreep, symbol.TemplateName());
    ASSERT_NE(named, nullptr) << "no template contains " << symbol.TemplateName();
    EXPECT_EQ(named->name(), symbol.TemplateName());
  }
  EXPECT_TRUE(outsideTheFormat.empty())
      << "creep codes without an element and a class in characters 0-3:" << Listed(outsideTheFormat);
}

TEST_F(ShippedContent, EveryFixtureSkillResolvesToASkillEffect) {
  const FixtureCodes codes = ReadFixtureCodes();
  LoadedTemplates();
  engine::GameObject* unit = engine::GameObject::Create("Unit");
  std::map<std::string, std::string> unnamed;
  for (const auto& [code, where] : codes.skills) {
    SCOPED_TRACE(code + " in " + where);
    for (SkillType kind : {SkillType::Buff, SkillType::AttackDamage}) {
      const std::string id = NextId();
      LoadSkill::Instance()->GenSkillBasedOnBoSymbol(code, kind, unit, id);
      ASSERT_NE(LoadSkill::Instance()->GetSkillByTargetID(id), nullptr);
    }
    // A name that is just "Dragon" or "Demon" matches any effect and names no skill; a name that
    // is only part of an effect's name ("DragonMagic") picks whichever effect contains it.
    const std::string name = skill_symbol::SkillName(code);
    const engine::GameObject* effect =
        template_lookup::LastContaining(LoadManager::Instance()->ListSkill, name);
    if (asset_codes::Tokens(code).size() < 3 || effect == nullptr || effect->name() != name) {
      unnamed.emplace(code, where);
    }
  }
  EXPECT_TRUE(unnamed.empty()) << "skill codes naming no effect of their own:" << Listed(unnamed);
}

}  // namespace
