// Every reply family read from its dev-server fixture with its own codec and written back
// gives the fixture's text: all keys named, spelled and ordered as the server sends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backend/records/Battle.h"
#include "backend/records/ChapterData.h"
#include "backend/records/DragonFromServer.h"
#include "backend/records/FormationFromServer.h"
#include "backend/records/HeroFromServer.h"
#include "backend/records/LastestVersion.h"
#include "backend/records/MapData.h"
#include "backend/records/OpponentArenaFromServer.h"
#include "backend/records/OpponentArenaInfo.h"
#include "backend/records/RewardData.h"
#include "backend/records/SkillServer.h"
#include "backend/records/StageTessor.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"
#include "tests/backend/records/FixtureReply.h"
#include "tests/support/CaseNames.h"

namespace {

// Goes through the engine JSON utility both ways. When no record is read it returns a marker text,
// so the comparison fails with a readable message instead of dereferencing an empty optional.
template <class T>
std::string ThroughUtility(const std::string& text) {
  const auto record = json::JsonUtility::FromJson<T>(text);
  return record ? json::JsonUtility::ToJson(*record) : "<no record>";
}

// The same path through the general serializer. It is a separate function because the codecs
// differ in how they match keys, and each reply has to be tested with the one that reads it.
template <class T>
std::string ThroughSerializer(const std::string& text) {
  const auto record = json::Deserialize<T>(text);
  return record ? json::Serialize(*record) : "<no record>";
}

// The function pointer fixes both the codec and the record type of a row, which lets replies of
// unrelated types share one table.
struct RoundTripCase {
  const char* functionId;
  std::string (*readAndWrite)(const std::string&);
};
QV_PRINT_CASE(RoundTripCase, c.functionId)

class RecordsRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The fixture text is its own expected result. A field missing from a record would drop its key,
// and a misspelled or reordered field would change the text, so each of these shows up as a
// difference.
TEST_P(RecordsRoundTrip, FixtureReadWithItsCodecWritesBackTheSameText) {
  const std::string text = fixture_reply::FixtureReply(GetParam().functionId);
  EXPECT_EQ(GetParam().readAndWrite(text), text);
}

// The function id picks the fixture and also names the case. Test names must be unique within a
// suite, so a second row with the same id would clash. A new reply needs its fixture and the codec
// that the client uses for it.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordsRoundTrip,
    ::testing::Values(RoundTripCase{"get_lastest_version", &ThroughUtility<LastestVersion>},
                      RoundTripCase{"get_user_dragons", &ThroughSerializer<std::vector<DragonFromServer>>},
                      RoundTripCase{"get_user_heros", &ThroughSerializer<HeroFromServer>},
                      RoundTripCase{"get_user_skills", &ThroughSerializer<std::vector<SkillServer>>},
                      RoundTripCase{"get_formation_of_user",
                                    &ThroughSerializer<std::vector<FormationFromServer>>},
                      RoundTripCase{"start_battle", &ThroughUtility<Battle>},
                      RoundTripCase{"get_pve_user_stage", &ThroughUtility<StageTessor>},
                      RoundTripCase{"get_pve_user_map", &ThroughUtility<MapData>},
                      RoundTripCase{"get_pve_user_chapter", &ThroughUtility<ChapterData>},
                      RoundTripCase{"claim_pve_map_reward", &ThroughUtility<RewardData>},
                      RoundTripCase{"join_arena_battle", &ThroughUtility<DataFetchFromServer>},
                      RoundTripCase{"get_arena_opponents", &ThroughUtility<OpponentArenaFromServer>}),
    testing_support::CaseNameFrom<&RoundTripCase::functionId>());

