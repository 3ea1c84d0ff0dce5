// The hero-creation payload and reply.
#include <gtest/gtest.h>

#include <string>

#include "backend/records/HeroCreationRecords.h"
#include "tests/backend/records/RecordFixtures.h"

namespace {

using records_test::ExpectedRoundTrip;
using records_test::RoundTripCase;

// The row has no rewrites, so the reply must come back character for character as the compacted
// fixture, with no text turned into a number on the way.
TEST(RecordsHeroCreation, ReplyFixtureRoundTripsInWireKeyOrder) {
  const RoundTripCase row{"create_user_hero_dragon", &records_test::UtilityRoundTrip<DataForGuest>, {}};
  EXPECT_EQ(row.roundTrip(records_test::FixtureText(row.fixture)), ExpectedRoundTrip(row));
}

// Three of the payloads equal the enumerator's name. DarkElf is the exception: it has to go out as
// "Dark Elf" with a space, so the enumerator name can't simply be written as it stands.
TEST(RecordsHeroCreation, HeroTypeSendsTheRaceAsTheServerWritesIt) {
  struct Case {
    HeroRace race;
    const char* payload;
  } cases[] = {
      {HeroRace::Human, R"({"hero_type":"Human"})"},
      {HeroRace::Elf, R"({"hero_type":"Elf"})"},
      {HeroRace::DarkElf, R"({"hero_type":"Dark Elf"})"},
      {HeroRace::Orc, R"({"hero_type":"Orc"})"},
  };
  for (const Case& c : cases) EXPECT_EQ(json::Serialize(HeroType::For(c.race)), c.payload);
}

TEST(RecordsHeroCreation, NullOrMissingPartsOfTheReplyReadAsEmpty) {
  // The three texts put the gap at different depths: a null data record, null members inside a
  // present record, and no data key. Each must leave a reply equal to a default-built one, not a
  // failed read.
  for (const char* text : {R"({"data":null})", R"({"data":{"dragon":null,"skill":null}})", "{}"}) {
    const auto reply = json::JsonUtility::FromJson<DataForGuest>(text);
    ASSERT_TRUE(reply.has_value()) << text;
    EXPECT_EQ(*reply, DataForGuest{}) << text;
  }
}

// Each half is looked up on its own, and a word that isn't known adds nothing. "Fire" with
// "Healer" therefore gives just "FR", and two empty words give an empty symbol without an error.
TEST(RecordsHeroCreation, StarterSymbolIsElementCodeThenClassCode) {
  struct Case {
    const char* element;
    const char* dragonClass;
    const char* symbol;
  } cases[] = {
      {"Water", "Support", "WTSP"}, {"Fire", "Tanker", "FRTK"}, {"Earth", "SP", "ETSP"},
      {"Thunder", "Ranger", "TDRG"}, {"Wood", "Warrior", "WDWR"}, {"Water", "Mage", "WTMG"},
      {"fire", "Tanker", "TK"},  // words are matched case-sensitively
      {"Fire", "Healer", "FR"},  {"", "", ""},
  };
  for (const Case& c : cases) {
    // The braces fill the record by position, with the class before the element, although the
    // symbol puts the element first. Swapping the two arguments would leave both words unmatched.
    EXPECT_EQ(StarterDragonSymbol(DragonForGuest{"d", "Common", c.dragonClass, c.element}), c.symbol)
        << c.element << " " << c.dragonClass;
  }
}

TEST(RecordsHeroCreation, FixtureGivesFiveStarterSymbolsInReplyOrder) {
  const auto reply = json::JsonUtility::FromJson<DataForGuest>(records_test::FixtureText("create_user_hero_dragon"));
  ASSERT_TRUE(reply.has_value());
  // Joining the symbols with a trailing space lets one comparison pin their number, order and
  // spelling; the expected text ends in a space for the same reason.
  std::string symbols;
  for (const DragonForGuest& dragon : reply->data.dragon) symbols += StarterDragonSymbol(dragon) + " ";
  EXPECT_EQ(symbols, "FRTK WTSP ETWR WDRG TDMG ");
  EXPECT_EQ(reply->data.skill.name, "Flame Burst");
}

}  // namespace
