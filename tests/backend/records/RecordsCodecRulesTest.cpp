// The reading rules of the two codecs as the real reply records meet them: exact keys for the
// engine JSON utility and case-blind keys for the general serializer, misspelt server keys,
// nulls and missing keys, and the requests' exact texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/records/Battle.h"
#include "backend/records/ChapterData.h"
#include "backend/records/DragonFromServer.h"
#include "backend/records/FormationFromServer.h"
#include "backend/records/LastestVersion.h"
#include "backend/records/MapData.h"
#include "backend/records/PVPFormation.h"
#include "backend/records/PrepareBattleToServer.h"
#include "backend/records/RewardData.h"
#include "backend/records/SkillServer.h"
#include "backend/records/StageTessor.h"
#include "backend/records/StatusRPC.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/ReadError.h"
#include "platform/json/Serializer.h"
#include "tests/support/CaseNames.h"

namespace {

// A wrong-case key, one per level of the battle reply.
struct WrongCaseCase {
  const char* name;
  const char* text;
  // Returns true when the value under the miscased key reached its field. It is a plain function
  // pointer, so the lambdas in the table can't capture anything.
  bool (*heardIt)(const Battle&);
};
QV_PRINT_CASE(WrongCaseCase, c.name)

class BattleWrongCaseKey : public ::testing::TestWithParam<WrongCaseCase> {};

// One text and one predicate run through both codecs with opposite expectations. This pins the
// difference between them, so making either codec follow the other's rule fails here.
TEST_P(BattleWrongCaseKey, IsIgnoredByTheUtilityAndMatchedByTheSerializer) {
  const auto byUtility = json::JsonUtility::FromJson<Battle>(GetParam().text);
  ASSERT_TRUE(byUtility.has_value());
  EXPECT_FALSE(GetParam().heardIt(*byUtility));
  const auto bySerializer = json::Deserialize<Battle>(GetParam().text);
  ASSERT_TRUE(bySerializer.has_value());
  EXPECT_TRUE(GetParam().heardIt(*bySerializer));
}

// Each row miscases one key and spells the keys around it exactly. That matters for the rows using
// at(0): the utility must still reach the enclosing list, or the predicate would throw instead of
// returning false. The row that miscases the turn list itself checks the size for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Battle, BattleWrongCaseKey,
    ::testing::Values(
        WrongCaseCase{"Result", R"({"result":{"IsWin":true}})",
                      [](const Battle& b) { return b.Result.IsWin; }},
        WrongCaseCase{"Stars", R"({"Result":{"stars":3}})",
                      [](const Battle& b) { return b.Result.Stars == 3; }},
        WrongCaseCase{"BattleTurns", R"({"listOfBattleTurn":[{}]})",
                      [](const Battle& b) { return b.ListOfBattleTurn.size() == 1; }},
        WrongCaseCase{"AttackerId", R"({"ListOfBattleTurn":[{"attackerID":{"ID":"d-1"}}]})",
                      [](const Battle& b) { return b.ListOfBattleTurn.at(0).AttackerID.ID == "d-1"; }},
        WrongCaseCase{"VictimHpRemain", R"({"ListOfBattleTurn":[{"Victims":[{"ID":"m","hpRemain":5}]}]})",
                      [](const Battle& b) { return b.ListOfBattleTurn.at(0).Victims.at(0).HPRemain == 5; }},
        WrongCaseCase{"SkillId", R"({"ListOfBattleTurn":[{"Skill":{"id":"sk-1"}}]})",
                      [](const Battle& b) { return b.ListOfBattleTurn.at(0).Skill.ID == "sk-1"; }}),
    testing_support::CaseName());

// Null stands here for a record, a list and a text, at the top level and inside a turn. Each
// leaves the field at its default, so replay code can walk the turn without null checks.
TEST(BattleReply, NullListsAndRecordsReadAsEmptyOnes) {
  const auto battle = json::JsonUtility::FromJson<Battle>(
      R"({"Result":null,"ListOfBattleTurn":[{"AttackerID":null,"Victims":null,"Alliances":null,"Skill":null,)"
      R"("BattleSpeed":null}]})");
  ASSERT_TRUE(battle.has_value());
  EXPECT_FALSE(battle->Result.IsWin);
  ASSERT_EQ(battle->ListOfBattleTurn.size(), 1u);
  const BattleTurn& turn = battle->ListOfBattleTurn[0];
  EXPECT_TRUE(turn.AttackerID.ID.empty());
  EXPECT_TRUE(turn.Victims.empty());
  EXPECT_TRUE(turn.Alliances.empty());
  EXPECT_TRUE(turn.Skill.ID.empty());
  // A null skill keeps the class of a default-built one, which is Tanker. An empty ID is therefore
  // what tells "no skill" apart, not the class.
  EXPECT_EQ(turn.Skill.DragonClass, DragonClass::Tanker);
  EXPECT_TRUE(turn.BattleSpeed.empty());
}