// The round trip alone would pass with fields read into the wrong members; these pin a few
// values of each fixture to the fields the client reads.
TEST(RecordsFixtures, RepliesLandInTheFieldsTheClientReads) {
  const auto dragons =
      json::Deserialize<std::vector<DragonFromServer>>(fixture_reply::FixtureReply("get_user_dragons"));
  // The optional is tested before its size, and the exact count protects the fixed indexes below,
  // which reach up to 11. A fixture with a dragon added or removed has to be updated together with
  // this test.
  ASSERT_TRUE(dragons && dragons->size() == 12);
  EXPECT_EQ((*dragons)[0].attack_bonus, 12);
  // The first dragon has a bonus of 12 and the second has none. Absence must stay distinct from a
  // bonus of 0, so the field is checked for having a value.
  EXPECT_FALSE((*dragons)[1].attack_bonus.has_value());
  EXPECT_EQ((*dragons)[1].rarity, "Mythical");
  EXPECT_EQ((*dragons)[1].body_parts.at(3).body_name, "Chest Jade");
  EXPECT_FLOAT_EQ((*dragons)[0].stats.hp.value, 1250.5f);
  EXPECT_EQ((*dragons)[5].dragon_class, "SP");
  EXPECT_EQ((*dragons)[5].body_parts.at(2).rarity, "Epic");
  EXPECT_EQ((*dragons)[8].dragon_type, "Thunder");
  EXPECT_EQ((*dragons)[9].list_of_skills.at(0).skill_id, "sk-fire-01");
  EXPECT_EQ((*dragons)[11].bo_symbol, "UWTMG03_UUUCUU_2");
  // Every skill a dragon lists is one of the player's skills, so the client finds its record.
  const auto skills =
      json::Deserialize<std::vector<SkillServer>>(fixture_reply::FixtureReply("get_user_skills"));
  ASSERT_TRUE(skills);
  for (const DragonFromServer& dragon : *dragons) {
    for (const dragonSkillServer& listed : dragon.list_of_skills) {
      // any_of searches the player's skills once for each listed skill, and an empty skill list
      // fails on the first one. The message names the dragon and the skill id, since the loop
      // alone wouldn't show which pair broke.
      EXPECT_TRUE(std::any_of(skills->begin(), skills->end(),
                              [&](const SkillServer& skill) { return skill.ID == listed.skill_id; }))
          << dragon.id << " lists " << listed.skill_id;
    }
  }

  const auto hero = json::Deserialize<HeroFromServer>(fixture_reply::FixtureReply("get_user_heros"));
  ASSERT_TRUE(hero);
  // This record keeps the race as the server's text, space included, and doesn't turn it into the
  // enumeration.
  EXPECT_EQ(hero->hero_type, "Dark Elf");
  EXPECT_EQ(hero->abilities.at(0).description, "Shadow Veil: allies dodge more often");
  EXPECT_EQ(hero->stamina, 37);

  const auto battle = json::JsonUtility::FromJson<Battle>(fixture_reply::FixtureReply("start_battle"));
  // Four turns are required because index 3 is read below. The turns differ on purpose: a plain
  // attack without a skill ID, a dodged hit, a buff on two allies and a skill of a Mage.
  ASSERT_TRUE(battle && battle->ListOfBattleTurn.size() == 4);
  EXPECT_TRUE(battle->ListOfBattleTurn[0].Skill.ID.empty());
  EXPECT_TRUE(battle->ListOfBattleTurn[1].Victims.at(0).IsDodge);
  EXPECT_EQ(battle->ListOfBattleTurn[2].Skill.SkillType, "Buff");
  EXPECT_EQ(battle->ListOfBattleTurn[2].Alliances.size(), 2u);
  EXPECT_EQ(battle->ListOfBattleTurn[3].Skill.DragonClass, DragonClass::Mage);
  // The token reward is a text in this record, so it is compared with "15" and not with the number
  // 15.
  EXPECT_EQ(battle->Result.VyreTokenReward, "15");

  const auto stage =
      json::JsonUtility::FromJson<StageTessor>(fixture_reply::FixtureReply("get_pve_user_stage"));
  // Number-like values are typed unevenly in this reply: hp is compared as the number 2400, while
  // the slot "5" and the stars "2" are texts. Code that calculates with those two must convert
  // them first, and they can be empty when the server leaves them out.
  ASSERT_TRUE(stage && stage->list_demons.size() == 2);
  EXPECT_EQ(stage->list_demons[1].data.class_, "Tanker");
  EXPECT_EQ(stage->list_demons[1].data.stat.hp.value, 2400);
  EXPECT_EQ(stage->list_demons[1].slotNumber, "5");
  EXPECT_EQ(stage->stage_reward.rewards.at(1).name, "2 Draw Tokens");
  EXPECT_EQ(stage->stage_history.stage_star, "2");

  const auto opponents = json::JsonUtility::FromJson<OpponentArenaFromServer>(
      fixture_reply::FixtureReply("get_arena_opponents"));
  // The list sits one level down, inside data, and its size is asserted because the checks below
  // use fixed indexes.
  ASSERT_TRUE(opponents && opponents->data.ListOfRank.size() == 3);
  EXPECT_EQ(opponents->data.ListOfRank[1].HeroType, "Dark Elf");  // converted by the arena, not here
  EXPECT_EQ(opponents->data.ListOfRank[0].DragonInfo.at(1).Pos, "5");

  const auto version =
      json::JsonUtility::FromJson<LastestVersion>(fixture_reply::FixtureReply("get_lastest_version"));
  ASSERT_TRUE(version);
  EXPECT_FALSE(version->data.android.empty());
  // The record stores the environment as a plain value, so it is cast to ENV before the
  // comparison; the reader itself doesn't check that the value names an enumerator.
  EXPECT_EQ(static_cast<ENV>(version->data.config.android.testEnvironment.env), ENV::Mainnet);
}

}  // namespace
