// Every look code the dev server's fixtures send resolves, through the catalogue, to a shipped
// template. The fixtures are read when the test runs, so a code added to them is covered at once.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// The look codes of the fixtures, by the record they sit in, each with where it was found.
struct FixtureCodes {
  std::map<std::string, std::string> dragons, creeps, skills;
};

bool IsLookCodeKey(std::string_view key) {
  const std::string lower = asset_names::ToLower(key);
  return lower == "bosymbol" || lower == "bo_symbol" || lower == "dragon_bo_symbol";
}

// A dragon body symbol: three tokens, rarity, element and class in the first.
bool LooksLikeDragonCode(const std::string& code) {
  return asset_codes::Tokens(code).size() == 3 && asset_codes::Token(code, 0).size() >= 5;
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

// Creep and skill codes whose words are outside the code formats still get a rig or an effect
// (the catalogue falls back by position or by kind); they are listed as a property of the test
// so that a fixture that needs fixing shows.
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
  RecordProperty("creep_codes_outside_the_format", Listed(outsideTheFormat));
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
    // A name that is just "Dragon" or "Demon" matches any effect and names no skill.
    const std::string name = skill_symbol::SkillName(code);
    if (asset_codes::Tokens(code).size() < 3 ||
        template_lookup::LastContaining(LoadManager::Instance()->ListSkill, name) == nullptr) {
      unnamed.emplace(code, where);
    }
  }
  RecordProperty("skill_codes_naming_no_effect", Listed(unnamed));
}

}  // namespace