// A battle without turns is a valid reply. A plain attack comes as a skill with an empty ID that
// still carries a kind and a class; the class travels as a number here, so 3 reads as Ranger.
TEST(BattleReply, AnEmptyTurnListAndAPlainAttackReadAsTheServerSentThem) {
  const auto noTurns = json::JsonUtility::FromJson<Battle>(R"({"Result":{"IsWin":false},"ListOfBattleTurn":[]})");
  ASSERT_TRUE(noTurns.has_value());
  EXPECT_TRUE(noTurns->ListOfBattleTurn.empty());

  // The kind text is kept exactly: the replay compares it letter case included.
  const auto melee = json::JsonUtility::FromJson<Battle>(
      R"({"ListOfBattleTurn":[{"Skill":{"ID":"","SkillType":"attackdamage","DragonClass":3}}]})");
  ASSERT_TRUE(melee.has_value());
  EXPECT_TRUE(melee->ListOfBattleTurn.at(0).Skill.ID.empty());
  EXPECT_EQ(melee->ListOfBattleTurn.at(0).Skill.SkillType, "attackdamage");
  EXPECT_EQ(melee->ListOfBattleTurn.at(0).Skill.DragonClass, DragonClass::Ranger);
}

// LevelId puts its first number after M and its second after ST, so (1, 10) gives WC1_M1_ST10, and
// changing the first to 2 changes only the M part. The mode isn't set here, so "PVE" is the
// request's default.
TEST(BattleRequest, StageBattleWritesLevelTeamAndModeInThatOrder) {
  PrepareBattleToServer request;
  request.level_id = PrepareBattleToServer::LevelId(1, 10);
  request.teamIndex = 2;
  EXPECT_EQ(json::Serialize(request), R"({"level_id":"WC1_M1_ST10","teamIndex":2,"battleMode":"PVE"})");
  EXPECT_EQ(PrepareBattleToServer::LevelId(2, 10), "WC1_M2_ST10");
}

// The member is spelled messsage with three s, and the utility looks for exactly that key. The
// server's "message" therefore goes unread without an error, and the keys around it are still
// taken.
TEST(RecordsVersionReply, AKeySpeltOtherwiseLeavesItsFieldEmptyAndTheRestIsRead) {
  const auto version = json::JsonUtility::FromJson<LastestVersion>(
      R"({"status":"success","message":"hello","data":{"android":"1.2.0","Ios":"1.1.0"}})");
  ASSERT_TRUE(version.has_value());
  EXPECT_TRUE(version->messsage.empty());
  EXPECT_EQ(version->status, "success");
  EXPECT_EQ(version->data.android, "1.2.0");
  EXPECT_TRUE(version->data.ios.empty());  // letter case differs: ignored
}

// An absent status must read as false, so an incomplete reply is never taken for a success. The
// message is a list of lines, and leaving it out gives an empty list while the status is still
// read.
TEST(RecordsStatusEnvelope, MissingKeysGiveNoLinesAndARefusal) {
  const auto withoutMessage = json::JsonUtility::FromJson<StatusRPC>(R"({"status":true})");
  ASSERT_TRUE(withoutMessage.has_value());
  EXPECT_TRUE(withoutMessage->message.empty());
  EXPECT_TRUE(withoutMessage->status);

  const auto withoutStatus = json::JsonUtility::FromJson<StatusRPC>(R"({"message":["Code sent","Check your mail"]})");
  ASSERT_TRUE(withoutStatus.has_value());
  EXPECT_FALSE(withoutStatus->status);
  EXPECT_EQ(withoutStatus->message, (std::vector<std::string>{"Code sent", "Check your mail"}));
}

// What null does depends on the field's type: lists become empty, the optional attack_bonus holds
// no value, and the stats record keeps its zeros. skill_slot is a plain number with no way to
// express absence, so null there throws.
TEST(RecordsPlayerReplies, NullsReadAsEmptyExceptForNumbersThatAreNotNullable) {
  const auto dragon = json::Deserialize<DragonFromServer>(
      R"({"list_of_skills":null,"stats":null,"attack_bonus":null,"id":"d-1","body_parts":null})");
  ASSERT_TRUE(dragon.has_value());
  EXPECT_TRUE(dragon->list_of_skills.empty());
  EXPECT_TRUE(dragon->body_parts.empty());
  EXPECT_FALSE(dragon->attack_bonus.has_value());
  EXPECT_EQ(dragon->stats.hp.value, 0.0f);
  EXPECT_EQ(dragon->id, "d-1");
  EXPECT_THROW(json::Deserialize<DragonFromServer>(R"({"skill_slot":null})"), json::ReadError);
}

