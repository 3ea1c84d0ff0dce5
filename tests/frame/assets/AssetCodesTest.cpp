/*
 * Checks how asset codes turn into the names of templates, avatars and skills. The lowest layer
 * maps short codes to words and cuts codes by position (Slice) or by underscore (Token). The
 * dragon, creep and skill symbols join those words into names. Throughout, a part that is unknown
 * or lacking becomes an empty string and simply drops out of the name, so no input here is an
 * error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/assets/CodeWords.h"
#include "frame/assets/CreepSymbol.h"
#include "frame/assets/DragonBodySymbol.h"
#include "frame/assets/NameMatching.h"
#include "frame/assets/SkillSymbol.h"
#include "tests/support/CaseNames.h"

namespace {

// One row of an expected table: the code as it stands in a symbol and the word it adds to a name.
struct Word {
  std::string code;
  std::string word;
};

const std::vector<Word> kRarities = {{"C", "Common"}, {"U", "Uncommon"},  {"R", "Rare"},
                                     {"E", "Epic"},   {"L", "Legendary"}, {"M", "Mythical"}};
// Dragons and creeps share the element and class tables, while rarity occurs only in dragon codes.
const std::vector<Word> kElements = {
    {"ET", "Earth"}, {"FR", "Fire"}, {"TD", "Thunder"}, {"WD", "Wood"}, {"WT", "Water"}};
const std::vector<Word> kClasses = {
    {"TK", "Tanker"}, {"SP", "Support"}, {"RG", "Ranger"}, {"WR", "Warrior"}, {"MG", "Mage"}};

TEST(AssetCodeWords, EveryRowOfTheTablesGivesItsWord) {
  for (const auto& [code, word] : kRarities) EXPECT_EQ(asset_codes::RarityWord(code), word) << code;
  for (const auto& [code, word] : kElements) EXPECT_EQ(asset_codes::ElementWord(code), word) << code;
  for (const auto& [code, word] : kClasses) EXPECT_EQ(asset_codes::ClassWord(code), word) << code;
}

TEST(AssetCodeWords, CodesNoRowNamesGiveTheEmptyWord) {
  // Exact and case-sensitive: lower case, padding, partial and swapped codes are unknown.
  for (const std::string code : {"", "c", "X", "CC", " C"})
    EXPECT_EQ(asset_codes::RarityWord(code), "") << code;
  // "RF" is a swapped pair and "TK" is a class code, so a code valid in one table must not be
  // found in another.
  for (const std::string code : {"", "fr", "F", "FRX", "RF", "TK"}) {
    EXPECT_EQ(asset_codes::ElementWord(code), "") << code;
  }
  // "SU" begins the word Support, but the code is "SP": codes are looked up, not matched against
  // the words.
  for (const std::string code : {"", "tk", "T", "TKX", "FR", "SU"})
    EXPECT_EQ(asset_codes::ClassWord(code), "") << code;
}

TEST(AssetCodeWords, SlicesAndTokensBeyondTheCodeAreEmpty) {
  EXPECT_EQ(asset_codes::Slice("CFRTK", 3, 2), "TK");
  // Starting at 3, "CFRT" has only one character left of the two asked for, so the result is empty
  // and not "T".
  EXPECT_EQ(asset_codes::Slice("CFRT", 3, 2), "") << "a partial slice is no slice";
  EXPECT_EQ(asset_codes::Slice("CF", 3, 2), "");
  EXPECT_EQ(asset_codes::Slice("", 0, 1), "");
  EXPECT_EQ(asset_codes::Token("a_b_c", 2), "c");
  // A token past the end and an empty piece both give the empty string, so callers can't tell them
  // apart.
  EXPECT_EQ(asset_codes::Token("a_b", 2), "");
  EXPECT_EQ(asset_codes::Token("a__c", 1), "") << "empty pieces keep their place";
  EXPECT_EQ(asset_codes::Token("a__c", 2), "c");
}

TEST(DragonBodySymbolNames, EveryRarityElementAndClassMakesItsNames) {
  for (const auto& rarity : kRarities) {
    for (const auto& element : kElements) {
      for (const auto& dragonClass : kClasses) {
        // One rarity letter, two for the element and two for the class, then the tokens. "C" +
        // "FR" + "TK" + "DR_CCCCCC_1" gives the template FireDragonTanker1 and the avatar
        // CommonFireDragonTanker: token 2 ends only the template name, and rarity starts only the
        // avatar name.
        const std::string bol = rarity.code + element.code + dragonClass.code + "DR_CCCCCC_1";
        const DragonBodySymbol symbol = DragonBodySymbol::Parse(bol);
        EXPECT_EQ(symbol.TemplateName(), element.word + "Dragon" + dragonClass.word + "1") << bol;
        EXPECT_EQ(symbol.AvatarName(), rarity.word + element.word + "Dragon" + dragonClass.word) << bol;
      }
    }
  }
}

// A dragon code with the two names expected from it.
struct DragonCase {
  std::string bol;
  std::string templateName;
  std::string avatarName;
};
QV_PRINT_CASE(DragonCase, ::testing::PrintToString(c.bol))

class DragonBodySymbolCases : public ::testing::TestWithParam<DragonCase> {};

TEST_P(DragonBodySymbolCases, BuildsTheNamesWithoutWhatTheCodeLacks) {
  const DragonBodySymbol symbol = DragonBodySymbol::Parse(GetParam().bol);
  EXPECT_EQ(symbol.TemplateName(), GetParam().templateName);
  EXPECT_EQ(symbol.AvatarName(), GetParam().avatarName);
}

// Each bad part costs only its own word. "XFRTKDR_CCCCCC_1" loses the rarity in the avatar name
// and keeps the rest, and the empty code still gives "Dragon". The suffix is copied as text, so
// "01" keeps its zero, and tokens after it are ignored.
INSTANTIATE_TEST_SUITE_P(
    Codes, DragonBodySymbolCases,
    ::testing::Values(DragonCase{"CWDWRDR_CCCCCCC_01", "WoodDragonWarrior01", "CommonWoodDragonWarrior"},
                      DragonCase{"MTDMGDR_LLLLLL_7_extra", "ThunderDragonMage7", "MythicalThunderDragonMage"},
                      DragonCase{"CFRTK", "FireDragonTanker", "CommonFireDragonTanker"},  // no tokens 1 and 2
                      DragonCase{"CFRT_CCCCCC_1", "FireDragon1", "CommonFireDragon"},  // class pair cut short
                      DragonCase{"CF", "Dragon", "CommonDragon"}, DragonCase{"", "Dragon", "Dragon"},
                      DragonCase{"XFRTKDR_CCCCCC_1", "FireDragonTanker1",
                                 "FireDragonTanker"},                       // unknown rarity
                      DragonCase{"cfrtkdr_cccccc_1", "Dragon1", "Dragon"},  // lower case
                      DragonCase{"CFRXXDR_CCCCCC_1", "FireDragon1", "CommonFireDragon"}),
    testing_support::CaseNameFrom<&DragonCase::bol>());

struct CreepCase {
  std::string bol;
  std::string templateName;
  std::string avatarName;
};
QV_PRINT_CASE(CreepCase, ::testing::PrintToString(c.bol))

class CreepSymbolCases : public ::testing::TestWithParam<CreepCase> {};

TEST_P(CreepSymbolCases, CreepsAndBossesGetTheirNames) {
  const CreepSymbol symbol = CreepSymbol::Parse(GetParam().bol);
  EXPECT_EQ(symbol.TemplateName(), GetParam().templateName);
  EXPECT_EQ(symbol.AvatarName(), GetParam().avatarName);
}

// The pair after element and class decides the kind: exactly "CR" makes a creep, and anything
// else, including "cr", a lone "C" or nothing, makes a boss. Creeps have one name for both uses.
// Bosses swap the last two words, so "ETRGBS01" has the template EarthRangerBoss but the avatar
// EarthBossRanger.
INSTANTIATE_TEST_SUITE_P(Codes, CreepSymbolCases,
                         ::testing::Values(CreepCase{"FRTKCR01", "FireCreepTanker", "FireCreepTanker"},
                                           CreepCase{"WTMGCR", "WaterCreepMage", "WaterCreepMage"},
                                           CreepCase{"ETRGBS01", "EarthRangerBoss", "EarthBossRanger"},
                                           CreepCase{"WDSPcr", "WoodSupportBoss", "WoodBossSupport"},
                                           CreepCase{"TDWRC", "ThunderWarriorBoss", "ThunderBossWarrior"},
                                           CreepCase{"FR", "FireBoss", "FireBoss"},
                                           CreepCase{"", "Boss", "Boss"},
                                           CreepCase{"XXTKCR", "CreepTanker", "CreepTanker"}),
                         testing_support::CaseNameFrom<&CreepCase::bol>());

TEST(CreepSymbolNames, EveryElementAndClassMakesItsNames) {
  for (const auto& element : kElements) {
    for (const auto& creepClass : kClasses) {
      const auto creep = CreepSymbol::Parse(element.code + creepClass.code + "CR01");
      EXPECT_EQ(creep.TemplateName(), element.word + "Creep" + creepClass.word);
      // The same element and class with "BS" in place of "CR" must switch to the boss word order.
      const auto boss = CreepSymbol::Parse(element.code + creepClass.code + "BS01");
      EXPECT_EQ(boss.TemplateName(), element.word + creepClass.word + "Boss");
      EXPECT_EQ(boss.AvatarName(), element.word + "Boss" + creepClass.word);
    }
  }
}

// Token 0 picks the prefix, token 1 is skipped, and tokens 2 and 3 are joined without a separator.
// In "de_x_Fire_Ball_Big_More", "Big" is the fifth token, so the name ends at Ball.
TEST(SkillSymbolNames, DemonOrDragonFollowedByTheNameTokens) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"de_x_Fire", "DemonFire"},
      {"de_x_Fire_Ball", "DemonFireBall"},
      {"de_x_Fire_Ball_Big_More", "DemonFireBall"},  // a fifth token and beyond are ignored
      {"dr_x_Ice_Shard", "DragonIceShard"},
      {"De_x_Ice", "DragonIce"},  // "de" exactly, case-sensitive
      {"dex_x_Ice", "DragonIce"},
      {"de_x", "Demon"},  // short codes: what tokens there are
      {"de", "Demon"},
      {"", "Dragon"},
  };
  for (const auto& [bol, name] : cases) EXPECT_EQ(skill_symbol::SkillName(bol), name) << bol;
}

// Copies made by an engine often carry a suffix such as "(Clone)", and cutting it gives back the
// template's name. A name without a parenthesis comes back whole, and one that starts with it
// becomes empty.
TEST(TemplateNames, CutBeforeTheFirstParenthesis) {
  EXPECT_EQ(asset_names::NameBeforeParenthesis("FireDragonTanker1(Clone)"), "FireDragonTanker1");
  EXPECT_EQ(asset_names::NameBeforeParenthesis("Fire(a)(b)"), "Fire");
  EXPECT_EQ(asset_names::NameBeforeParenthesis("(Clone)"), "");
  EXPECT_EQ(asset_names::NameBeforeParenthesis("FireDragonTanker1"), "FireDragonTanker1");
}

}  // namespace
