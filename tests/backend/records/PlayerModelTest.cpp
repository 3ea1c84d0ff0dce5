// The player model: the shared enumerations as the server writes them, the hero's dragon list
// replacement and its teams, and the skill record's reset.
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/records/HeroInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/Skill.h"
#include "platform/json/EnumExtension.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"
#include "tests/support/CaseNames.h"

namespace {

// A record with a single race field, needed because the by-name rule for enumerations is attached
// to a described field and can be exercised only through a record.
struct HeroRaceRow {
  HeroRace race = HeroRace::Human;
};
BOOST_DESCRIBE_STRUCT(HeroRaceRow, (), (race))
QV_JSON_FIELDS(HeroRaceRow, QV_JSON_ENUM_BY_NAME(race))

struct RaceTextCase {
  // The name labels the case in test output, so it has to be an identifier without spaces; the raw
  // server text is kept separately in text.
  const char* name;
  const char* text;
  HeroRace race;
};
QV_PRINT_CASE(RaceTextCase, c.name)

class PlayerHeroRaceText : public ::testing::TestWithParam<RaceTextCase> {};

// Both "Dark Elf" and "DarkElf" must give the same race, and plain member names match in any
// letter case, as "orc" and "HUMAN" show.
TEST_P(PlayerHeroRaceText, ParsesAsTheServerWritesIt) {
  EXPECT_EQ(ParseHeroRace(GetParam().text), GetParam().race);
}

INSTANTIATE_TEST_SUITE_P(Player, PlayerHeroRaceText,
                         ::testing::Values(RaceTextCase{"DarkElfWithASpace", "Dark Elf", HeroRace::DarkElf},
                                           RaceTextCase{"DarkElf", "DarkElf", HeroRace::DarkElf},
                                           RaceTextCase{"LowerCaseOrc", "orc", HeroRace::Orc},
                                           RaceTextCase{"UpperCaseHuman", "HUMAN", HeroRace::Human},
                                           RaceTextCase{"Elf", "Elf", HeroRace::Elf}),
                         testing_support::CaseName());

// The spaced spelling is matched exactly: "dark elf" in lower case and "Dark  Elf" with two spaces
// are both refused. Numeric text such as "2" is refused too, so an enumerator's number can't pass
// for a name.
TEST(PlayerHeroRace, TextsNamingNoRaceAreRefused) {
  for (const char* text : {"dark elf", "Dark  Elf", "", "Dwarf", "2"}) {
    EXPECT_THROW(ParseHeroRace(text), std::invalid_argument) << text;
  }
}

// The same record goes through both codecs in both directions, since a race written by one may be
// read by the other. Were either to write "DarkElf", the text would no longer match the server's
// spelling.
TEST(PlayerHeroRace, DarkElfTravelsAsDarkElfWithASpaceBothWaysInBothCodecs) {
  EXPECT_EQ(HeroRaceText(HeroRace::DarkElf), "Dark Elf");
  EXPECT_EQ(HeroRaceText(HeroRace::Orc), "Orc");
  EXPECT_EQ(json::Serialize(HeroRaceRow{HeroRace::DarkElf}), R"({"race":"Dark Elf"})");
  EXPECT_EQ(json::JsonUtility::ToJson(HeroRaceRow{HeroRace::DarkElf}), R"({"race":"Dark Elf"})");
  EXPECT_EQ(json::Deserialize<HeroRaceRow>(R"({"race":"Dark Elf"})")->race, HeroRace::DarkElf);
  EXPECT_EQ(json::JsonUtility::FromJson<HeroRaceRow>(R"({"race":"Dark Elf"})")->race, HeroRace::DarkElf);
  EXPECT_EQ(json::Deserialize<HeroRaceRow>(R"({"race":"orc"})")->race, HeroRace::Orc);
}

// Digits are not accepted in place of a name, so "4" throws for Rare. "Support" throws as well:
// the member is called SP, and the longer word that hero creation maps to the same code is unknown
// to this parser.
TEST(PlayerEnumerations, MembersParseByNameIgnoringCaseAndNothingElse) {
  EXPECT_EQ(EnumExtension::ParseEnum<Rare>("mythical"), Rare::Mythical);
  EXPECT_EQ(EnumExtension::ParseEnum<Element>("THUNDER"), Element::Thunder);
  EXPECT_EQ(EnumExtension::ParseEnum<DragonClass>("sp"), DragonClass::SP);
  EXPECT_EQ(EnumExtension::ParseEnum<SkillType>("AttackDebuff"), SkillType::AttackDebuff);
  EXPECT_THROW(EnumExtension::ParseEnum<DragonClass>("Support"), std::invalid_argument);
  EXPECT_THROW(EnumExtension::ParseEnum<Rare>("4"), std::invalid_argument);
}

// Each call makes a separate object, so a test can tell by pointer whether the hero keeps the
// dragon it was given or a copy.
std::shared_ptr<DragonInfo> Dragon(const std::string& id, Rare rare) {
  auto dragon = std::make_shared<DragonInfo>();
  dragon->ID = id;
  dragon->DragonRare = rare;
  return dragon;
}

// Reducing a list to its ids keeps comparisons about order alone and makes a failure print
// readable texts instead of pointers.
std::vector<std::string> IdsOf(const DragonInfoList& dragons) {
  std::vector<std::string> ids;
  for (const auto& dragon : dragons) ids.push_back(dragon->ID);
  return ids;
}

struct OrderCase {
  const char* name;
  DragonInfoList given;
  std::vector<std::string> expected;
};
QV_PRINT_CASE(OrderCase, c.name)

class PlayerDragonListOrder : public ::testing::TestWithParam<OrderCase> {};

// In the RareMythicalRare row the mythical "m" moves to the front, while "a" stays ahead of "b"
// because both are rare. The sort must be stable, or dragons of equal rarity could change places
// between refreshes.
TEST_P(PlayerDragonListOrder, HighestRarityFirstAndEqualRaritiesInServerOrder) {
  HeroInfo hero;
  // The ids are taken before the call; read afterwards, they would already reflect any reordering
  // of the given list and the last check could not fail.
  const std::vector<std::string> givenIds = IdsOf(GetParam().given);
  hero.InitDragonFromServer(GetParam().given);
  EXPECT_EQ(IdsOf(*hero.ListDragons), GetParam().expected);
  EXPECT_EQ(IdsOf(GetParam().given), givenIds);  // the given list is not reordered
}

INSTANTIATE_TEST_SUITE_P(
    Player, PlayerDragonListOrder,
    ::testing::Values(
        OrderCase{"RareMythicalRare", {Dragon("a", Rare::Rare), Dragon("m", Rare::Mythical), Dragon("b", Rare::Rare)},
                  {"m", "a", "b"}},
        OrderCase{"EveryRarityAscending",
                  {Dragon("c", Rare::Common), Dragon("u", Rare::Uncommon), Dragon("r", Rare::Rare),
                   Dragon("e", Rare::Epic), Dragon("l", Rare::Legendary), Dragon("m", Rare::Mythical)},
                  {"m", "l", "e", "r", "u", "c"}},
        OrderCase{"AllEqual", {Dragon("3", Rare::Epic), Dragon("1", Rare::Epic), Dragon("2", Rare::Epic)},
                  {"3", "1", "2"}},
        OrderCase{"Empty", {}, {}}),
    testing_support::CaseName());

TEST(PlayerDragonList, TheListAScreenStillHoldsIsEmptiedAndANewOneTakesItsPlace) {
  HeroInfo hero;
  hero.InitDragonFromServer({Dragon("a", Rare::Rare), Dragon("b", Rare::Epic)});
  // Copying the shared pointer keeps the old list alive after the hero lets go of it, just as a
  // holder outside the hero would.
  const std::shared_ptr<DragonInfoList> heldByAScreen = hero.ListDragons;

  // Replacing the list does two things: it empties the old list in place, which the holder sees,
  // and it installs a new list object. Code that keeps the old pointer sees no later dragons and
  // has to fetch ListDragons again.
  hero.InitDragonFromServer({});
  EXPECT_TRUE(heldByAScreen->empty());
  EXPECT_TRUE(hero.ListDragons->empty());
  // This compares the pointers and not the contents. Both lists are empty at this point, so a
  // comparison of contents would prove nothing.
  EXPECT_NE(hero.ListDragons, heldByAScreen);

  // The dragons themselves are the ones given, not copies.
  const auto given = Dragon("c", Rare::Common);
  hero.InitDragonFromServer({given});
  EXPECT_EQ(hero.ListDragons->at(0), given);
}

// Slots are addressed by position, so every team has to begin with nine empty texts. A shorter
// default would make an in-place edit such as slot 4 write outside the vector.
TEST(PlayerHero, StartsWithNineEmptySlotsInEveryTeamAndAnEmptyDragonList) {
  const HeroInfo hero;
  for (const auto* team : {&hero.teams.team1, &hero.teams.team2, &hero.teams.team3, &hero.pvpDefenseTeam,
                           &hero.pvpAttackTeam}) {
    EXPECT_EQ(*team, std::vector<std::string>(9, ""));
  }
  // The list must exist from construction, since callers dereference the pointer without a null
  // check; the assertion also guards the next line.
  ASSERT_NE(hero.ListDragons, nullptr);
  EXPECT_TRUE(hero.ListDragons->empty());
  EXPECT_EQ(hero.currentstageTest, 1);
}

// Addresses are compared, because equal contents could not tell the teams apart: all of them start
// with the same nine empty slots. Indexes 0, 7 and -1 all fall through to team 3, so a wrong index
// edits that team instead of failing.
TEST(PlayerHero, GetFormationGivesTheTeamItselfAndTheThirdForAnyOtherIndex) {
  HeroInfo hero;
  const struct {
    int index;
    const std::vector<std::string>* team;
  } cases[] = {{1, &hero.teams.team1}, {2, &hero.teams.team2}, {3, &hero.teams.team3},
               {0, &hero.teams.team3}, {7, &hero.teams.team3}, {-1, &hero.teams.team3}};
  for (const auto& c : cases) EXPECT_EQ(&hero.GetFormation(c.index), c.team) << c.index;

  hero.GetFormation(2)[4] = "d-1";  // the formation editor's in-place edit
  EXPECT_EQ(hero.teams.team2[4], "d-1");
}

TEST(PlayerSkill, ANewSkillIsAnEmptyTankerSlotAndResetKeepsTheClass) {
  const Skill fresh;
  EXPECT_TRUE(fresh.ID.empty());
  EXPECT_EQ(fresh.DragonClass, DragonClass::Tanker);

  Skill skill{"sk-1", "Tidal Crash", "Hits every enemy", "dr_WT_Frozen_Falling", "AttackDamage",
              DragonClass::Mage, "Water"};
  // Reset empties the texts but leaves the class, so the Mage given above is still there and is
  // written as its number, 4. A slot thus keeps showing its class after its skill is removed,
  // whereas a new skill starts as Tanker.
  skill.Reset();
  EXPECT_EQ(json::JsonUtility::ToJson(skill),
            R"({"ID":"","Name":"","description":"","BoSymbol":"","SkillType":"","DragonClass":4,"DragonType":""})");
}

}  // namespace