// The unit is held as raw JSON, here an object with a nested array, and must be written back
// unchanged. The value 1.5 is exact in binary, so the comparison of texts isn't disturbed by
// rounding.
TEST(RecordsPlayerReplies, AStatUnitIsKeptInWhateverShapeItCame) {
  const std::string text = R"({"value":1.5,"unit":{"kind":"percent","scale":[1,100]}})";
  const auto stat = json::Deserialize<StatServer>(text);
  ASSERT_TRUE(stat.has_value());
  EXPECT_EQ(json::Serialize(*stat), text);
}

// Teams go out with all nine slots, empty ones included, because a dragon's place is its index:
// setting dragon_ids[4] fills the fifth text. A skill list is sent at the length given, and its
// empty entry marks an unfilled slot rather than being dropped.
TEST(RecordsPlayerRequests, WriteTheirKeysInOrderWithNineSlotTeams) {
  EXPECT_EQ(json::Serialize(FormationFromServer{}), R"({"teamIndex":0,"formation":["","","","","","","","",""]})");
  DragonSkillUpdateServer skills{"d-1", {"sk-1", ""}};
  EXPECT_EQ(json::Serialize(skills), R"({"DragonID":"d-1","SkillID":["sk-1",""]})");
  PVPFormationUpdate team;
  team.team_state = "ATTACK";
  team.dragon_ids[4] = "d-2";
  EXPECT_EQ(json::Serialize(team), R"({"team_state":"ATTACK","dragon_ids":["","","","","d-2","","","",""]})");
  ClaimChestServerStruct claim{"WC1_M2", 1};
  EXPECT_EQ(json::Serialize(claim), R"({"name_of_map":"WC1_M2","map_reward_index":1})");
}

// "Defense_Team" reaches its field although its case differs, as the serializer ignores case. The
// second team has two entries and stays that way: reading doesn't pad a team to nine slots, so
// code indexing it must check the size first.
TEST(RecordsArenaFormation, TheSerializerReadsBothTeamsWhateverTheirCase) {
  const auto formation = json::Deserialize<PVPFormation>(
      R"({"Defense_Team":["d-1","","","","","","","",""],"attack_team":["","d-2"]})");
  ASSERT_TRUE(formation.has_value());
  EXPECT_EQ(formation->defense_team.at(0), "d-1");
  EXPECT_EQ(formation->attack_team, (std::vector<std::string>{"", "d-2"}));  // as the server sent it
}

// These replies go through the utility, where a key that finds no field is dropped silently. The
// checks on missing keys cover each kind of field: a flag reads false, a list or text is empty and
// a number is 0.
TEST(CampaignReplies, UnknownKeysAreIgnoredAndMissingOnesKeepEmptyValues) {
  const auto map = json::JsonUtility::FromJson<MapData>(
      R"({"name":"WC1_M1","info":"ignored","extra":7,"list_levels":[{"name":"WC1_M1_ST1","info":"x"}]})");
  ASSERT_TRUE(map.has_value());
  EXPECT_EQ(map->name, "WC1_M1");
  // The record has an info member, yet the text sent under "info" must not end up in it.
  EXPECT_TRUE(map->info.empty());
  ASSERT_EQ(map->list_levels.size(), 1u);
  EXPECT_FALSE(map->list_levels[0].unlocked);
  EXPECT_TRUE(map->list_levels[0].stage_history.stage_star.empty());
  EXPECT_TRUE(map->map_reward.empty());
  EXPECT_EQ(map->map_history.stage_star, 0);

  const auto stage = json::JsonUtility::FromJson<StageTessor>(
      R"({"list_demons":[{"data":{"class":"Mage","Class":"Tanker","id":"m-1"}}]})");
  ASSERT_TRUE(stage.has_value());
  // class is a C++ keyword, so the member has a trailing underscore while the key stays "class".
  // "Class" comes second with another value and must not replace "Mage", which shows that the
  // exact match holds for renamed fields too.
  EXPECT_EQ(stage->list_demons.at(0).data.class_, "Mage");
  EXPECT_TRUE(stage->list_demons.at(0).slotNumber.empty());
  EXPECT_TRUE(stage->name.empty());

  // "expReward" differs from EXPReward in case alone, so the reward stays 0 instead of 5.
  // DrawTokenReward is spelled exactly and gives 2, which shows that the rest of the record was
  // read.
  const auto reward = json::JsonUtility::FromJson<RewardData>(R"({"expReward":5,"DrawTokenReward":2})");
  ASSERT_TRUE(reward.has_value());
  EXPECT_EQ(reward->EXPReward, 0);
  EXPECT_EQ(reward->DrawTokenReward, 2);
}

}  // namespace
